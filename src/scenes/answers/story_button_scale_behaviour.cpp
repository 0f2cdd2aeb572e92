/*
 * Sets a uniform scale of `_sacleTo` on the press, and on the release restores it and invokes the
 * wired click event.
 */
#include "scenes/answers/story_button_scale_behaviour.h"

namespace ObelModel {

void StoryButtonScaleBehaviour::OnPointerDown(const PointerEvent&) { Owner().SetLocalScale(Vector3(_sacleTo)); }

void StoryButtonScaleBehaviour::OnPointerUp(const PointerEvent&) {
  // Goes back to 1, not to the scale before the press, so the button has to rest at 1.
  Owner().SetLocalScale(Vector3(1));
  _onClick.Invoke();
}

void StoryButtonScaleBehaviour::Describe(TypeBuilder<StoryButtonScaleBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("_sacleTo", &StoryButtonScaleBehaviour::_sacleTo)
      .Field("_onClick", &StoryButtonScaleBehaviour::_onClick);
}

}  // namespace ObelModel
