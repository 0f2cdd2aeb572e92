/*
 * Looks up its slider until found, then on each resize makes the slider's value the texture
 * rectangle's width.
 */
#include "scenes/widgets/blood_image.h"

#include "engine/scene/scene_object.h"

namespace ObelModel {

void BloodImage::OnResized() {
  if (!_bloodSlider) {
    if (const auto grandparent = Owner().FindChild("../..")) _bloodSlider = grandparent->GetBehaviour<Slider>();
  }
  if (_bloodSlider) TexCoords = {0, 0, _bloodSlider->GetValue(), 1};
}

}  // namespace ObelModel
