#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/entities/id_generater.h"
#include "framework/entities/object.h"

namespace ObelModel {

class Entity;

/// Marks a component class that, like all derived from it, gets no view object.
class HideInHierarchy final : public Attribute {};

/// A piece of the model. It holds data; what happens when it wakes, in every frame and when it is disposed is written
/// in systems. Make one with `Entity::AddComponent` or the `ComponentFactory`. `New<T>()` and `Type::Create` give one
/// that the event system does not know yet.
class Component : public Object {
 public:
  /// Shows the component in the scene's hierarchy, below the view of its parent.
  Ref<SceneObject> ViewGO;
  /// Never used twice in a run; 0 once the component is disposed.
  int64_t InstanceId = IdGenerater::GenerateInstanceId();

 private:
  friend class EventSystem;
  friend struct PassVisit;

  /// The id under which the event system knows the component, or 0. It spares the frame loop a look-up: a pass reads
  /// it for every component, so it sits close to the fields of the derived class.
  int64_t _registeredId = 0;

 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Makes the view object, which is named after the run-time class. Only `New` calls it.
  void FinishConstruction();

  /// The scene object "Global", which holds the views of components without a parent.
  static Ref<SceneObject> GlobalObject();

  /// Whether the view is still the empty object that the component was made with.
  bool HasPlaceholderView() const;
  /// Makes an instance of an asset the view, and destroys the placeholder.
  void ReplaceView(const Ref<SceneObject>& view);

  bool IsDisposed() const { return InstanceId == 0; }
  bool IsFromPool() const { return _isFromPool; }
  /// Marking a disposed component as pooled revives it with a new instance id.
  void SetIsFromPool(bool isFromPool);

  std::shared_ptr<Component> Parent() const { return _parent.lock(); }
  /// Moves the view along. Neither the old nor the new parent is told.
  void SetParent(const std::shared_ptr<Component>& parent);
  /// Null when the parent is no `T`.
  template <class T>
  std::shared_ptr<T> GetParent() const {
    return std::dynamic_pointer_cast<T>(Parent());
  }
  std::shared_ptr<Entity> GetEntity() const;

  /// Runs the deserialise systems.
  void EndInit() override;
  /// Runs the destroy systems and unregisters the component. A pooled one is parked with its view; any other loses
  /// its view. Does nothing the second time. An override that goes on after this call holds `Share(*this)` first.
  virtual void Dispose();

  static void Describe(TypeBuilder<Component>& type);

 private:
  std::weak_ptr<Component> _parent;
  bool _isFromPool = false;
};

/// A component with an id that may outlast the run.
class ComponentWithId : public Component {
 public:
  int64_t Id = InstanceId;

  ComponentWithId() = default;
  explicit ComponentWithId(int64_t id) : Id(id) {}

  static void Describe(TypeBuilder<ComponentWithId>& type);
};

/// Leads from a view object back to its component.
class ComponentView final : public Behaviour {
 public:
  std::weak_ptr<ObelModel::Component> Component;

  static void Describe(TypeBuilder<ComponentView>& type);
};

}  // namespace ObelModel
