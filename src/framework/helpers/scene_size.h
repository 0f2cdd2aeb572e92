#pragma once

#include "engine/core/ref.h"
#include "framework/model.h"

namespace ObelModel {

/// Half the width and half the height of the visible play area, in world units. Each is worked out from the screen
/// when it is first read, and does not follow later changes.
class SceneSize {
 public:
  static constexpr float defaultWidth = 8.1f;
  static constexpr float defaultHeight = 3.7f;

  static float Width();
  static float Height();

  static void Describe(TypeBuilder<SceneSize>& type);
};

/// The screen in the pixels that the UI is designed in, where it is always equally wide.
class ResolutionHelper {
 public:
  static constexpr int defaultWidth = 1624;

  static int Width() { return defaultWidth; }
  static int Height();

  static void Describe(TypeBuilder<ResolutionHelper>& type);
};

}  // namespace ObelModel
