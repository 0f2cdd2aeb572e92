#pragma once

#include <vector>

#include "engine/scene/wired_event.h"
#include "engine/tween/tween.h"
#include "scenes/answers/dragged_sprite.h"

namespace ObelModel {

/// Base of the sprites that have one right place, where they stay for good.
class DraggedToPlace : public DraggedSprite {
 public:
  WiredEvent<> OnSuccess;
  WiredEvent<> OnFailed;
  Ref<SceneObject> DragTo;
  /// How near a place the sprite must be dropped, in world units.
  float DistanceThreshold = 0;

  static void Describe(TypeBuilder<DraggedToPlace>& type);

 protected:
  bool IsPlaced() const override { return _isFinish; }

  float DistanceTo(const Ref<SceneObject>& place) const { return glm::distance(Owner().Position(), place->Position()); }
  void Settle();
  void GoBack() { Owner().SetLocalPosition(_startPosition); }

  Vector3 _startPosition;
  bool _isFinish = false;
};

/// A sprite that goes back at once, raising `OnFailed`, when it is dropped anywhere but on its place.
class DragToBehavior : public DraggedToPlace {
 public:
  /// Scenes may state it; it has no effect.
  int WrongDelay = 0;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<DragToBehavior>& type);
};

/// A sprite with wrong places besides its right one. On one of those it rests a while, raises `OnFailed`, has the
/// mark stamped and goes back; from anywhere else it goes back without a word. All waits are in game time.
class DragWrongDelayBehaviour : public DraggedToPlace {
 public:
  /// The wrong places.
  std::vector<Ref<SceneObject>> DragTarget;
  /// The scene shows it, from `OnFailed`. It is scaled to `WrongEndValue` in `WrongDuration` seconds, and in the end
  /// hidden and set to `WrongBeginValue`.
  Ref<SceneObject> WrongMark;
  float WrongDuration = 1;
  float WrongEndValue = 1;
  float WrongBeginValue = 10;
  /// The milliseconds of rest before the mark, and again after it.
  int DelayActiveWrong = 1000;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<DragWrongDelayBehaviour>& type);

 private:
  Task<> ShowWrong();

  bool _isDelaying = false;
  Tween _wrongTween;
};

}  // namespace ObelModel
