/*
 * Leaves the motion to `WorldDrag` and, at the release, decides by the distance to the target
 * whether the drag has succeeded.
 */
#include "scenes/answers/story_drag.h"

#include "engine/device/input.h"

namespace ObelModel {

void StoryDrag::OnBeginDrag(const PointerEvent& event) { _drag.Begin(event, Camera::Main(), Owner().Position()); }

void StoryDrag::OnDrag(const PointerEvent& event) {
  if (Input::TouchCount() <= 1) _drag.Move(Owner(), event);
}

void StoryDrag::OnEndDrag(const PointerEvent&) {
  // The distance includes z: with a threshold of 1, an object that is 0.8 off in x and 0.8 in z is
  // about 1.13 away and stays. A distance equal to the threshold counts.
  if (glm::distance(Owner().Position(), _dragTarget->Position()) > _threshold) return;
  Owner().SetActive(false);
  _onSucess.Invoke();
}

void StoryDrag::Describe(TypeBuilder<StoryDrag>& type) {
  type.Base<Behaviour>()
      .Field("_dragTarget", &StoryDrag::_dragTarget)
      .Field("_threshold", &StoryDrag::_threshold)
      .Field("_onSucess", &StoryDrag::_onSucess);
}

}  // namespace ObelModel
