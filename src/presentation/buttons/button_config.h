#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "presentation/audio/music_type.h"

namespace ObelModel {

/// The key and the click sound of the `ButtonEx` or `EventTriggerEx` on the same object.
class ButtonConfig final : public Behaviour {
 public:
  /// Popups pass it as the argument of "ModelBtnClick".
  std::string Path;
  MusicType::BtnClick Click = MusicType::BtnClick::BtnClick_01;
  bool EnableEffect = true;

  /// The object's configuration. One with the defaults is added where the scene has left it out.
  static Ref<ButtonConfig> Of(SceneObject& object);

  /// Starts the click sound. There is none before the music service exists.
  void PlayEffect() const;

  static void Describe(TypeBuilder<ButtonConfig>& type);
};

}  // namespace ObelModel
