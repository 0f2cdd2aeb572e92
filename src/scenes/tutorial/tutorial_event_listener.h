#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "scenes/tutorial/tutorial_config.h"

namespace ObelModel {

/// Where an action wants the hole of the tutorial's mask.
class TutorialInfo {
 public:
  TutorialInfo() = default;
  explicit TutorialInfo(const TutorialAction& action) { SetData(action); }

  /// The button that the hole is for.
  std::string Path;
  Vector2 SizeDelta;
  Vector2 AnchorMin;
  Vector2 AnchorMax;

  /// Its z is always 0.
  Vector3 Position() const { return {_position, 0}; }
  void SetPosition(Vector3 position) { _position = position; }

  /// Takes the action's mask rectangle when that is enabled, and else its button's.
  void SetData(const TutorialAction& action);

  static void Describe(TypeBuilder<TutorialInfo>& type);

 private:
  Vector2 _position;
};

/// The tutorial's mask: it fills its rectangle but for a hole, and lets the pointer through only there.
class TutorialEventListener final : public Graphic {
 public:
  /// The hole. It is drawn where it was at the last `SetNextRectTransform`.
  Ref<RectTransform> TargetItem;
  /// When clear, the hole is closed to the pointer.
  bool IsRaycast = true;

  void SetNextRectTransform(const TutorialInfo& info);

  static void Describe(TypeBuilder<TutorialEventListener>& type);

 private:
  void Paint(DrawList& list) override;
  bool CatchesPointer(Vector2 screenPoint, const Ref<Camera>& camera) override;

  /// The hole's corners in the mask's coordinates.
  Vector2 targetMin;
  Vector2 targetMax;
};

}  // namespace ObelModel
