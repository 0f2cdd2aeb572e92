#pragma once

#include <future>
#include <map>

#include "sdk/cloud/update/bridge/version_mgr.h"
#include "sdk/cloud/update/manager/ferrow_configuration.h"
#include "sdk/cloud/update/manager/ferrow_speed_counter.h"
#include "sdk/cloud/update/manager/ferrow_strings.h"

namespace Nimbex {

/// The update manager. It owns one native version manager at a time, passes its progress on at once, and keeps its
/// other results until the poll has returned, so that the client may answer them on the spot. A set of resources
/// that the native service has installed counts only once `ResourceSets` has checked and taken it, on a thread of
/// its own; a set that it refuses ends the run with its error.
class FerrowMgrImp final : public FerrowMgrInterface, public UbrelMobile::UbrelMobileVersionCallBackInterface {
 public:
  void SetCallBack(std::shared_ptr<FerrowCallBackInterface> callback) { mCallBack = std::move(callback); }
  void SetDateMgr(std::shared_ptr<FerrowDateInterface> dateMgr) { mDateMgr = std::move(dateMgr); }
  UpdateType GetCurrentUpdteType() const { return mCurrentUpdateType; }

  bool InitUpdateMgr(const UpdateInitInfo& updateInfo, bool needFirstExtract, StringInitType strType) override;
  bool UninitUpdateMgr() override { return true; }
  bool StartUpdateService() override;
  bool Continue() override;
  bool StopUpdateService() override;
  void DriveUpdateService() override;
  uint32_t GetCurrentDownSpeed() override { return speedCounter.GetSpeed(); }
  void SetNeedFirstExtract(bool needFirstExtract) override { mNeedFirstExtract = needFirstExtract; }
  bool GetSubpatchNewVersion(uint32_t subid, const std::string& version, uint64_t& filesize) override;
  void SetIOSBGDownloadAttribute(bool bEnableCellularAccess, bool bEnableResumeData, uint32_t nSessionTimeout,
                                 uint32_t nRetry) override;
  void DynamicAdjustFerrowSystemParameter(SystemParameterKey key, const std::string& value) override;
  bool GetProgressDetail(uint32_t& curStage, uint32_t& file_info, uint64_t& totalSize, uint64_t& nowSize) override;

  uint8_t OnGetNewVersionInfo(const UbrelMobile::VERSIONINFO& newVersionInfo, const std::string& fileInfo) override;
  void OnProgress(VERSIONSTAGE curVersionStage, uint64_t totalSize, uint64_t nowSize) override;
  void OnProgressDetail(VERSIONSTAGE curVersionStage, int32_t file_info, uint64_t totalSize, uint64_t nowSize) override;
  void OnError(VERSIONSTAGE curVersionStage, uint32_t errorCode) override;
  void OnSuccess() override;
  void SaveConfig(uint32_t, const void*) override {}
  uint8_t OnNoticeInstallApk(const std::string& path) override;
  uint8_t OnActionMsg(const std::string& msg) override;
  void OnFerrowIOSBGDownloadDone() override {}

 private:
  /// The results of one run that wait for delivery.
  struct UpdateVariables {
    uint32_t uErr = 0;
    bool bGetVersion = false;
    bool bSuccess = false;
    bool bNoticeInstall = false;
    std::string ApkPath;
    NewVersionInfo newVerInfo;
    /// The version that this run was offered, if any.
    std::optional<std::string> mNewVersionStr;
  };

  FerrowConfiguration Configuration() const;
  bool StartProgramUpdate() { return Start(UpdateType_Program, Configuration().ProgramUpdate()); }
  bool StartSourceUpdate() { return Start(UpdateType_Source, Configuration().SourceUpdate()); }
  bool Start(UpdateType type, const FerrowConfiguration::Text& config);
  /// Starts a program or resource run of the manager's own accord. A failure becomes the run's error.
  void StartFollowUp(UpdateType type);
  /// Replaces the run before with a native manager that has not begun.
  bool InitUpdateParam(const FerrowConfiguration::Text& config);
  void ReleaseRun();

  void PollRun();
  /// Checks and takes the set that the native service has just installed, then runs `onTaken` with its version.
  void TakeInstalledSet(std::optional<std::string> offered, std::function<void(const std::string&)> onTaken);
  /// False while the check of a set runs.
  bool FinishSetCheck();
  void ReportError();
  /// Without a `detail`, the client gets the stage's text.
  void ReportProgress(VERSIONSTAGE stage, uint64_t totalSize, uint64_t nowSize, std::optional<int32_t> detail);
  FerrowCallBackInterface& Client() const { return Engine::Require(mCallBack); }

  std::shared_ptr<FerrowCallBackInterface> mCallBack;
  std::shared_ptr<FerrowDateInterface> mDateMgr;
  UpdateInitInfo mUpdateInitInfo;
  bool mNeedFirstExtract = false;
  std::string funcInfoJson = "{}";
  std::unique_ptr<IFerrowInfoStringInterface> mUpdateInfoString;
  std::unique_ptr<IFerrowErrorStringInterface> mUpdateErrorString;

  UpdateType mCurrentUpdateType = UpdateType_Program;
  std::optional<UbrelMobile::UbrelMobileVersion> mVersionFactroy;
  /// What the client has adjusted. Each native manager is given it before it starts, so that it holds for the first
  /// transfer of a run and for a retry as well.
  std::map<SystemParameterKey, std::string> mSystemParameters;
  /// Owned by the factory.
  UbrelMobile::UbrelMobileVersionMgrInterface* mVersionMgr = nullptr;
  std::shared_ptr<UpdateVariables> updateVariables = std::make_shared<UpdateVariables>();
  bool mWaitMessageBox = false;
  bool mWaitNewVersion = false;
  /// From a stop until the next start, native callbacks are ignored.
  bool mShouldStop = false;
  struct SetCheck {
    std::string Version;
    /// 0 when the set has been taken.
    uint32_t Error = 0;
    std::string Reason;
  };
  std::future<SetCheck> mSetCheck;
  std::function<void(const std::string&)> mOnSetTaken;

  UbrelMobile::UbrelMobileErrorCodeCheck mErrorCheck;
  FerrowSpeedCounter speedCounter;
  /// The stage that the speed counter belongs to.
  VERSIONSTAGE mCurVersionStage{};
};

}  // namespace Nimbex
