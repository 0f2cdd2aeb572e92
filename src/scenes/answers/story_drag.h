#pragma once

#include "engine/scene/wired_event.h"
#include "scenes/common/world_drag.h"

namespace ObelModel {

/// An object to be dragged onto a target, where it disappears. Dropped anywhere else it stays there.
class StoryDrag : public Behaviour, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  /// The object holds still while a second finger is down.
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Describe(TypeBuilder<StoryDrag>& type);

 private:
  Ref<SceneObject> _dragTarget;
  /// The greatest distance from the target that counts, in world units.
  float _threshold = 0;
  WiredEvent<> _onSucess;
  WorldDrag _drag;
};

}  // namespace ObelModel
