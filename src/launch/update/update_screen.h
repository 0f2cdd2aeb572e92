#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/model.h"
#include "sdk/cloud/update/manager/ferrow_interfaces.h"

namespace ObelModel {

using Nimbex::NewVersionInfo;
using Nimbex::VERSIONSTAGE;

/// What the program-update and resource-update screens share: one update run that is driven every frame, the offer,
/// the errors, the download figures and the file that records the version of the resources.
class UpdateScreen : public Behaviour, public Nimbex::FerrowCallBackInterface {
 public:
  Ref<Label> NoticeComponent;
  Ref<Label> ProgressTextComponent;
  /// The filled part of the bar; its parent is the whole bar.
  Ref<Image> ProgressSliderComponent;
  /// The line of tips.
  Ref<Label> ExtractSourceTextComponent;

  /// Hands a package to the system's installer and logs its answer.
  static bool InstallApk(const std::string& path);

  void OnUpdateMessageBoxInfo(const std::string& msg, Nimbex::MessageBoxType msgBoxType, bool isError,
                              uint32_t errorCode) override;
  /// Ends the run, and hands the package to the installer once its signed record has been checked. A package that
  /// fails the check is removed and fails the launch. Once the installer has it, the notice says so and the dialog
  /// offers to open the installer again, or, for a package that the player might have declined, to go on without it.
  void OnNoticeInstallApk(const std::string& apkPath) override;
  void OnNoticeChangeSourceVersion(const std::string& newVersionStr) override { RecordSourceVersion(newVersionStr); }
  void OnNoticeServerCfgInfo(const std::string& config) override;
  void OnActionMsgArrive(const std::string& msg) override;

  static void Describe(TypeBuilder<UpdateScreen>& type);

 protected:
  void OnFrame() override;
  void OnDestroyed() override { EndRun(); }

  /// Reads the version of the program, and that of the set of resources in use, when there is one.
  void ReadVersions();
  void RecordSourceVersion(const std::string& version);
  void StartRun(Nimbex::UpdateInitType type, uint32_t channelId, bool needFirstExtract);

  /// Goes on with a forced update, and asks about an optional one with `question`, whose {0} is the size in megabytes.
  /// `onDeclined` also serves when the player turns down the installer later.
  void Offer(const NewVersionInfo& info, std::string_view question, Action<> onDeclined);
  void ShowFill(uint64_t nowSize, uint64_t totalSize);
  void ShowPercentage(float percent);
  /// In `notice`, {0} is the speed in kilobytes a second and {1} the size in megabytes.
  void ShowDownload(std::string_view notice, uint64_t nowSize, uint64_t totalSize);
  /// 0 when the total is 0.
  static float Percent(uint64_t nowSize, uint64_t totalSize);

  /// Once the pass over the sets' bytes has ended, takes the checked set of resources into use and adds `Init` to the
  /// object "Global", unless it is there. Until then, the update screens read the packed content alone, so that no
  /// pack can keep the next from being found. A state that cannot be written is a failure of the launch road.
  static Task<> StartGame();
  /// Awaits the end of the pass over the sets' bytes. False once a state that cannot be written has failed the road.
  static Task<bool> EndSetProof();

  std::string mCurAppVersion;
  std::string mCurSourceVersion = "0.0.0.0";
  /// Ends the run after the next drive.
  bool exitUpdate = false;

 private:
  /// Sets the floor of the transfers first, from the settings "slow_download_limit" (bytes a second, 1 KiB by
  /// default) and "slow_download_seconds" (30 by default): a transfer that averages less over that window has timed
  /// out, since a site that sends a byte now and then never stalls.
  void StartService();
  void Continue();
  void EndRun();
  Task<> HandToInstallerAsync(std::string package);
  void Install();
  /// A dialog that a button opens would be hidden again at once, so the installer is asked on the next frame.
  void InstallAgain() { InstallAgainAsync().Detach(); }
  Task<> InstallAgainAsync();

  /// Null before and after the run. It holds this screen in turn.
  std::shared_ptr<Nimbex::FerrowMgrInterface> mgr;
  /// The dialog for it waits for the next frame, because one that a retry opened would be hidden again at once.
  bool _hasFailedToStart = false;
  /// The version of the last offer, which the record of a program package must give.
  std::string _offeredVersion;
  /// What the player's "no" to the installer does: quit for a forced update.
  Action<> _onInstallDeclined;
  /// The package that the installer has been given.
  std::string _package;
};

}  // namespace ObelModel
