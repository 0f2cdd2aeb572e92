#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "engine/scene/behaviour.h"
#include "presentation/scene_loading/scene_name.h"

namespace ObelModel {

/// Each layer is a child of "UIRoot" with its name and "Root"; `None` is "UIRoot" itself.
enum class UILayer { None, Page, Window, Weiget, Top };
OBEL_ENUM(UILayer, None, Page, Window, Weiget, Top);

/// The settings of a window.
struct UIProperty {
  UILayer LayerName = UILayer::None;
  /// The scene that the window belongs to; only the hot-update assembly reads it.
  ObelModel::SceneName SceneName = ObelModel::SceneName::None;
  /// Hiding the window through the manager removes it.
  bool DestoryOnHide = false;
  /// The scene behind the window is blurred while it is shown.
  bool WithBlur = false;
  /// The window plays the intro and the outro of its `UiAnimation`.
  bool IsTween = false;

  static void Describe(TypeBuilder<UIProperty>& type);
};

/// On the root of every window asset.
class UIConfig final : public Behaviour {
 public:
  /// Shared with the window.
  std::shared_ptr<UIProperty> Properties = std::make_shared<UIProperty>();

  static void Describe(TypeBuilder<UIConfig>& type);
};

}  // namespace ObelModel
