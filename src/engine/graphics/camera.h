#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Draws the objects of some layers over the whole screen, looking along z without perspective. Its object's
/// position is the middle of the screen; nothing is too near or too far for it.
class Camera final : public Behaviour {
 public:
  /// Half the height of the view, in world units.
  float OrthographicSize = 5;
  /// Cameras of greater depth draw later.
  float Depth = 0;
  /// One bit for each of the `Layers` that it sees. Content files list their names, as "Layers".
  uint32_t LayerMask = ~0u;
  /// Replaces what earlier cameras drew. Without one the camera draws over them.
  std::optional<Color> Background;
  /// The effect volumes apply to the picture as it is after the last such camera.
  bool IsPostProcessed = false;
  bool IsMain = false;

  /// The running cameras by rising depth. The list is valid until one starts or stops.
  static std::span<Camera* const> All();
  /// The running camera that is marked as the main one, or else the one that draws first; empty when none runs.
  static Ref<Camera> Main();
  /// The last running camera that sees the object; empty when none does.
  static Ref<Camera> Showing(const SceneObject& object);

  bool Sees(const SceneObject& object) const;
  /// Screen pixels for each world unit.
  float PixelsPerUnit() const;

  /// A screen point is x and y in pixels from the lower left, and z as the distance in front of the camera.
  Matrix WorldToScreen() const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return WorldToScreen() * Vector4(world, 1); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  static void Describe(TypeBuilder<Camera>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine
