#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/cloud/native/nimbex_update.h"
#include "sdk/cloud/update/bridge/callback_object.h"

namespace UbrelMobile {

/// Hears a native version manager, from inside `MgrPoll`. The byte results go back to native code.
class UbrelMobileVersionCallBackInterface {
 public:
  virtual ~UbrelMobileVersionCallBackInterface() = default;

  virtual uint8_t OnGetNewVersionInfo(const VERSIONINFO& newVersionInfo, const std::string& fileInfo) = 0;
  virtual void OnProgress(VERSIONSTAGE curVersionStage, uint64_t totalSize, uint64_t nowSize) = 0;
  virtual void OnProgressDetail(VERSIONSTAGE curVersionStage, int32_t file_info, uint64_t totalSize,
                                uint64_t nowSize) = 0;
  virtual void OnError(VERSIONSTAGE curVersionStage, uint32_t errorCode) = 0;
  virtual void OnSuccess() = 0;
  virtual void SaveConfig(uint32_t bufferSize, const void* configBuffer) = 0;
  virtual uint8_t OnNoticeInstallApk(const std::string& path) = 0;
  virtual uint8_t OnActionMsg(const std::string& msg) = 0;
  virtual void OnFerrowIOSBGDownloadDone() = 0;
};

/// Routes the nine callbacks of a native version manager to one receiver.
class UbrelMobileVersionCallBack final : public CallbackObject<UbrelMobileVersionCallBackInterface> {
 public:
  explicit UbrelMobileVersionCallBack(std::shared_ptr<UbrelMobileVersionCallBackInterface> imp);
};

/// Owns a native version manager. Without one, every operation answers false or zero and calls nothing.
class VersionMgr {
 public:
  VersionMgr() = default;
  VersionMgr(const VersionMgr&) = delete;
  VersionMgr& operator=(const VersionMgr&) = delete;
  ~VersionMgr() { DeleteCppVersionManager(); }

  void CreateCppVersionManager();
  void DeleteCppVersionManager();
  bool MgrInitVersionManager(const UbrelMobileVersionCallBack& callBack, std::string_view configBuffer);
  bool MgrUnitVersionManager();

  /// Starts the run that the configuration describes.
  bool MgrCheckAppUpdate();
  /// Delivers the pending callbacks.
  bool MgrPoll();
  /// Answers a run that waits after its new-version callback.
  bool MgrSetNextStage(bool goonWork);
  void MgrCancelUpdate();

  int16_t MgrGetCurDataVersion();
  /// 1 without a manager.
  uint32_t MgrGetVersionMgrLastError();
  uint64_t MgrGetMemorySize();
  uint32_t MgrGetActionDownloadSpeed();
  bool MgrGetProgressDetail(uint32_t& curStage, uint32_t& file_info, uint64_t& totalSize, uint64_t& nowSize);
  bool MgrGetSubpatchNewVesion(uint32_t subid, const std::string& version, uint64_t& filesize);

  void MgrSetIOSBGDownloadAttribute(bool bEnableCellularAccess, bool bEnableResumeData, uint32_t nSessionTimeout,
                                    uint32_t nRetry);
  void MgrDynamicAdjustFerrowSystemParameter(int32_t key, std::string_view configBuffer);

  /// Hands a package to the system's installer; true when that has started.
  static bool InstallApk(const std::string& path);

 private:
  void* mVersionMgr = nullptr;
};

using UbrelMobileVersionMgrInterface = VersionMgr;

/// Makes and owns the version manager of one run, with its callback object.
class UbrelMobileVersion {
 public:
  ~UbrelMobileVersion() { DeleteVersionMgr(); }

  /// Null when native code refuses the JSON text `config`. Until the manager is deleted, further calls do nothing and
  /// give the same answer.
  UbrelMobileVersionMgrInterface* CreateVersionMgr(std::shared_ptr<UbrelMobileVersionCallBackInterface> CallbackImp,
                                                   std::string_view config);
  /// Not from inside a callback.
  void DeleteVersionMgr();
  /// The native error of the last refusal.
  uint32_t GetLastErr() const { return mLastErr; }

 private:
  std::optional<UbrelMobileVersionCallBack> mCallback;
  std::optional<VersionMgr> vMgr;
  uint32_t mLastErr = 0;
  bool _isInitialised = false;
};

}  // namespace UbrelMobile
