#include "launch/update/update_screen.h"

#include <future>
#include <tuple>

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "engine/device/build_settings.h"
#include "engine/device/web_request.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "framework/app/app_version.h"
#include "framework/launch_state.h"
#include "launch/init.h"
#include "launch/launch_road.h"
#include "launch/update/ferrow_update_interface_imp.h"
#include "launch/update/program_check.h"
#include "launch/update/ui_ferow_popup.h"
#include "sdk/cloud/update/bridge/ferrow_function.h"
#include "sdk/cloud/update/manager/ferrow_factory.h"
#include "sdk/cloud/update/manager/ferrow_strings.h"
#include "sdk/cloud/update/sets/resource_sets.h"
#include "sdk/cloud/update/sets/set_proof.h"

namespace ObelModel {
namespace {

constexpr std::string_view mAppSourceFileName = "SourceVersionFile.txt";

Path VersionFile() { return Paths::PersistentData() / mAppSourceFileName; }

float Megabytes(uint64_t size) { return static_cast<float>(size) / 1024 / 1024; }

std::string SiteUrl() {
  return BuildSettings::Text(LaunchState::Get().IsPrePublishEnv ? "pre_release_update_url" : "update_url");
}

/// A site that has not sent a small file in the time that the update service allows for a stall.
class SlowSite : public HttpError {
  using HttpError::HttpError;
};

/// A small file below the update site, which may be a "file" URL, as for the update service.
Task<std::string> FetchSiteFileAsync(std::string site, std::string name) {
  constexpr std::string_view FileScheme = "file://";
  constexpr uint64_t Longest = Nimbex::PackRecord::LongestText;
  if (site.starts_with(FileScheme)) {
    const Path file = Path(site.substr(FileScheme.size())) / name;
    if (std::filesystem::file_size(file) > Longest) throw ContentError(Format("{0} is too long.", file.string()));
    co_return Files::ReadText(file);
  }
  if (!site.ends_with('/')) site += '/';
  const auto request = New<WebRequest>(HttpMethod::Get, site + name);
  const Task<> sent = request->Send();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  bool isSlow = false;
  while (!request->IsDone()) {
    isSlow = isSlow || std::chrono::steady_clock::now() > end;
    if (isSlow || request->DownloadedBytes() > Longest) request->Abort();
    co_await NextFrame();
  }
  co_await sent;
  if (isSlow) throw SlowSite(Format("{0}: nothing whole came in time", request->Url()));
  if (!request->ErrorText().empty()) throw HttpError(Format("{0}: {1}", request->Url(), request->ErrorText()));
  co_return request->Download->Text();
}

}  // namespace

void UpdateScreen::ReadVersions() {
  mCurAppVersion = Require(AppVersion::LocalVersion()).ToString();
  // Only the set in use has a version. A file that says otherwise is from before a failed trial, or was written by
  // hand, and is set right.
  mCurSourceVersion = Nimbex::ResourceSets::OfThisDevice().VersionInUse().value_or(mCurSourceVersion);
  if (!std::filesystem::exists(VersionFile())) return;
  Guarded([this] {
    if (Files::ReadText(VersionFile()) != mCurSourceVersion) RecordSourceVersion(mCurSourceVersion);
  });
}

void UpdateScreen::RecordSourceVersion(const std::string& version) {
  mCurSourceVersion = version;
  // The resources are installed, so the game can start. Without the record, the next start only updates once more.
  Guarded([&] { Files::Write(VersionFile(), version); });
}

void UpdateScreen::StartRun(Nimbex::UpdateInitType type, uint32_t channelId, bool needFirstExtract) {
  const auto provider = std::make_shared<FerrowUpdateInterfaceImp>();
  provider->mAppVersion = mCurAppVersion;
  provider->mSourceVersion = mCurSourceVersion;
  mgr = Nimbex::FerrowFactory().CreateFerrowMgr(Share(*this), provider);

  const std::string url = SiteUrl();
  mgr->InitUpdateMgr({.updateInitType = type, .gameUpdateUrl = url, .updateChannelId = channelId, .worldId = " "},
                     needFirstExtract, Nimbex::StringInitType::Chinese);
  StartService();
}

void UpdateScreen::StartService() {
  using enum Nimbex::SystemParameterKey;
  const std::tuple<Nimbex::SystemParameterKey, std::string_view, int64_t> floor[] = {
      {HttpCurlLowSpeedLimit, "slow_download_limit", 1 << 10}, {HttpCurlLowSpeedTime, "slow_download_seconds", 30}};
  for (const auto& [key, name, fallback] : floor) {
    mgr->DynamicAdjustFerrowSystemParameter(key, std::to_string(BuildSettings::Integer(name, fallback)));
  }
  _hasFailedToStart = !mgr->StartUpdateService();
}

void UpdateScreen::OnFrame() {
  if (!mgr) return;
  if (std::exchange(_hasFailedToStart, false)) {
    LaunchRoad::Fail("the update service", UbrelMobile::error_type_init,
                     Nimbex::FerrowErrorString().GetUpdateErrorString(UbrelMobile::error_type_init),
                     Bind(this, &UpdateScreen::StartService));
  }
  mgr->DriveUpdateService();
  if (exitUpdate) EndRun();
}

void UpdateScreen::Continue() {
  if (mgr) mgr->Continue();
}

void UpdateScreen::EndRun() {
  if (mgr) std::exchange(mgr, nullptr)->StopUpdateService();
}

void UpdateScreen::Offer(const NewVersionInfo& info, std::string_view question, Action<> onDeclined) {
  _offeredVersion = info.versionStr;
  _onInstallDeclined = info.isForce ? Action<>(&Application::Quit) : onDeclined;
  if (info.isForce) return Continue();
  UIFerowPopup::Popup("可选更新", Format(question, Megabytes(info.needDownloadSize)),
                      Bind(this, &UpdateScreen::Continue), std::move(onDeclined));
}

void UpdateScreen::ShowFill(uint64_t nowSize, uint64_t totalSize) {
  ProgressSliderComponent->SetFillAmount(totalSize == 0 ? 0 : static_cast<float>(nowSize) / totalSize);
}

void UpdateScreen::ShowPercentage(float percent) { ProgressTextComponent->SetText(Format("{0:F2}%", percent)); }

void UpdateScreen::ShowDownload(std::string_view notice, uint64_t nowSize, uint64_t totalSize) {
  if (totalSize == 0) return;
  NoticeComponent->SetText(Format(notice, mgr ? mgr->GetCurrentDownSpeed() >> 10 : 0, Megabytes(totalSize)));
  ShowPercentage(Percent(nowSize, totalSize));
}

float UpdateScreen::Percent(uint64_t nowSize, uint64_t totalSize) {
  return totalSize == 0 ? 0 : static_cast<float>(nowSize) * 100 / totalSize;
}

void UpdateScreen::OnUpdateMessageBoxInfo(const std::string& msg, Nimbex::MessageBoxType, bool isError,
                                          uint32_t errorCode) {
  if (!isError) return Continue();
  LaunchRoad::Fail("the update service", errorCode, msg, Bind(this, &UpdateScreen::Continue));
}

void UpdateScreen::OnNoticeInstallApk(const std::string& apkPath) {
  exitUpdate = true;
  HandToInstallerAsync(apkPath).Detach();
}

Task<> UpdateScreen::HandToInstallerAsync(std::string package) {
  NoticeComponent->SetText("正在校验安装包");
  try {
    const std::optional<Nimbex::VersionNumber> version = Nimbex::ParseVersion(_offeredVersion);
    if (!version) throw ContentError("The update service has offered no program.");
    const std::string site = SiteUrl();
    const std::string record = co_await FetchSiteFileAsync(site, Nimbex::PackRecord::ProgramRecordName(*version));
    const std::string signature = co_await FetchSiteFileAsync(site, Nimbex::PackRecord::ProgramSignatureName(*version));
    // A digest of a whole package would hold up the frames.
    std::future<void> check =
        std::async(std::launch::async, [package, record, signature, offered = _offeredVersion,
                                        key = Base64Decode(BuildSettings::Text("script_public_key"))] {
          ProgramCheck::Require(package, AsBytes(record), AsBytes(signature), key, offered);
        });
    while (check.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    check.get();
  } catch (const std::exception& error) {
    // The next offer downloads it again.
    std::error_code ignored;
    std::filesystem::remove(package, ignored);
    // A site without a record for the package, or with a broken one, has not vouched for it.
    const UbrelMobile::error_type type = dynamic_cast<const SlowSite*>(&error) ? UbrelMobile::error_type_net_timeout
                                                                               : UbrelMobile::error_type_can_not_sure;
    LaunchRoad::Fail("the program package", error, Nimbex::FerrowErrorString().GetUpdateErrorString(type));
    co_return;
  }
  _package = std::move(package);
  Install();
}

Task<> UpdateScreen::InstallAgainAsync() {
  co_await NextFrame();
  Install();
}

void UpdateScreen::Install() {
  if (!InstallApk(_package)) {
    return LaunchRoad::Fail(
        "the installer", "InstallApk", "it did not start",
        Nimbex::FerrowErrorString().GetUpdateErrorString(UbrelMobile::error_type_other_system_error));
  }
  NoticeComponent->SetText("新版本已交给系统安装，请按提示完成安装");
  UIFerowPopup::Popup("安装更新", "新版本已交给系统安装，安装完成后请重新打开游戏。\n是否再次打开安装？",
                      Bind(this, &UpdateScreen::InstallAgain), _onInstallDeclined);
}

bool UpdateScreen::InstallApk(const std::string& path) {
  const JavaObject activity = Java::CurrentActivity();
  if (!activity) return false;
  const int answer = Nimbex::FerrowFunction::InstallApk(path, activity);
  Console::Info(answer == 0 ? "installapk success" : Format("installapk failed: {0}", answer));
  return answer == 0;
}

void UpdateScreen::OnNoticeServerCfgInfo(const std::string& config) { Console::Info("ServerCfgInfo: " + config); }

void UpdateScreen::OnActionMsgArrive(const std::string& msg) { Console::Info("OnActionMsgArrive: " + msg); }

Task<bool> UpdateScreen::EndSetProof() {
  try {
    co_await Nimbex::SetProof::End();
    co_return true;
  } catch (const std::exception& error) {
    LaunchRoad::Fail("the resource sets", error);
    co_return false;
  }
}

Task<> UpdateScreen::StartGame() {
  if (!co_await EndSetProof()) co_return;
  Nimbex::ResourceSets::Set inUse;
  try {
    inUse = Nimbex::ResourceSets::OfThisDevice().StartGame().value_or(Nimbex::ResourceSets::Set());
  } catch (const std::exception& error) {
    LaunchRoad::Fail("the resource sets", error);
    co_return;
  }
  Content::UseInstalled(inUse.Folder, std::move(inUse.Files));
  const Ref<SceneObject> globalObj = SceneObject::Find("Global");
  if (!globalObj->GetBehaviour<Init>()) globalObj->AddBehaviour<Init>();
}

void UpdateScreen::Describe(TypeBuilder<UpdateScreen>& type) {
  type.Base<Behaviour>()
      .Field("NoticeComponent", &UpdateScreen::NoticeComponent)
      .Field("ProgressTextComponent", &UpdateScreen::ProgressTextComponent)
      .Field("ProgressSliderComponent", &UpdateScreen::ProgressSliderComponent)
      .Field("ExtractSourceTextComponent", &UpdateScreen::ExtractSourceTextComponent);
}

}  // namespace ObelModel
