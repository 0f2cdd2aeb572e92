/*
 * Finds or creates an object's button configuration and plays the click sound it names through the
 * music service.
 */
#include "presentation/buttons/button_config.h"

#include "presentation/audio/music_component.h"

namespace ObelModel {

Ref<ButtonConfig> ButtonConfig::Of(SceneObject& object) {
  const Ref<ButtonConfig> config = object.GetBehaviour<ButtonConfig>();
  return config ? config : object.AddBehaviour<ButtonConfig>();
}

void ButtonConfig::PlayEffect() const {
  const auto music = MusicComponent::Instance();
  // The task is detached so that the click does not wait for the clip to load; 1 leaves the pitch
  // unchanged.
  if (EnableEffect && music) music->PlayEffect(Click, 1).Detach();
}

void ButtonConfig::Describe(TypeBuilder<ButtonConfig>& type) {
  type.Base<Behaviour>()
      .Field("Path", &ButtonConfig::Path)
      .Field("Click", &ButtonConfig::Click)
      .Field("EnableEffect", &ButtonConfig::EnableEffect)
      .Method("PlayEffect", &ButtonConfig::PlayEffect);
}

}  // namespace ObelModel
