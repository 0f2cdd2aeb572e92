/*
 * Leads a behaviour through its life. `Refresh` compares whether it should run with whether it
 * does and fires the callbacks for the difference, so callers change some state first and then
 * call it. `Retire` ends this for good, and `Release` also cuts the link to the owner.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/console.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject& Behaviour::Owner() const {
  if (!_owner) ThrowEmptyRef();
  return *_owner;
}

const std::string& Behaviour::Name() const { return Owner().Name(); }

void Behaviour::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  Refresh();
}

void Behaviour::Destroy() { World::Get().Doom(*this); }

void Behaviour::OnPhysicsStep() { World::Get().Unhook(*this, FrameCallback::PhysicsStep); }
void Behaviour::OnFrame() { World::Get().Unhook(*this, FrameCallback::Frame); }
void Behaviour::OnLateFrame() { World::Get().Unhook(*this, FrameCallback::LateFrame); }

void Behaviour::Refresh() {
  const auto canRun = [this] { return !_isRetired && _owner && _owner->IsActiveInHierarchy(); };
  // The flag is set before the call, so a `Refresh` from inside `OnCreated` does not create twice.
  if (canRun() && !std::exchange(_isCreated, true)) Guarded([this] { OnCreated(); });

  // Asked again, since `OnCreated` may have deactivated the object.
  const bool shouldRun = canRun() && _isEnabled;
  if (shouldRun == IsRunning()) return;
  if (shouldRun) {
    World::Get().Enlist(*this);
    Guarded([this] { OnEnabled(); });
  } else {
    World::Get().Discharge(*this);
    Guarded([this] { OnDisabled(); });
  }
}

void Behaviour::Retire() {
  if (std::exchange(_isRetired, true)) return;
  Refresh();
  if (_isCreated) Guarded([this] { OnDestroyed(); });
}

void Behaviour::Release() {
  // Goes first, as the last callbacks may still need `Owner()`.
  Retire();
  MarkDestroyed();
  _owner = nullptr;
}

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
  type.Base<Managed>()
      .Field("Enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
      .Property("Owner", [](Behaviour& self) { return Ref<SceneObject>(self.Owner()); })
      .Method("Destroy", &Behaviour::Destroy);
}

}  // namespace Engine
