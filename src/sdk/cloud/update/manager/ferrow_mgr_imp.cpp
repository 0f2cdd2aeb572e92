#include "sdk/cloud/update/manager/ferrow_mgr_imp.h"

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "sdk/cloud/update/bridge/ascii.h"
#include "sdk/cloud/update/sets/resource_sets.h"

namespace Nimbex {
namespace {

using namespace UbrelMobile;
using Engine::Require;

/// Where below its folder for resources the native service leaves the set that it has installed last.
constexpr std::string_view InstalledSet = "resources/current";

/// For a start that failed without a native error.
constexpr uint32_t CannotStart =
    MakeErrorCode(error_type_inside_module_error, 1, first_module_version, second_module_ferrow_init);

}  // namespace

bool FerrowMgrImp::InitUpdateMgr(const UpdateInitInfo& updateInfo, bool needFirstExtract, StringInitType strType) {
  if (strType == StringInitType::Chinese) {
    mUpdateInfoString = std::make_unique<FerrowInfoString>();
    mUpdateErrorString = std::make_unique<FerrowErrorString>();
  } else {
    mUpdateInfoString = std::make_unique<FerrowInfoStringEnglish>();
    mUpdateErrorString = std::make_unique<FerrowErrorStringEnglish>();
  }
  mUpdateInitInfo = updateInfo;
  mNeedFirstExtract = needFirstExtract;

  if (updateInfo.ferrowType == FerrowImpType::CustomizeFerrow_JORVFS && !updateInfo.funDic.empty()) {
    funcInfoJson = FunctionTableText(updateInfo.funDic);
  }
  return true;
}

bool FerrowMgrImp::StartUpdateService() {
  mShouldStop = false;
  if (!mCallBack || !mDateMgr) return false;

  const FerrowConfiguration config = Configuration();
  switch (mUpdateInitInfo.updateInitType) {
    case UpdateInitType_OnlyProgram:
    case UpdateInitType_Normal: return StartProgramUpdate();
    case UpdateInitType_OnlySource: {
      if (!mUpdateInitInfo.wrenqUpdateInfo.useFerrowWrenq) return StartSourceUpdate();
      const auto text = config.WrenqSourceUpdate();
      return text && Start(UpdateType_Source, text);
    }
    case UpdateInitType_SourceCheckAndSync:
      return Start(UpdateType_SourceCheckAndSync, config.FilelistCheck(Filelist_Check_Type_Normal));
    case UpdateInitType_SourceCheckAndSync_Optimize_Full:
      return Start(UpdateType_SourceCheckAndSync_Optimize_Full, config.FilelistCheck(Filelist_Check_Type_Full));
    case UpdateInitType_SourceCheckAndSync_Optimize_Full_Scatter:
      return Start(UpdateType_SourceCheckAndSync_Optimize_Full, config.FilelistCheck(Filelist_Check_Type_Scatter));
    case UpdateInitType_SourceCheckAndSync_Optimize_Part:
      return Start(UpdateType_SourceCheckAndSync_Optimize_Part, config.FilelistCheck(Filelist_Check_Type_Part));
    case UpdateInitType_Only_FirstExtract_All:
      return Start(UpdateType_Only_FirstExtract_All, config.FirstExtract(m_type_extract_all));
    case UpdateInitType_Only_FirstExtract_Part:
      return Start(UpdateType_Only_FirstExtract_Part, config.FirstExtract(m_type_extract_part_resource));
    case UpdateInitType_Only_FirstExtract_Fix:
      return Start(UpdateType_Only_FirstExtract_Fix, config.FirstExtract(m_type_extract_fixToAll));
  }
  return false;
}

bool FerrowMgrImp::GetSubpatchNewVersion(uint32_t subid, const std::string& version, uint64_t& filesize) {
  return InitUpdateParam(Configuration().SubpatchQuery()) &&
         mVersionMgr->MgrGetSubpatchNewVesion(subid, version, filesize);
}

FerrowConfiguration FerrowMgrImp::Configuration() const {
  return {mUpdateInitInfo, Require(mDateMgr), mNeedFirstExtract, funcInfoJson};
}

bool FerrowMgrImp::Start(UpdateType type, const FerrowConfiguration::Text& config) {
  if (!InitUpdateParam(config) || !mVersionMgr->MgrCheckAppUpdate()) return false;
  mCurrentUpdateType = type;
  return true;
}

void FerrowMgrImp::StartFollowUp(UpdateType type) {
  if (type == UpdateType_Source ? StartSourceUpdate() : StartProgramUpdate()) return;
  uint32_t code = mVersionFactroy ? mVersionFactroy->GetLastErr() : 0;
  if (mVersionMgr) code = mVersionMgr->MgrGetVersionMgrLastError();
  updateVariables->uErr = code != 0 ? code : CannotStart;
  mCurrentUpdateType = type;  // The retry is for the run that failed.
}

bool FerrowMgrImp::InitUpdateParam(const FerrowConfiguration::Text& config) {
  ReleaseRun();
  updateVariables = std::make_shared<UpdateVariables>();
  if (!config) return false;
  // The factory is this manager's own, so it needs no share in the manager.
  const std::shared_ptr<UbrelMobileVersionCallBackInterface> receiver(std::shared_ptr<void>(), this);
  mVersionMgr = mVersionFactroy.emplace().CreateVersionMgr(receiver, *config);
  if (!mVersionMgr) return false;
  for (const auto& [key, value] : mSystemParameters) {
    mVersionMgr->MgrDynamicAdjustFerrowSystemParameter(static_cast<int32_t>(key), ToAscii(value));
  }
  return true;
}

void FerrowMgrImp::ReleaseRun() {
  mVersionMgr = nullptr;
  mVersionFactroy.reset();
  mWaitNewVersion = false;
}

bool FerrowMgrImp::Continue() {
  if (std::exchange(mWaitNewVersion, false) && mVersionMgr) mVersionMgr->MgrSetNextStage(true);
  const bool canRetry = mCurrentUpdateType == UpdateType_Source || mCurrentUpdateType == UpdateType_Program;
  if (std::exchange(mWaitMessageBox, false) && canRetry) StartFollowUp(mCurrentUpdateType);
  return true;
}

bool FerrowMgrImp::StopUpdateService() {
  if (mSetCheck.valid()) mSetCheck.wait();
  mSetCheck = {};
  if (mVersionMgr) {
    mShouldStop = true;
    mVersionMgr->MgrCancelUpdate();
    if (mWaitNewVersion) mVersionMgr->MgrSetNextStage(false);
    mWaitMessageBox = false;
    mVersionMgr->MgrPoll();
    ReleaseRun();
  }
  speedCounter.StopSpeedCounter();
  return true;
}

void FerrowMgrImp::DriveUpdateService() {
  speedCounter.SpeedCounter();
  if (mWaitNewVersion || mWaitMessageBox || !FinishSetCheck()) return;
  if (mVersionMgr && updateVariables->uErr == 0) PollRun();
  if (updateVariables->uErr != 0) ReportError();
}

void FerrowMgrImp::PollRun() {
  // From inside a notice the client may stop this run or start another.
  const std::shared_ptr<UpdateVariables> run = updateVariables;
  mVersionMgr->MgrPoll();
  // What the run has said after a set was installed waits until that set has been taken.
  if (mSetCheck.valid()) return;

  if (std::exchange(run->bGetVersion, false)) {
    // A set that failed its trial would only fail again, so the one in use stays the newest.
    const bool hasFailed = mCurrentUpdateType == UpdateType_Source && run->mNewVersionStr &&
                           ResourceSets::OfThisDevice().HasFailed(*run->mNewVersionStr);
    if (hasFailed) {
      mVersionMgr->MgrSetNextStage(false);
      run->newVerInfo.isCurrentNewest = true;
      run->mNewVersionStr.reset();
    }
    mWaitNewVersion = !hasFailed;
    Client().OnNoticeNewVersionInfo(run->newVerInfo);
    if (hasFailed) return;
  }

  const bool hasSucceeded = std::exchange(run->bSuccess, false) && run->uErr == 0;
  const bool leadsToResources =
      mCurrentUpdateType == UpdateType_Program && mUpdateInitInfo.updateInitType == UpdateInitType_Normal;
  if (hasSucceeded && leadsToResources) return StartFollowUp(UpdateType_Source);
  if (hasSucceeded && mCurrentUpdateType == UpdateType_Source && run->mNewVersionStr) {
    return TakeInstalledSet(run->mNewVersionStr, [this, run](const std::string& version) {
      Client().OnNoticeChangeSourceVersion(version);
      Client().OnNoticeUpdateSuccess();
      if (run == updateVariables) ReleaseRun();
    });
  }
  if (hasSucceeded) Client().OnNoticeUpdateSuccess();
  if (std::exchange(run->bNoticeInstall, false)) Client().OnNoticeInstallApk(run->ApkPath);
  if (hasSucceeded && run == updateVariables) ReleaseRun();
}

void FerrowMgrImp::TakeInstalledSet(std::optional<std::string> offered,
                                    std::function<void(const std::string&)> onTaken) {
  mOnSetTaken = std::move(onTaken);
  mSetCheck = std::async(std::launch::async, [sets = ResourceSets::OfThisDevice(), offered = std::move(offered),
                                              installed = Engine::Path(Require(mDateMgr).GetUpdateSourceSavePath()) /
                                                          InstalledSet]() mutable {
    try {
      return SetCheck{.Version = sets.Adopt(installed, offered)};
    } catch (const ResourceSets::Refusal& refusal) {
      return SetCheck{.Error = refusal.Code, .Reason = refusal.what()};
    }
  });
}

bool FerrowMgrImp::FinishSetCheck() {
  if (!mSetCheck.valid()) return true;
  if (mSetCheck.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  const SetCheck outcome = mSetCheck.get();
  if (outcome.Error == 0) {
    std::exchange(mOnSetTaken, nullptr)(outcome.Version);
  } else {
    Engine::Console::Error(Engine::Format("The resources are refused ({0}): {1}", outcome.Error, outcome.Reason));
    ReleaseRun();
    updateVariables->uErr = outcome.Error;
  }
  return !mSetCheck.valid();
}

void FerrowMgrImp::ReportError() {
  const uint32_t code = std::exchange(updateVariables->uErr, 0);
  ReleaseRun();
  mWaitMessageBox = true;
  const error_type type = mErrorCheck.CheckUbrelErrorCode(static_cast<int32_t>(code)).m_nErrorType;
  Client().OnUpdateMessageBoxInfo(Require(mUpdateErrorString).GetUpdateErrorString(type), MessageBoxType_Retry, true,
                                  code);
}

void FerrowMgrImp::SetIOSBGDownloadAttribute(bool bEnableCellularAccess, bool bEnableResumeData,
                                             uint32_t nSessionTimeout, uint32_t nRetry) {
  if (!mVersionMgr) return;
  mVersionMgr->MgrSetIOSBGDownloadAttribute(bEnableCellularAccess, bEnableResumeData, nSessionTimeout, nRetry);
}

void FerrowMgrImp::DynamicAdjustFerrowSystemParameter(SystemParameterKey key, const std::string& value) {
  mSystemParameters[key] = value;
  if (mVersionMgr) mVersionMgr->MgrDynamicAdjustFerrowSystemParameter(static_cast<int32_t>(key), ToAscii(value));
}

bool FerrowMgrImp::GetProgressDetail(uint32_t& curStage, uint32_t& file_info, uint64_t& totalSize, uint64_t& nowSize) {
  return mVersionMgr && mVersionMgr->MgrGetProgressDetail(curStage, file_info, totalSize, nowSize);
}

uint8_t FerrowMgrImp::OnGetNewVersionInfo(const VERSIONINFO& newVersionInfo, const std::string& fileInfo) {
  if (mShouldStop) return 1;
  const auto& [program, data] = newVersionInfo.newAppVersion;
  NewVersionInfo& answer = updateVariables->newVerInfo;
  answer = {.versionStr = Engine::Format("{0}.{1}.{2}.{3}", program.MajorVersion_Number, program.MinorVersion_Number,
                                         program.Revision_Number, data.DataVersion),
            .needDownloadSize = newVersionInfo.needDownloadSize,
            .isForce = newVersionInfo.isForcedUpdating != 0,
            .updateType = mCurrentUpdateType,
            .userDefineStr = answer.userDefineStr,
            .isCurrentNewest = newVersionInfo.isNeedUpdating == 0,
            .isAuditVersion = newVersionInfo.isAuditVersion != 0,
            .isGrayVersion = newVersionInfo.isGrayVersion != 0,
            .isNormalVersion = newVersionInfo.isNormalVersion != 0,
            .canGrayUpdate = newVersionInfo.canGrayUpdate != 0,
            .fileInfoStr = fileInfo};
  if (!answer.isCurrentNewest) updateVariables->mNewVersionStr = answer.versionStr;
  updateVariables->bGetVersion = true;
  return 1;
}

void FerrowMgrImp::OnProgress(VERSIONSTAGE curVersionStage, uint64_t totalSize, uint64_t nowSize) {
  ReportProgress(curVersionStage, totalSize, nowSize, std::nullopt);
}

void FerrowMgrImp::OnProgressDetail(VERSIONSTAGE curVersionStage, int32_t file_info, uint64_t totalSize,
                                    uint64_t nowSize) {
  ReportProgress(curVersionStage, totalSize, nowSize, file_info);
}

void FerrowMgrImp::ReportProgress(VERSIONSTAGE stage, uint64_t totalSize, uint64_t nowSize,
                                  std::optional<int32_t> detail) {
  if (mShouldStop) return;
  const bool isNewStage = stage != mCurVersionStage;
  if (isNewStage) speedCounter.StopSpeedCounter();

  bool isDownloading = false;
  std::string text = Require(mUpdateInfoString).GetUpdateInfoString(stage, mCurrentUpdateType, isDownloading);
  if (totalSize != 0 && nowSize <= totalSize) {
    mCurVersionStage = stage;
    if (isDownloading) {
      text += " " + GetDownSizeShowString(totalSize, nowSize);
      speedCounter.SetSize(static_cast<uint32_t>(nowSize));
      if (isNewStage) speedCounter.StartSpeedCounter();
    }
  }
  Client().OnUpdateProgressInfo(stage, detail ? std::to_string(*detail) : text, nowSize, totalSize, isDownloading);
}

void FerrowMgrImp::OnError(VERSIONSTAGE, uint32_t errorCode) {
  if (!mShouldStop) updateVariables->uErr = errorCode;
}

void FerrowMgrImp::OnSuccess() {
  if (!mShouldStop) updateVariables->bSuccess = true;
}

uint8_t FerrowMgrImp::OnNoticeInstallApk(const std::string& path) {
  if (mShouldStop) return 1;
  updateVariables->bNoticeInstall = true;
  updateVariables->ApkPath = path;
  return 1;
}

uint8_t FerrowMgrImp::OnActionMsg(const std::string& msg) {
  if (mShouldStop) return 1;
  if (msg == R"({"first_extract":"success"})") {
    TakeInstalledSet(std::nullopt, [this](const std::string&) {
      mNeedFirstExtract = false;
      // As from native code, an error of the client's is only logged.
      Engine::Guarded([this] { Client().OnNoticeFirstExtractSuccess(); });
    });
  } else if (Engine::Contains(msg, "predownload")) {
    Client().OnActionMsgArrive(msg);
  } else if (Engine::Contains(msg, "on_get_new_version")) {
    updateVariables->newVerInfo.userDefineStr = msg;
  } else {
    Client().OnNoticeServerCfgInfo(msg);
  }
  return 1;
}

}  // namespace Nimbex
