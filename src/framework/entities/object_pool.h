#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/entities/component.h"

namespace ObelModel {

/// The parked components of one class, the oldest first.
class ComponentQueue final : public Component {
 public:
  explicit ComponentQueue(std::string typeName) : _typeName(std::move(typeName)) {}

  const std::string& TypeName() const { return _typeName; }
  int Count() const { return static_cast<int>(_queue.size()); }

  /// The queue becomes the component's parent.
  void Enqueue(const std::shared_ptr<Component>& component);
  /// Both throw `InvalidOperationError` when the queue is empty.
  std::shared_ptr<Component> Dequeue();
  std::shared_ptr<Component> Peek() const;

  void Dispose() override;

 private:
  std::string _typeName;
  std::deque<std::shared_ptr<Component>> _queue;
};

/// Keeps disposed components with their views and hands them out again under a new instance id. Nothing else about
/// them is reset.
class ObjectPool final : public Component {
 public:
  std::string Name;

  /// A parked instance or a new one, marked as pooled. Throws `InvalidCastError` for a type that is no component.
  std::shared_ptr<Component> Fetch(const Type& type);
  template <std::derived_from<Component> T>
  std::shared_ptr<T> Fetch() {
    return std::static_pointer_cast<T>(Fetch(TypeOf<T>()));
  }

  /// Like `Fetch`, but a component that has only its placeholder view gets an instance of the address `url` under
  /// `parent`, recorded in the asset group `type`. It is defined beside `AddressableComponent`, which it needs.
  Task<std::shared_ptr<Component>> FetchWithObj(const Type& wanted, std::string type, std::string url,
                                                Ref<SceneObject> parent);
  template <std::derived_from<Component> T>
  Task<std::shared_ptr<T>> FetchWithObj(std::string type, std::string url, Ref<SceneObject> parent) {
    co_return std::static_pointer_cast<T>(co_await FetchWithObj(TypeOf<T>(), type, url, parent));
  }

  /// Parks a component that has been disposed.
  void Recycle(const std::shared_ptr<Component>& component);
  /// Drops all that is parked.
  void Clear();

  static void Describe(TypeBuilder<ObjectPool>& type);

 private:
  std::unordered_map<const Type*, std::shared_ptr<ComponentQueue>> _dictionary;
};

}  // namespace ObelModel
