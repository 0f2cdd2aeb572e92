#include "presentation/buttons/button_config.h"

namespace ObelModel {

Ref<ButtonConfig> ButtonConfig::Of(SceneObject& object) {
  const Ref<ButtonConfig> config = object.GetBehaviour<ButtonConfig>();
  return config ? config : object.AddBehaviour<ButtonConfig>();
}

// TODO: play the click sound once there is a music service.
void ButtonConfig::PlayEffect() const {}

void ButtonConfig::Describe(TypeBuilder<ButtonConfig>& type) {
  type.Base<Behaviour>()
      .Field("Path", &ButtonConfig::Path)
      .Field("Click", &ButtonConfig::Click)
      .Field("EnableEffect", &ButtonConfig::EnableEffect)
      .Method("PlayEffect", &ButtonConfig::PlayEffect);
}

}  // namespace ObelModel
