/*
 * Puts the popup and share windows behind single calls that complete when the user is done. The
 * popup calls meet in `Ask`, which gets the popup from the window manager and then waits in its
 * `Spawn` for the answer. `EvolveShare` first turns a card into a picture and then continues
 * through `Share`. A `std::exception` on the way is logged here and the task completes normally,
 * so a caller cannot tell a failure from an ordinary end.
 */
#include "presentation/ui_utils.h"

#include "framework/game.h"
#include "framework/launch_state.h"
#include "framework/log.h"
#include "presentation/sharing/capture_screenshot_component.h"
#include "presentation/sharing/ui_evolve_share_component.h"
#include "presentation/sharing/ui_share_component.h"
#include "presentation/windows/ui_component.h"
#include "presentation/windows/ui_popup_component.h"

namespace ObelModel::UIUtils {
namespace {

constexpr const char* HintTitle = "提示";

UIComponent& Windows() { return Require(UIComponent::Instance()); }

// The manager uses `layer` when it makes the popup, not when it reuses one; `None` leaves the
// choice to the popup's own settings.
Task<bool> Ask(std::string title, std::string content, std::string buttons, UILayer layer = UILayer::None) {
  const auto popup = co_await Windows().Reveal<UIPopupComponent>(nullptr, false, layer);
  co_return co_await Require(popup).Spawn({}, title, content, buttons);
}

}  // namespace

Task<> PopupError(std::string error) { return Popup(HintTitle, std::move(error), nullptr, nullptr); }

Task<> Popup(std::string title, std::string content, Action<> submit, Action<> cancel) try {
  const bool isSubmitted = co_await Ask(title, content, UIPopupComponent::SubmitAndCancel);
  // A click on the background or a popup hidden from elsewhere also gives false, and so runs
  // `cancel`.
  if (const Action<>& chosen = isSubmitted ? submit : cancel) chosen();
} catch (const std::exception& error) {
  Log::Error(error);
}

Task<bool> PopupTopHint(std::string content) try {
  // A caption without "|" leaves the popup without its cancel button.
  co_return co_await Ask(HintTitle, content, "确定", UILayer::Top);
} catch (const std::exception& error) {
  Log::Error(error);
  co_return false;
}

Task<> Share(std::shared_ptr<Texture> texture, int shareFrom) try {
  const auto window = co_await Windows().Reveal<UIShareComponent>();
  co_await Require(window).Spawn(texture, shareFrom);
} catch (const std::exception& error) {
  Log::Error(error);
}

Task<> EvolveShare(std::string uri, std::string name, int backgroundIndex, int shareFrom) try {
  if (!LaunchState::Get().IsRunning) {
    Log::Error("Can't call this api from none init scenes");
    co_return;
  }
  const auto card = co_await Windows().Reveal<UIEvolveShareComponent>();
  co_await Require(card).Spawn(uri, name, backgroundIndex);
  // The card has to stay up until the capture has completed, and is hidden before the share window
  // opens.
  const auto picture = co_await Require(Game::Scene()->GetComponent<CaptureScreenshotComponent>()).Capture();
  co_await Windows().Hide<UIEvolveShareComponent>();
  co_await Share(picture, shareFrom);
} catch (const std::exception& error) {
  Log::Error(error);
}

void Describe(Assembly& assembly) {
  assembly.Namespace("ObelModel.UIUtils")
      .Static("PopupError", &PopupError)
      .Static("Popup", &Popup, nullptr, nullptr)
      .Static("PopupTopHint", &PopupTopHint)
      .Static("Share", &Share)
      .Static("EvolveShare", &EvolveShare);
}

}  // namespace ObelModel::UIUtils
