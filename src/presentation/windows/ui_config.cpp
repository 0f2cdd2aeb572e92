/*
 * Registers the window settings, and the behaviour that carries them on an asset, with the type
 * system under the same names that they have in C++.
 */
#include "presentation/windows/ui_config.h"

namespace ObelModel {

void UIProperty::Describe(TypeBuilder<UIProperty>& type) {
  type.Field("LayerName", &UIProperty::LayerName)
      .Field("SceneName", &UIProperty::SceneName)
      .Field("DestoryOnHide", &UIProperty::DestoryOnHide)
      .Field("WithBlur", &UIProperty::WithBlur)
      .Field("IsTween", &UIProperty::IsTween);
}

void UIConfig::Describe(TypeBuilder<UIConfig>& type) {
  type.Base<Behaviour>().Field("Properties", &UIConfig::Properties);
}

}  // namespace ObelModel
