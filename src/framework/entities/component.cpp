/*
 * Carries a component through its life: it gets a view object, follows its parent in the scene,
 * and ends either parked in the pool or with its view destroyed. `InstanceId` tells the stages
 * apart, since zero means disposed and a revived component draws a new one. The event system is
 * called for deserialising, destroying and unregistering.
 */
#include "framework/entities/component.h"

#include "engine/core/global.h"
#include "framework/game.h"
#include "framework/helpers/layer_names.h"

namespace ObelModel {
namespace {

struct ViewRoot {
  Ref<SceneObject> Object;
};

}  // namespace

void Component::FinishConstruction() {
  const Type& type = GetType();
  // Such a component keeps a null `ViewGO`, which is why the methods below test it before use.
  if (type.FindAttribute<HideInHierarchy>(true)) return;
  ViewGO = SceneObject::Create(type.Name(), GlobalObject());
  // A negative layer number is raised to layer 0.
  ViewGO->SetLayer(std::max(LayerNames::GetLayerInt(LayerNames::HIDDEN), 0));
  // This link back is what `HasPlaceholderView` looks for. It is weak, so the view does not keep
  // its component alive.
  ViewGO->AddBehaviour<ComponentView>()->Component = Share(*this);
}

Ref<SceneObject> Component::GlobalObject() {
  Ref<SceneObject>& root = Global<ViewRoot>::Get().Object;
  // The search runs only while the stored reference is empty.
  if (!root) root = SceneObject::Find("/Global");
  return root;
}

bool Component::HasPlaceholderView() const {
  const auto link = ViewGO ? ViewGO->GetBehaviour<ComponentView>() : nullptr;
  // The link must lead to this very component, so `ReplaceView` does not destroy a view that
  // belongs to another one.
  return link && link->Component.lock().get() == this;
}

void Component::ReplaceView(const Ref<SceneObject>& view) {
  if (HasPlaceholderView()) ViewGO->Destroy();
  ViewGO = view;
}

void Component::SetIsFromPool(bool isFromPool) {
  _isFromPool = isFromPool;
  // A live component keeps its id when it is marked; only a disposed one needs a new one.
  if (isFromPool && IsDisposed()) InstanceId = IdGenerater::GenerateInstanceId();
}

void Component::SetParent(const std::shared_ptr<Component>& parent) {
  _parent = parent;
  // A null parent sends the view to the global object. A parent without a view leaves it where it
  // is, though `_parent` has changed.
  if (ViewGO && (!parent || parent->ViewGO)) ViewGO->SetParent(parent ? parent->ViewGO : GlobalObject(), Keep::Local);
}

std::shared_ptr<Entity> Component::GetEntity() const { return GetParent<Entity>(); }

void Component::EndInit() { Game::EventSystem().Deserialize(*this); }

void Component::Dispose() {
  if (IsDisposed()) return;
  // Keeps the component alive to the end of this method, even if the destroy systems drop the last
  // other reference.
  const auto self = Share(*this);
  Game::EventSystem().Destroy(*this);
  // The destroy systems have run with the id still set. From here on it is zero, so a further
  // `Dispose` returns at once.
  Game::EventSystem().Remove(std::exchange(InstanceId, 0));
  if (_isFromPool) {
    Require(Game::ObjectPool()).Recycle(self);
  } else if (ViewGO) {
    ViewGO->Destroy();
  }
}

void Component::Describe(TypeBuilder<Component>& type) {
  type.Base<Object>()
      .Property("InstanceId", &Component::InstanceId)
      .Property("ViewGO", &Component::ViewGO)
      .StaticProperty("Global", &GlobalObject)
      .Property("IsDisposed", &Component::IsDisposed)
      .Property("IsFromPool", &Component::IsFromPool, &Component::SetIsFromPool)
      .Property("Parent", &Component::Parent, &Component::SetParent)
      .Property("Entity", &Component::GetEntity)
      .Method("GetParent",
              [](Component& self, const Type& wanted) {
                const auto parent = self.Parent();
                return parent && parent->GetType().IsA(wanted) ? parent : nullptr;
              })
      .Method("Dispose", &Component::Dispose);
}

void ComponentWithId::Describe(TypeBuilder<ComponentWithId>& type) {
  type.Base<Component>().Field("Id", &ComponentWithId::Id);
}

void ComponentView::Describe(TypeBuilder<ComponentView>& type) {
  type.Base<Behaviour>().Property("Component", [](ComponentView& self) { return self.Component.lock(); });
}

}  // namespace ObelModel
