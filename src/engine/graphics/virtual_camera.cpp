#include "engine/graphics/virtual_camera.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void VirtualCamera::OnLateFrame() {
  const Ref<Camera> camera = Target ? Target : Camera::Main();
  if (!camera) return;
  camera->OrthographicSize = OrthographicSize;
  // Moving a camera that carries the viewpoint would move the viewpoint along, further in every frame.
  if (Owner().IsBelow(camera->Owner())) return;
  camera->Owner().SetPosition(Owner().Position());
  camera->Owner().SetRotation(Owner().Rotation());
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Base<Behaviour>()
      .Field("OrthographicSize", &VirtualCamera::OrthographicSize)
      .Field("Target", &VirtualCamera::Target);
}

}  // namespace Engine
