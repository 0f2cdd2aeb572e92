#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "framework/model.h"

namespace ObelModel {

/// A creature's introduction panel, whose button shares the creature's evolution card.
class IntroDisplayBehavior : public Behaviour {
 public:
  Ref<Button> Share;
  /// Scaled to nothing while the card is being made, so that it stays out of the picture.
  Ref<SceneObject> Root;
  /// What the card shows: the address of the creature's picture, a background, and the creature's name.
  std::string IconUri;
  int BgIndex = 0;
  std::string Name;

  static void Describe(TypeBuilder<IntroDisplayBehavior>& type);

 private:
  void OnCreated() override;

  void OnShareClick() { ShareCard().Detach(); }
  Task<> ShareCard();

  bool _isClicking = false;
};

}  // namespace ObelModel
