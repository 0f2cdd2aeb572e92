#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "framework/model.h"

namespace ObelModel {

/// The fill of a slider two levels up. It shows as much of its texture as the value says, instead of squeezing it.
class BloodImage final : public RawImage {
 private:
  void OnResized() override;

  Ref<Slider> _bloodSlider;
};

}  // namespace ObelModel
