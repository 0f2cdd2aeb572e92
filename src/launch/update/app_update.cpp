/*
 * Runs the first screen: it opens the launch for the resource sets, starts the cloud SDK and then
 * either checks for a newer program or goes straight into the game. The update service answers
 * through the `OnNotice` and progress methods, and a current program leads to
 * `HandOverToResources`, which puts `SourceUpdate` on the same object. A hidden tap code switches
 * between release and pre-release, remembered by a marker file that the next start looks for.
 */
#include "launch/update/app_update.h"

#include "engine/core/console.h"
#include "engine/device/build_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "framework/app/app_config.h"
#include "framework/app/define.h"
#include "launch/launch_road.h"
#include "launch/update/source_update.h"
#include "launch/update/ui_ferow_popup.h"
#include "sdk/cloud/core/inimbex.h"
#include "sdk/cloud/core/nimbex_core.h"
#include "sdk/cloud/update/sets/resource_sets.h"
#include "sdk/cloud/update/sets/set_proof.h"

namespace ObelModel {
namespace {

Path MarkerFile() { return Paths::PersistentData() / BuildSettings::Text("pre_release_marker"); }

// Compares digit by digit, so tap 7 matches the character '7'. The lengths must agree too: a
// correct beginning or an extra tap does not match.
bool IsAccessCode(const std::vector<int>& taps) {
  const auto matches = [](int tap, char digit) { return tap == digit - '0'; };
  return std::ranges::equal(taps, BuildSettings::Text("pre_release_code"), matches);
}

}  // namespace

void AppUpdate::OnCreated() {
  const Define& define = Define::Get();
  if ((define.IsEditorMode || define.IsDevelopmentBuild) && InGameDebugObject) InGameDebugObject->SetActive(true);

  try {
    // A true result means that the earlier trial has failed. That is only worth a warning, and the
    // start goes on; an exception ends it.
    if (Nimbex::ResourceSets::OfThisDevice().BeginLaunch()) Console::Warning("The resources on trial have failed.");
  } catch (const std::exception& error) {
    return LaunchRoad::Fail("the resource sets", error);
  }
  Nimbex::SetProof::Begin();

  // The failure has already been reported on the launch road, so nothing is added here.
  if (!StartCloudSdk()) return;
  initDisributionID();
  ReadVersions();

  if (Device::IsPhone() && AppConfigHelper::Ferrow()) {
    // The environment has to be settled before the update run starts, because it decides which
    // update host is used.
    CheckPrePublishEnv();
    DoStartAppUpdate();
  } else {
    // Without an update run nothing looks for the marker file, and the environment is simply
    // pre-release.
    LaunchState::Get().IsPrePublishEnv = true;
    Owner().FindChild("UpdateUIRoot")->SetActive(false);
    StartGame().Detach();
  }
}

bool AppUpdate::StartCloudSdk() {
  if (const int code = Nimbex::NimbexCore::Instance().Initialize(); code != 0) {
    LaunchRoad::Fail("the cloud core", std::to_string(code), "it did not start");
    return false;
  }
  std::optional<Nimbex::InitializeInfo> info;
  try {
    // Reading the settings can throw `ContentError`, hence the optional that is filled inside the
    // `try`.
    info.emplace(BuildSettings::Integer("game_id"), BuildSettings::Text("game_key"));
  } catch (const ContentError& error) {
    LaunchRoad::Fail("the settings", error);
    return false;
  }
  const Nimbex::Result result = Nimbex::INimbex::Instance().Initialize(info);
  if (!result.IsSuccess()) {
    LaunchRoad::Fail("the cloud core", std::to_string(static_cast<int32_t>(result.ErrorCode)),
                     "it refused the game id or key: " + result.ToString());
  }
  return result.IsSuccess();
}

// On other platforms the id keeps its initial 0.
void AppUpdate::initDisributionID() {
  if (Device::CurrentPlatform() == Platform::Android) distributionID = AppConfigHelper::AndroidFerrowID();
  if (Device::CurrentPlatform() == Platform::IOS) distributionID = AppConfigHelper::IOSFerrowID();
}

// Channels below `Release` are pre-release with or without the marker; the file decides only from
// `Release` upwards.
void AppUpdate::CheckPrePublishEnv() {
  LaunchState::Get().IsPrePublishEnv =
      AppConfigHelper::AppChannel() < AppConfig::Channel::Release || std::filesystem::is_regular_file(MarkerFile());
}

void AppUpdate::OnNoticeNewVersionInfo(const NewVersionInfo& info) {
  LaunchState::Get().IsAuditVersion = info.isAuditVersion;
  if (info.isCurrentNewest) {
    NoticeComponent->SetText("当前apk已最新版本，不需要更新，检查资源更新......");
    HandOverToResources();
  } else if (info.updateType == Nimbex::UpdateType_Program) {
    Offer(info, "检测到新的版本，apk大小：{0:0.0}M，是否下载更新？", Bind(this, &AppUpdate::HandOverToResources));
  }
}

// The new behaviour takes over the same text and slider components, so the player sees one
// continuous screen.
void AppUpdate::HandOverToResources() {
  exitUpdate = true;
  const Ref<SourceUpdate> next = Owner().AddBehaviour<SourceUpdate>();
  next->NoticeComponent = NoticeComponent;
  next->ProgressSliderComponent = ProgressSliderComponent;
  next->ProgressTextComponent = ProgressTextComponent;
  next->ExtractSourceTextComponent = ExtractSourceTextComponent;
}

void AppUpdate::OnUpdateProgressInfo(VERSIONSTAGE, const std::string&, uint64_t nowSize, uint64_t totalSize,
                                     bool isDownloading) {
  // Outside a download the bar is shown full and the text stays as it was.
  if (!isDownloading) return ProgressSliderComponent->SetFillAmount(1);
  ShowFill(nowSize, totalSize);
  ShowDownload("正在下载安装包,安装包大小{1:F1}M，下载速度{0}KB/s", nowSize, totalSize);
}

void AppUpdate::OnNoticeFirstExtractSuccess() { Console::Info("OnNoticeFirstExtractSuccess"); }

// Taps add up and are tested after each one. Only `SwitchEnvironment` clears them, so declining
// the popup keeps the list.
void AppUpdate::OnClickPrePublichEnvPassword(int index) {
  ppPassword.push_back(index);
  if (!IsAccessCode(ppPassword)) return;
  UIFerowPopup::Popup(
      "", IsPrePublishEnv() ? "是否进入正式发布版本,退出游戏后重新进入" : "是否启用预发布版本,退出游戏后重新进入",
      Bind(this, &AppUpdate::SwitchEnvironment), nullptr);
}

// The choice is stored before quitting, as the environment is worked out when the program starts.
void AppUpdate::SwitchEnvironment() {
  ppPassword.clear();
  if (IsPrePublishEnv()) {
    LeveaPrePublishEnv();
  } else {
    EnterPrePublishEnv();
  }
  Application::Quit();
}

void AppUpdate::EnterPrePublishEnv() {
  // The content does not matter: only the file's existence is tested.
  Files::Write(MarkerFile(), "empty");
  LaunchState::Get().IsPrePublishEnv = true;
}

void AppUpdate::LeveaPrePublishEnv() {
  if (std::filesystem::is_regular_file(MarkerFile())) std::filesystem::remove(MarkerFile());
  LaunchState::Get().IsPrePublishEnv = false;
}

void AppUpdate::Describe(TypeBuilder<AppUpdate>& type) {
  type.Base<UpdateScreen>()
      .Field("InGameDebugObject", &AppUpdate::InGameDebugObject)
      .StaticProperty("IsPrePublishEnv", &IsPrePublishEnv)
      .StaticProperty("IsAuditVersion", &IsAuditVersion)
      .Method("OnClickPrePublichEnvPassword", &AppUpdate::OnClickPrePublichEnvPassword);
}

}  // namespace ObelModel
