/*
 * Keeps the scene tree: links between parents and children, activity, attached behaviours and
 * copies. An object sits in the one list that `Siblings` picks by `_parent` and `_isWorldRoot`, or
 * in none while it is a detached root. `SetParent` moves it between lists and then lets
 * `RefreshActivity` bring the behaviours below it up to date. Copies are built wholly outside the
 * world, so their callbacks wait until `SetParent` attaches them. `Release` takes a tree apart
 * from the top down.
 */
#include "engine/scene/scene_object.h"

#include <unordered_map>

#include "engine/core/console.h"
#include "engine/core/records.h"
#include "engine/core/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Searches depth first and skips whole inactive subtrees. For "A/B", an object named A looks for
// "B" among its direct children only, hence the false passed on. With `searchBelow`, the full path
// is then also tried from every child, so A may lie at any depth.
Ref<SceneObject> FindActive(SceneObject& object, std::string_view path, bool searchBelow) {
  if (!object.IsActiveInHierarchy()) return {};
  const size_t slash = path.find('/');
  Ref<SceneObject> found;
  if (object.Name() == path.substr(0, slash)) {
    if (slash == path.npos) return object;
    object.ForEachChild([&](SceneObject& child) {
      if (!found) found = FindActive(child, path.substr(slash + 1), false);
    });
  }
  object.ForEachChild([&](SceneObject& child) {
    if (!found && searchBelow) found = FindActive(child, path, true);
  });
  return found;
}

/// Copies a tree in two passes, so that every link can be led to its copy.
class TreeCopier {
 public:
  std::shared_ptr<SceneObject> CopyStructure(const SceneObject& original) {
    auto copy = SceneObject::CreateDetached(original.Name());
    Pair(original, *copy);
    // The copy is detached and thus inactive, so adding behaviours runs none of their callbacks
    // yet.
    original.ForEachBehaviour([&](const Behaviour& each) { Pair(each, *copy->AddBehaviour(each.GetType())); });
    original.ForEachChild([&](const SceneObject& child) { CopyStructure(child)->SetParent(copy, Keep::Local); });
    return copy;
  }

  // Needs the pairs of the whole tree, since a link may lead to an object that is copied later
  // than its holder. A link that leads out of the tree is not in the map and stays as it is.
  void CopyState() const {
    const auto relink = [this](const Value& link) {
      const auto copy = _copies.find(link.FindManaged());
      return copy != _copies.end() ? copy->second : link;
    };
    // Goes by `_order`, because the map has no dependable order of its own.
    for (const Managed* original : _order) CopyFields(Value::Of(*original), _copies.at(original), relink);
  }

 private:
  void Pair(const Managed& original, const Managed& copy) {
    _order.push_back(&original);
    _copies[&original] = Value::Of(copy);
  }

  std::vector<const Managed*> _order;
  std::unordered_map<const Managed*, Value> _copies;
};

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  const auto object = CreateDetached(std::move(name));
  object->SetParent(parent, Keep::Local);
  return object;
}

std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
  auto object = New<SceneObject>();
  object->_name = std::move(name);
  return object;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  for (const auto& root : World::Get()._roots) {
    // For "/A/B" the slash is cut off and a root itself must be named A; for "A/B" the search also
    // goes below the roots.
    if (auto found = FindActive(*root, path.substr(fromRoot ? 1 : 0), !fromRoot)) return found;
  }
  return {};
}

// Matters for detached trees only; the world releases its objects before it lets go of them.
SceneObject::~SceneObject() { Release(); }

Ref<SceneObject> SceneObject::Instantiate(const Ref<SceneObject>& parent) const {
  const auto copy = CopyDetached();
  // Attaching comes after the fields are copied, since it can activate the copy and run its
  // callbacks.
  copy->SetParent(parent, Keep::Local);
  return copy;
}

std::shared_ptr<SceneObject> SceneObject::CopyDetached() const {
  TreeCopier copier;
  auto copy = copier.CopyStructure(*this);
  copier.CopyState();
  return copy;
}

void SceneObject::Destroy() { World::Get().Doom(*this); }

void SceneObject::KeepAcrossScenes() { Root()._isKept = true; }

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(int layer) {
  // Throws before anything is stored, so `_layer` stays within 0 to 31.
  if (layer < 0 || layer >= Layers::Count) throw ArgumentOutOfRangeError(Format("There is no layer {0}.", layer));
  _layer = layer;
}

void SceneObject::SetActive(bool active) {
  _isActiveSelf = active;
  RefreshActivity();
}

// Settles all flags first and calls back afterwards, as callbacks may change the tree. The list
// shares ownership, so each behaviour outlives the loop, and `Refresh` goes by the state at that
// moment.
void SceneObject::RefreshActivity() {
  BehaviourList changed;
  SpreadActivity(changed);
  for (const auto& behaviour : changed) behaviour->Refresh();
}

void SceneObject::SpreadActivity(BehaviourList& changed) {
  // A root counts as active only in the world, which keeps detached trees inactive.
  const bool active = _isActiveSelf && (_parent ? _parent->_isActiveInHierarchy : _isWorldRoot);
  // Children depend on this flag and their own, so when it does not change, everything below is
  // right already.
  if (std::exchange(_isActiveInHierarchy, active) == active) return;
  changed.insert(changed.end(), _behaviours.begin(), _behaviours.end());
  for (const auto& child : _children) child->SpreadActivity(changed);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  if (IsDestroyed()) ThrowEmptyRef();
  // `IsBelow` includes the object itself, so this also refuses an object as its own parent.
  if (parent && parent->IsBelow(*this)) throw ArgumentError(Format("{0} cannot be put below itself.", _name));
  // An object that is already there keeps its place among its siblings. A detached root given no
  // parent goes on and joins the world's roots.
  if (parent ? parent.Get() == _parent : _isWorldRoot) return;

  const bool keepsWorld = keep == Keep::World;
  // Read before the links change, because these values depend on the old parent.
  const Vector3 position = keepsWorld ? Position() : Vector3();
  const Vector3 rotation = keepsWorld ? Rotation() : Vector3();
  const Vector3 scale = WorldScale();

  // Holds the object while it is in no list; `Unlink` may drop the last other owner.
  const auto self = Share(*this);
  // The mark lives on roots only. An object taken out of a kept tree to the roots stays kept,
  // while below a new parent that parent's root decides.
  const bool wasKept = Root()._isKept;
  Unlink();
  _parent = parent.Get();
  _isWorldRoot = !_parent;
  _isKept = _isWorldRoot && wasKept;
  // `_parent` and `_isWorldRoot` must be set by now, since `Siblings` chooses the list by them.
  Siblings()->push_back(self);
  InvalidateTransform();

  if (keepsWorld) {
    const Vector3 parentScale = _parent ? _parent->WorldScale() : Vector3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's scale
      // is 0 no quotient exists, and the local scale stays.
      if (parentScale[axis] != 0) _scale[axis] = scale[axis] / parentScale[axis];
    }
    SetRotation(rotation);
    SetPosition(position);
  }
  // Comes last, so that callbacks find the object in its final place.
  RefreshActivity();
}

SceneObject::List* SceneObject::Siblings() const {
  if (_parent) return &_parent->_children;
  return _isWorldRoot ? &World::Get()._roots : nullptr;
}

void SceneObject::Unlink() {
  // The index has to be found while the old links still stand.
  if (List* siblings = Siblings()) siblings->erase(siblings->begin() + SiblingIndex());
  _parent = nullptr;
  _isWorldRoot = false;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

// Follows one step per call. `next` starts as the parent, which serves ".."; from a child of A,
// "../B" gives its sibling B. A missing step or a ".." at a root gives an empty link. Among
// children of the same name only the first is followed, whereas `FindActive` tries each.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  SceneObject* next = _parent;
  if (step == ".") {
    next = const_cast<SceneObject*>(this);
  } else if (step != "..") {
    const auto child = std::ranges::find(_children, step, &SceneObject::Name);
    next = child != _children.end() ? child->get() : nullptr;
  }
  return !next || slash == path.npos ? next : next->FindChild(path.substr(slash + 1));
}

int SceneObject::SiblingIndex() const {
  const List* siblings = Siblings();
  if (!siblings) return 0;
  return static_cast<int>(std::ranges::find(*siblings, this, &List::value_type::get) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
  List* siblings = Siblings();
  if (!siblings) return;
  const auto self = Share(*this);
  siblings->erase(siblings->begin() + SiblingIndex());
  // The size is taken after the removal: of three siblings two remain, so the index is clamped to
  // 0 to 2, and 2 is the end.
  siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), self);
}

Ref<RectTransform> SceneObject::GetRect() const { return _rect; }

Ref<Behaviour> SceneObject::AddBehaviour(const Type& type) {
  if (IsDestroyed()) ThrowEmptyRef();
  if (!type.IsA(TypeOf<Behaviour>())) throw ArgumentError(Format("{0} is no behaviour.", type.Name()));
  // Asking for a second rectangle gives back the first, so `_rect` stays unambiguous.
  if (_rect && type == TypeOf<RectTransform>()) return _rect;

  const auto behaviour = type.Create().As<std::shared_ptr<Behaviour>>();
  behaviour->_owner = this;
  _behaviours.push_back(behaviour);
  if (auto* rect = dynamic_cast<RectTransform*>(behaviour.get())) {
    _rect = rect;
    InvalidateTransform();
  }
  // The owner and `_rect` are in place before this, as it may run `OnCreated` and `OnEnabled`.
  behaviour->Refresh();
  return behaviour;
}

Ref<Behaviour> SceneObject::GetBehaviour(const Type& type) const {
  const auto match =
      std::ranges::find_if(_behaviours, [&](const auto& each) { return Value::Of(each).FindInstance(type); });
  return match != _behaviours.end() ? *match : nullptr;
}

SceneObject::BehaviourList SceneObject::BehavioursInTree() const {
  BehaviourList behaviours;
  CollectBehaviours(behaviours);
  return behaviours;
}

void SceneObject::CollectBehaviours(BehaviourList& behaviours) const {
  behaviours.insert(behaviours.end(), _behaviours.begin(), _behaviours.end());
  for (const auto& child : _children) child->CollectBehaviours(behaviours);
}

bool SceneObject::SendMessage(std::string_view method, std::span<const Value> arguments) {
  bool received = false;
  ForEachBehaviour([&](Behaviour& behaviour) {
    if (const MethodInfo* receiver = behaviour.GetType().FindMethod(method, arguments.size())) {
      // Set before the call, so a receiver that throws still counts.
      received = true;
      Guarded([&] { receiver->Invoke(Value::Of(behaviour), arguments); });
    }
  });
  return received;
}

void SceneObject::RemoveBehaviour(Behaviour& behaviour) {
  if (&behaviour == _rect) {
    // Must be read while `_rect` is set: the offset was measured from the anchor point and becomes
    // a plain local position, so the object stays where it is.
    _offset = LocalPosition();
    _rect = nullptr;
    InvalidateTransform();
  }
  std::erase_if(_behaviours, [&](const auto& each) { return each.get() == &behaviour; });
}

void SceneObject::Release() {
  MarkDestroyed();
  _isActiveInHierarchy = false;
  _rect = nullptr;
  for (const auto& behaviour : _behaviours) behaviour->Release();
  for (const auto& child : _children) {
    // Others may still share the child, and its plain pointer must not outlast this object.
    child->_parent = nullptr;
    if (!child->IsDestroyed()) child->Release();
  }
}

// The extra arguments after some methods are defaults: `SetParent` keeps the world transform, and
// `Create` and `Instantiate` go to the root.
void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  type.Base<Managed>()
      .Field("Name", &SceneObject::Name, &SceneObject::SetName)
      .Field("Active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
      .Field("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
      .Field("LocalPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
      .Field("LocalRotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
      .Field("LocalScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
      .Property("Position", &SceneObject::Position, &SceneObject::SetPosition)
      .Property("IsActiveInHierarchy", &SceneObject::IsActiveInHierarchy)
      .Property("Parent", &SceneObject::Parent)
      .Property("Children", &SceneObject::Children)
      .Property("Rect", &SceneObject::GetRect)
      .Static("Create", &Create, nullptr)
      .Static("Find", &Find)
      .Method("Instantiate", &SceneObject::Instantiate, nullptr)
      .Method("Destroy", &SceneObject::Destroy)
      .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
      .Method("SetActive", &SceneObject::SetActive)
      .Method("SetParent", &SceneObject::SetParent, Keep::World)
      .Method("FindChild", &SceneObject::FindChild)
      .Method("SetAsFirstSibling", &SceneObject::SetAsFirstSibling)
      .Method("SetAsLastSibling", &SceneObject::SetAsLastSibling)
      .Method("AddBehaviour", [](SceneObject& self, const Type& kind) { return self.AddBehaviour(kind); })
      .Method("GetBehaviour", [](SceneObject& self, const Type& kind) { return self.GetBehaviour(kind); });
}

}  // namespace Engine
