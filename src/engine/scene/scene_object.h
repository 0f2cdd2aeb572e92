#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class RectTransform;

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };
OBEL_ENUM(Keep, World, Local);

/// A node of the scene: a name, a place in the hierarchy, a transform, and behaviours. Its parent owns it, and the
/// `World` owns the roots. A template is a tree of these that is in no world and therefore never active.
class SceneObject final : public Managed {
 public:
  /// An active object under `parent`, or at the root of the current scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
  /// An object outside the world; nothing below it runs until the world or an active parent takes it.
  static std::shared_ptr<SceneObject> CreateDetached(std::string name);
  /// The first active object with that name or at the end of that path; a leading '/' starts at the roots.
  static Ref<SceneObject> Find(std::string_view path);

  ~SceneObject() override;

  /// Copies the object with all below it, under `parent` or to the root. Stored fields are copied, and links into
  /// the original lead into the copy, before any callback runs.
  Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = {}) const;
  std::shared_ptr<SceneObject> CopyDetached() const;

  /// Destroys the object and all below it at the end of the frame.
  void Destroy();
  /// The root above this object survives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by '/'.
  std::string Path() const;
  /// An index of `Layers`.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  /// The callbacks that the change causes run inside the call.
  void SetActive(bool active);

  // Hierarchy

  Ref<SceneObject> Parent() const { return _parent; }
  /// Appends the object to the children of `parent`, or to the roots.
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
  /// True for the object itself too.
  bool IsBelow(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<SceneObject> Child(int index) const { return At(_children, index); }
  std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
  /// Follows a path of names, through inactive objects too; ".." steps up.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// Visits the children without allocating; `visit` must not change the list.
  void ForEachChild(auto&& visit) const {
    for (const auto& child : _children) visit(*child);
  }

  int SiblingIndex() const;
  /// Later siblings are drawn in front. The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Transform. Rotations are Euler angles in degrees, applied about z, then x, then y.

  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 position);
  Vector3 LocalRotation() const { return _rotation; }
  void SetLocalRotation(Vector3 degrees);
  Vector3 LocalScale() const { return _scale; }
  void SetLocalScale(Vector3 scale);

  /// A root's is its local position, which spares working out a matrix that is stale.
  Vector3 Position() const { return _parent ? Vector3(LocalToWorld()[3]) : LocalPosition(); }
  void SetPosition(Vector3 position);
  Vector3 Rotation() const;
  void SetRotation(Vector3 degrees);
  /// The product of the scales from the root down.
  Vector3 WorldScale() const;

  const Matrix& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Turns a direction by the object's world rotation, without scaling it.
  Vector3 TransformDirection(Vector3 local) const;
  /// Moves along the object's own axes.
  void Translate(Vector3 offset) { SetPosition(Position() + TransformDirection(offset)); }

  /// The object's UI rectangle; empty when it has none.
  Ref<RectTransform> GetRect() const;

  // Behaviours

  /// On an active object the created and enabled callbacks run inside the call.
  template <std::derived_from<Behaviour> T>
  Ref<T> AddBehaviour() {
    return AddBehaviour(TypeOf<T>()).template As<T>();
  }
  Ref<Behaviour> AddBehaviour(const Type& type);

  /// The first behaviour that is a `T`, or an empty link.
  template <std::derived_from<Behaviour> T>
  Ref<T> GetBehaviour() const {
    for (const auto& behaviour : _behaviours) {
      if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
    }
    return {};
  }
  Ref<Behaviour> GetBehaviour(const Type& type) const;

  template <std::derived_from<Behaviour> T>
  Ref<T> GetBehaviourInParents() const {
    Ref<T> own = GetBehaviour<T>();
    return own || !_parent ? own : _parent->GetBehaviourInParents<T>();
  }

  /// Every `T` on this object and below it, depth first, inactive ones included.
  template <std::derived_from<Behaviour> T>
  std::vector<Ref<T>> GetBehavioursInChildren() const {
    std::vector<Ref<T>> found;
    for (const auto& behaviour : BehavioursInTree()) {
      if (auto* match = dynamic_cast<T*>(behaviour.get())) found.emplace_back(match);
    }
    return found;
  }

  /// Visits the object's behaviours that are a `T`, which may be an interface, without allocating.
  template <class T = Behaviour>
  void ForEachBehaviour(auto&& visit) const {
    for (size_t i = 0; i < _behaviours.size(); ++i) {  // By index, since `visit` may add one.
      if (auto* match = dynamic_cast<T*>(_behaviours[i].get())) visit(*match);
    }
  }

  /// Calls the described method of that name on every behaviour that has one, logging what they throw.
  /// Returns whether there was a receiver.
  bool SendMessage(std::string_view method, std::span<const Value> arguments = {});

  static void Describe(TypeBuilder<SceneObject>& type);

 private:
  friend class RectTransform;
  friend class World;

  using List = std::vector<std::shared_ptr<SceneObject>>;
  using BehaviourList = std::vector<std::shared_ptr<Behaviour>>;

  SceneObject& Root();
  /// The parent's children or the world's roots; null for a detached root.
  List* Siblings() const;
  void Unlink();
  BehaviourList BehavioursInTree() const;
  void CollectBehaviours(BehaviourList& behaviours) const;
  void RefreshActivity();
  void SpreadActivity(BehaviourList& changed);
  void InvalidateTransform();
  glm::mat3 WorldOrientation() const;
  void RemoveBehaviour(Behaviour& behaviour);
  void Release();

  // What the transform reads comes first and together, since a frame in a large scene reads little else of most
  // objects, and each further cache line that it touches is a miss for every one of them.
  SceneObject* _parent = nullptr;
  RectTransform* _rect = nullptr;
  /// With a UI rectangle, x and y are measured from its anchor point.
  Vector3 _offset;
  Vector3 _rotation;
  Vector3 _scale{1, 1, 1};
  mutable bool _isTransformStale = true;
  /// Whether a child may have made its matrix since this object's last changed. Without one, a change here need not
  /// visit the children, whose matrices are stale already.
  mutable bool _hasFreshChildren = false;
  mutable Matrix _localToWorld;

  std::string _name;
  List _children;
  BehaviourList _behaviours;
  int _layer = 0;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isWorldRoot = false;
  bool _isKept = false;
};

}  // namespace Engine
