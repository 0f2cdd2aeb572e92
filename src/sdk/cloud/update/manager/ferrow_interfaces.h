#pragma once

#include "sdk/cloud/native/nimbex_update.h"
#include "sdk/cloud/update/manager/update_init_info.h"

namespace Nimbex {

using UbrelMobile::VERSIONSTAGE;

enum MessageBoxType : int32_t { MessageBoxType_Normal = 1, MessageBoxType_Retry };

/// The stall limit in milliseconds, the receive buffer's size, and the floor under which a transfer has timed out: so
/// many bytes a second on average over so many seconds.
enum class SystemParameterKey {
  HttpCurlSigleDownloadTimeout = 1,
  HttpCurlRecvBufferSize,
  HttpCurlLowSpeedLimit,
  HttpCurlLowSpeedTime
};

/// The version server's answer.
struct NewVersionInfo {
  std::string versionStr;
  uint64_t needDownloadSize = 0;
  bool isForce = false;
  /// The kind of the run that asked.
  UpdateType updateType{};
  /// The run's last action message that holds "on_get_new_version".
  std::optional<std::string> userDefineStr;
  bool isCurrentNewest = false;
  bool isAuditVersion = false;
  bool isGrayVersion = false;
  bool isNormalVersion = false;
  bool canGrayUpdate = false;
  std::string fileInfoStr;
};

/// The client of an update manager. Every notice arrives inside `DriveUpdateService`.
class FerrowCallBackInterface {
 public:
  virtual ~FerrowCallBackInterface() = default;

  /// The manager now waits for `Continue` or `StopUpdateService`, also when nothing newer exists.
  virtual void OnNoticeNewVersionInfo(const NewVersionInfo& newVersionInfo) = 0;
  /// The run has failed; `Continue` tries it again.
  virtual void OnUpdateMessageBoxInfo(const std::string& msg, MessageBoxType msgBoxType, bool isError,
                                      uint32_t errorCode) = 0;
  virtual void OnNoticeInstallApk(const std::string& apkPath) = 0;
  /// Comes right before the success of a resource run that installed a version.
  virtual void OnNoticeChangeSourceVersion(const std::string& newVersionStr) = 0;
  virtual void OnNoticeUpdateSuccess() = 0;

  // These come from inside the native poll, where a client must neither continue, stop nor start a run.

  virtual void OnUpdateProgressInfo(VERSIONSTAGE curVersionStage, const std::string& msg, uint64_t nowSize,
                                    uint64_t totalSize, bool isDownloading) = 0;
  virtual void OnNoticeFirstExtractSuccess() = 0;
  /// An action message about a pre-download.
  virtual void OnActionMsgArrive(const std::string& msg) = 0;
  /// Any other action message.
  virtual void OnNoticeServerCfgInfo(const std::string& config) = 0;
};

/// The client's folders and versions, which are asked for at the start of each run.
class FerrowDateInterface {
 public:
  virtual ~FerrowDateInterface() = default;

  /// For the native log and for program packages.
  virtual std::string GetUpdateTempPath() = 0;
  virtual std::string GetUpdateSourceSavePath() = 0;
  virtual std::string GetUserDateString() = 0;
  virtual std::string GetCurrentSourceVersion() = 0;
  virtual std::string GetCurrentProgramVersion() = 0;
  /// The cloud SDK's working folder.
  virtual std::string GetUpdateZentorPath() = 0;
};

/// What a provider implements as well to allow updates by sub-patches.
class WrenqFerrowDateInterface {
 public:
  virtual ~WrenqFerrowDateInterface() = default;

  virtual std::string GetWrenqUpdateSourcePatchExtractPath() = 0;
  virtual std::string GetWrenqUpdateSourceDiffExtractPath() = 0;
  virtual std::string GetWrenqFixSourceFileJsonPath() = 0;
};

/// The update manager. A client initialises and starts it, drives it once a frame, answers its notices, and stops it
/// when it is done. Main thread only.
class FerrowMgrInterface {
 public:
  virtual ~FerrowMgrInterface() = default;

  /// Copies the record and chooses the language of the texts.
  virtual bool InitUpdateMgr(const UpdateInitInfo& updateInfo, bool needFirstExtract, StringInitType strType) = 0;
  virtual bool UninitUpdateMgr() = 0;
  /// False when the run could not start, of which the client is told nothing else.
  virtual bool StartUpdateService() = 0;
  /// Goes on after a new-version notice; after an error box, tries a program or resource run again.
  virtual bool Continue() = 0;
  /// Cancels the run. Harmless when there is none.
  virtual bool StopUpdateService() = 0;
  virtual void DriveUpdateService() = 0;
  /// Bytes a second, smoothed over the last five seconds.
  virtual uint32_t GetCurrentDownSpeed() = 0;
  virtual void SetNeedFirstExtract(bool needFirstExtract) = 0;
  /// Releases the current run to ask for the size of a sub-patch.
  virtual bool GetSubpatchNewVersion(uint32_t subid, const std::string& version, uint64_t& filesize) = 0;

  /// Reaches the current run, and every run that starts later, the retries included.
  virtual void DynamicAdjustFerrowSystemParameter(SystemParameterKey key, const std::string& value) = 0;

  // These reach the current run, and do nothing when there is none.

  virtual void SetIOSBGDownloadAttribute(bool bEnableCellularAccess, bool bEnableResumeData, uint32_t nSessionTimeout,
                                         uint32_t nRetry) = 0;
  virtual bool GetProgressDetail(uint32_t& curStage, uint32_t& file_info, uint64_t& totalSize, uint64_t& nowSize) = 0;
};

}  // namespace Nimbex
