/*
 * Connects the share button to a coroutine that hides the panel, awaits the sharing of the card
 * and brings the panel back.
 */
#include "scenes/story/intro_display_behavior.h"

#include "framework/log.h"
#include "presentation/ui_utils.h"

namespace ObelModel {
namespace {

/// The source that the share window reports with its results.
constexpr int ShareSource = 2;

}  // namespace

void IntroDisplayBehavior::OnCreated() {
  if (!Share) return Log::Error("Share button is null!");
  Share->OnClick.AddListener(Bind(this, &IntroDisplayBehavior::OnShareClick));
}

Task<> IntroDisplayBehavior::ShareCard() {
  // Checked before the panel is touched, and set before the first suspension, so further clicks
  // during a share do nothing.
  if (_isClicking) co_return;
  Root->SetLocalScale({});
  _isClicking = true;
  try {
    co_await UIUtils::EvolveShare(IconUri, Name, BgIndex, ShareSource);
  } catch (const std::exception& error) {
    Log::Error(error);
  }
  // Placed after the catch, so a failed share also frees the button and restores the panel, always
  // to scale 1.
  _isClicking = false;
  Root->SetLocalScale(Vector3(1));
}

void IntroDisplayBehavior::Describe(TypeBuilder<IntroDisplayBehavior>& type) {
  type.Base<Behaviour>()
      .Field("Share", &IntroDisplayBehavior::Share)
      .Field("Root", &IntroDisplayBehavior::Root)
      .Field("IconUri", &IntroDisplayBehavior::IconUri)
      .Field("BgIndex", &IntroDisplayBehavior::BgIndex)
      .Field("Name", &IntroDisplayBehavior::Name);
}

}  // namespace ObelModel
