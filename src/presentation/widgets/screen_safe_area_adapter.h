#pragma once

#include "engine/scene/scene_object.h"
#include "framework/model.h"

namespace ObelModel {

/// When it starts, insets its panel from the left and the right to keep clear of notches and rounded corners.
class ScreenSafeAreaAdapter final : public Behaviour {
 public:
  /// Optional: a UI rectangle that is scaled by the safe share of the screen's width.
  Ref<SceneObject> scaleObject;

  static void Describe(TypeBuilder<ScreenSafeAreaAdapter>& type);

 private:
  void OnStart() override;
};

}  // namespace ObelModel
