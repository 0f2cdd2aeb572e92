/*
 * Averages the real frame durations and draws the result again on every frame.
 */
#include "presentation/widgets/fps_display.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/graphics/text/overlay.h"

namespace ObelModel {

void FPSDisplay::OnFrame() {
  // A tenth of the difference is taken over: an average of 0.020 s and a frame of 0.030 s give
  // 0.021 s.
  deltaTime += (Clock::RealDelta() - deltaTime) * 0.1f;

  const int height = Screen::Height() * 2 / 100;
  Overlay::Show({.Area = {0, 0, Screen::Size().x, static_cast<float>(height)},
                 .Text = Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime),
                 .FontSize = height,
                 .Alignment = TextAlignment::TopLeft});
}

}  // namespace ObelModel
