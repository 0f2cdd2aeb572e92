/*
 * Fills a share card with a creature's picture, name and background, then shows it. Awake must
 * have found the parts before Spawn uses them. Spawn shows the card through the base class, since
 * this class's own Reveal does nothing.
 */
#include "presentation/sharing/ui_evolve_share_component.h"

#include "framework/app/app_config.h"
#include "framework/game.h"
#include "framework/log.h"
#include "presentation/assets/atlas_component.h"

namespace ObelModel {

void UIEvolveShareComponent::Awake() {
  const ReferenceCollector& references = References();
  _backgrounds = references.GetComponent<SpriteSwap>("Backgrounds");
  _evolve = references.GetComponent<Image>("Evolve");
  _qrCode = references.GetComponent<Image>("QRCode");
  _name = references.GetComponent<Label>("Name");
}

Task<> UIEvolveShareComponent::Reveal(Value /*param*/) { co_return; }

Task<> UIEvolveShareComponent::Spawn(std::string uri, std::string name, int backgroundIndex) try {
  // Awaited before the card is touched, so a sprite that fails to load leaves the old content
  // unchanged.
  const auto sprite = co_await Require(Require(Game::Scene()).GetComponent<AtlasComponent>()).GetSprite(uri);
  _evolve->SetSprite(sprite);
  // Follows SetSprite because the native size is that of the new sprite.
  _evolve->SetNativeSize();
  _name->SetText(name);
  _backgrounds->SetIndex(backgroundIndex);
  if (AppConfigHelper::AppChannel() == AppConfig::Channel::Release_Out) _qrCode->Owner().SetActive(false);
  // The qualified name bypasses the override above, which would return without showing anything.
  co_await UIBaseComponent::Reveal(nullptr);
} catch (const std::exception& error) {
  Log::Error(error);
}

void UIEvolveShareComponent::Describe(TypeBuilder<UIEvolveShareComponent>& type) {
  type.Base<UIBaseComponent>().Method("Spawn", &UIEvolveShareComponent::Spawn);
}

}  // namespace ObelModel
