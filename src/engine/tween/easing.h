#pragma once

#include "engine/core/enum.h"

namespace Engine {

/// How a motion spends its time. Each shape is slow at the start (`In`), at the end (`Out`) or at both.
enum class Easing {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};
OBEL_ENUM(Easing, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
          OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
          InOutBounce);

/// The share of the way that is done after the share `time` of the duration: exactly 0 and 1 at the two ends, and
/// beyond them in between for the back and elastic shapes.
float Eased(Easing easing, float time);

}  // namespace Engine
