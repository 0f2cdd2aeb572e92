#pragma once

#include "engine/scene/behaviour.h"
#include "framework/model.h"

namespace ObelModel {

/// Shows the smoothed frame time and frame rate in the screen's upper left corner.
class FPSDisplay final : public Behaviour {
 private:
  void OnFrame() override;

  /// Seconds of real time.
  float deltaTime = 0;
};

}  // namespace ObelModel
