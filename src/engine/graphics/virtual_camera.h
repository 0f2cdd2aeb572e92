#pragma once

#include "engine/graphics/camera.h"

namespace Engine {

/// A viewpoint that a real camera takes on, late in every frame: its object's position and rotation, and its size.
/// Of several for one camera, the one that was switched on last holds.
class VirtualCamera final : public Behaviour {
 public:
  float OrthographicSize = 5;
  /// The main camera when empty.
  Ref<Camera> Target;

  static void Describe(TypeBuilder<VirtualCamera>& type);

 private:
  void OnLateFrame() override;
};

}  // namespace Engine
