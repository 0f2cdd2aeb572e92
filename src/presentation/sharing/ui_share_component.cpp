/*
 * Runs the window that shares a screenshot. Reveal decides which app buttons are visible, Spawn
 * shows the picture and stays pending until the window is hidden, and InitSubscription handles one
 * press after another until the reveal ends. Presses for the apps meet in Send, which hands the
 * screenshot file to the account SDK, while OnSave encodes the texture held by the window.
 * Successes go out through ReportSuccess with the shareFrom of the latest Spawn.
 */
#include "presentation/sharing/ui_share_component.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/device/gallery.h"
#include "framework/app/define.h"
#include "framework/async/timer_component.h"
#include "framework/game.h"
#include "framework/helpers/path_helper.h"
#include "framework/log.h"
#include "presentation/buttons/ui_button_helper.h"
#include "presentation/sharing/login_channel.h"
#include "presentation/ui_utils.h"
#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/modules/vesk_tools.h"

namespace ObelModel {
namespace {

using Nimbex::Vesk::VeskFriend;
using Nimbex::Vesk::VeskFriendReqInfo;

/// Milliseconds after a press in which further presses are not handled.
constexpr int64_t PauseAfterPress = 500;
constexpr const char* Album = "qpz";

// Describes one chat app. Each of the two constants below serves two buttons, one for a chat and
// one for a feed.
struct ChatApp {
  LoginVeskChannel Login;
  /// The account SDK's name for it, which on iOS also identifies the app.
  const char* Channel;
  // Looked up instead of Channel wherever the platform is not iOS.
  const char* AndroidPackage;
  const char* NotInstalledMessage;

  bool IsInstalled() const {
    return Nimbex::Vesk::VeskTools::IsAppInstalled(Define::Get().IsIOS ? Channel : AndroidPackage, "");
  }

  // A guest may get both apps, a player logged in through Talzo never Zuvi. Outside iOS a missing
  // app is still offered, and pressing its button leads to the message that it is not installed.
  bool IsOffered() const {
    const LoginVeskChannel login = LoginChannel::Channel();
    return (IsInstalled() || !Define::Get().IsIOS) && (login == Login || login == LoginVeskChannel::Default);
  }
};

constexpr ChatApp TalzoApp{LoginVeskChannel::Talzo, "Talzo", "com.morlava.qrib", "尚未安装塔聊"};
constexpr ChatApp ZuviApp{LoginVeskChannel::Zuvi, "Zuvi", "com.morlava.mobilezuvi", "尚未安装Zuvi"};

std::shared_ptr<VeskFriendReqInfo> ScreenshotRequest() {
  auto request = New<VeskFriendReqInfo>();
  request->Type = Nimbex::Vesk::Friend_REQ_IMG;
  request->ImagePath = PathHelper::Screenshot();
  return request;
}

/// Asks for the permission when that is still possible. The hints are not waited for.
bool MayWriteToGallery() {
  switch (Gallery::CheckWritePermission()) {
    case PermissionState::Granted: return true;
    // No request is made after a refusal; the hint sends the player to the settings instead.
    case PermissionState::Denied:
      UIUtils::PopupTopHint(Define::Get().IsIOS ? "为了保存您的截图，请您在隐私设置中打开相册权限。"
                                                : "为了保存您的截图，请您在系统设置中打开存储权限。")
          .Detach();
      return false;
    case PermissionState::ShouldAsk:
      UIUtils::PopupTopHint("为了保存您的截图，我们需要申请存储权限以访问您的相册").Detach();
      // Any answer but Denied lets the save go ahead.
      return Gallery::RequestWritePermission() != PermissionState::Denied;
  }
  // Each case above returns, so this is reached only by a value outside the three.
  throw ArgumentOutOfRangeError("The state of the gallery permission is unknown.");
}

/// The local date as "yy-MM-dd".
std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Clock::UtcNow());
  std::tm date{};
  localtime_r(&now, &date);
  // The year of std::tm counts from 1900 and its month from 0: for 5 March 2024 they are 124 and
  // 2, which gives "24-03-05".
  return Format("{0:D2}-{1:D2}-{2:D2}", date.tm_year % 100, date.tm_mon + 1, date.tm_mday);
}

}  // namespace

void UIShareComponent::Awake() {
  const ReferenceCollector& references = References();
  _back = references.GetComponent<ButtonEx>("Back");
  _talzo = references.GetComponent<ButtonEx>("Talzo");
  _zuvi = references.GetComponent<ButtonEx>("Zuvi");
  _feedwall = references.GetComponent<ButtonEx>("Feedwall");
  _save = references.GetComponent<ButtonEx>("Save");
  _zuvispace = references.GetComponent<ButtonEx>("Zuvispace");
  _screenshot = references.GetComponent<RawImage>("Screenshot");
}

Task<> UIShareComponent::Reveal(Value /*param*/) {
  // Asked anew at each reveal, because the login and the installed apps may have changed. The feed
  // button of an app follows its chat button.
  const bool offersTalzo = TalzoApp.IsOffered();
  const bool offersZuvi = ZuviApp.IsOffered();
  _talzo->Owner().SetActive(offersTalzo);
  _feedwall->Owner().SetActive(offersTalzo);
  _zuvi->Owner().SetActive(offersZuvi);
  _zuvispace->Owner().SetActive(offersZuvi);
  co_return;
}

Task<> UIShareComponent::Spawn(std::shared_ptr<Texture> screenshot, int shareFrom) try {
  // Without a picture both the texture to save and the one on display stay, so the two keep
  // matching.
  if (Ref<Texture>(screenshot)) {
    _rawTexture = screenshot;
    _screenshot->SetTexture(screenshot);
  }
  _shareFrom = shareFrom;
  co_await UIBaseComponent::Reveal(nullptr);

  // Each call has its own source. The lambda's copy completes the same task that is awaited below.
  const CompletionSource<> left;
  // Held in a named variable so that the registration lasts through the wait.
  const Subscription endsWithHide = HideToken().Register([left] { left.TrySetResult(); });
  // Ends the wait of an earlier Spawn that is still pending, and leaves this one's source for the
  // next call to cancel.
  std::exchange(_hideCTS, left).TrySetCancelled();
  co_await left.GetTask();
} catch (const std::exception& error) {
  Log::Error(error);
}

Task<> UIShareComponent::InitSubscription() try {
  // Taken once, so the loop stays tied to the reveal in which it began.
  const CancellationToken token = RevealToken();
  while (!token.IsCancelled()) {
    const Ref<ButtonEx> clicked =
        co_await UIButtonHelper::SelectButton(token, {_back, _talzo, _zuvi, _feedwall, _save, _zuvispace});
    if (clicked == _back) co_await OnBack();
    if (clicked == _talzo) OnTalzo();
    if (clicked == _zuvi) OnZuvi();
    if (clicked == _feedwall) OnFeedwall();
    if (clicked == _zuvispace) OnZuvispace();
    if (clicked == _save) co_await OnSave();
    // Going back, or a hide during another action, may have ended the reveal; the pause is then
    // skipped.
    if (token.IsCancelled()) break;
    // No button is awaited during the pause, so a quick second press does not send the picture
    // twice.
    co_await Require(Require(Game::Scene()).GetComponent<TimerComponent>()).WaitAsync(PauseAfterPress, token);
  }
} catch (const std::exception& error) {
  Log::Error(error);
}

void UIShareComponent::Send(Target target) const {
  // Talzo and Feedwall belong to one app, Zuvi and Zuvispace to the other. Save never comes here,
  // as OnSave does not use Send.
  const ChatApp& app = target == Target::Talzo || target == Target::Feedwall ? TalzoApp : ZuviApp;
  // Tested again at the press: outside iOS the button is there without the app, and on iOS the app
  // may have been removed since the reveal.
  if (!app.IsInstalled()) return Game::EventSystem().Run(EventIdType::OnShareFailed, app.NotInstalledMessage);
  if (target == Target::Feedwall || target == Target::Zuvispace) {
    ShareImage(app.Channel);
  } else {
    VeskFriend::SendMessage(ScreenshotRequest(), app.Channel);
  }
  ReportSuccess(target);
}

void UIShareComponent::ShareImage(const std::string& channel) { VeskFriend::Share(ScreenshotRequest(), channel); }

Task<> UIShareComponent::OnSave() try {
  // The order matters: the permission comes last, so a player with no picture, or with a save
  // still running, sees neither hint nor request.
  if (!Ref<Texture>(_rawTexture) || Gallery::IsBusy() || !MayWriteToGallery()) co_return;
  // Returns before the outcome is known; OnSaved receives it. The file is named after the day,
  // such as "24-03-05.png".
  Gallery::SaveImage(_rawTexture->EncodePng(), Album, Today() + ".png", Bind(this, &UIShareComponent::OnSaved));
} catch (const std::exception& error) {
  Log::Error(error);
}

// Success is reported here and not in OnSave, because only the gallery's answer tells whether the
// picture was stored.
void UIShareComponent::OnSaved(bool success, const std::string& path) {
  if (success) ReportSuccess(Target::Save);
  Log::Debug("[Capture] save photo success? {0}, path = {1}", success, path);
}

void UIShareComponent::ReportSuccess(Target target) const {
  // The target travels as its number, from Save = 1 to Zuvispace = 5, so reordering the enum would
  // change what the handlers receive.
  Game::EventSystem().Run(EventIdType::OnShareSuccess, _shareFrom, static_cast<int>(target));
}

void UIShareComponent::Describe(TypeBuilder<UIShareComponent>& type) {
  type.Base<UIBaseComponent>().Method("Spawn", &UIShareComponent::Spawn);
}

}  // namespace ObelModel
