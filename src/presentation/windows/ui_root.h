#pragma once

#include "engine/ui/canvas.h"
#include "framework/model.h"

namespace ObelModel {

class UIRoot {
 public:
  /// The canvas of the object "UIRoot". Throws `NullReferenceError` when there is no such object.
  static Ref<Canvas> Root();

  static void Describe(TypeBuilder<UIRoot>& type);
};

}  // namespace ObelModel
