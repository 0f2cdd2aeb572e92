#pragma once

#include <optional>

#include "sdk/cloud/native/nimbex_skarn.h"
#include "sdk/cloud/update/bridge/callback_object.h"

namespace UbrelMobile {

/// Hears the native on-demand download manager, on whichever thread that chooses.
class UbrelMobileSkarnCallbackInterface {
 public:
  virtual ~UbrelMobileSkarnCallbackInterface() = default;

  virtual void OnSkarnInitReturn(bool isSuccess, uint32_t errorCode) = 0;
  virtual void OnSkarnInitProgress(uint32_t stage, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnSkarnDownloadReturn(uint64_t taskId, uint64_t fileid, bool isSuccess, uint32_t errorCode) = 0;
  virtual void OnSkarnDownloadProgress(uint64_t taskId, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnSkarnRestoreReturn(bool isSuccess, uint32_t errorCode) = 0;
  virtual void OnSkarnRestoreProgress(uint32_t stage, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnSkarnDownloadBatchReturn(uint64_t batchTaskId, uint64_t fileid, bool isSuccess, uint32_t errorCode,
                                          uint32_t batchType, const std::string& strRet) = 0;
  virtual void OnSkarnDownloadBatchProgress(uint64_t batchTaskId, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnSkarnDownloadIOSBackgroundDone() = 0;
  virtual void OnSkarnFileListItem(const std::string& strFileName, uint32_t fileStatus) = 0;
};

/// Routes the ten callbacks of a native download manager to one receiver.
class UbrelSkarnPluginCallBack final : public CallbackObject<UbrelMobileSkarnCallbackInterface> {
 public:
  explicit UbrelSkarnPluginCallBack(std::shared_ptr<UbrelMobileSkarnCallbackInterface> imp);
};

/// Owns a native on-demand download manager. Without one, every operation calls nothing and answers false, zero, the
/// empty text or `Skarn::InvalidId`.
class UbrelMobileSkarnPlugin {
 public:
  UbrelMobileSkarnPlugin() = default;
  UbrelMobileSkarnPlugin(const UbrelMobileSkarnPlugin&) = delete;
  UbrelMobileSkarnPlugin& operator=(const UbrelMobileSkarnPlugin&) = delete;
  ~UbrelMobileSkarnPlugin() { DestoryCppSkarnMgr(); }

  void CreateCppSkarnMgr();
  /// Stops a manager that is still started.
  void DestoryCppSkarnMgr();

  /// `config` is a JSON text.
  bool SkarnPluginInit(std::shared_ptr<UbrelMobileSkarnCallbackInterface> cb, std::string_view config);
  void SkarnPluginUninit();
  /// Lets native code work and call back.
  void SkarnPluginUpdate();

  uint64_t SkarnPluginGetFileId(const std::string& filepath);
  bool SkarnPluginIsFileReady(uint64_t fileId);
  uint64_t SkarnPluginGetFileSizeCompressed(uint64_t fileId);
  /// In hexadecimal digits.
  std::string SkarnPluginGetFileMd5(uint64_t fileId);
  bool SkarnPluginRemoveFile(uint64_t fileId);
  bool SkarnPluginGetBatchDirFileCount(const std::string& dir, bool blSubDir, uint32_t& nTotal);
  uint64_t SkarnPluginGetBatchDirSizeCompressed(const std::string& dir, bool blSubDir);
  bool SkarnPluginIsBatchDirReady(const std::string& dir, bool blSubDir, uint32_t& nTotal, uint32_t& nReady,
                                  uint32_t& nNotReady);

  /// Each of the operations that start a task returns its id.
  uint64_t SkarnPluginDownloadFile(uint64_t fileId, bool forceSync, uint32_t priority);
  uint64_t SkarnPluginDownloadBatchDir(const std::string& dir, bool blSubDir, bool forceSync, uint32_t priority);
  void SkarnPluginPrepare4DownloadBatchList();
  bool SkarnPluginAddBatchListItem(uint64_t fileId);
  uint64_t SkarnPluginDownloadBatchList(bool forceSync, uint32_t priority);
  uint64_t SkarnPluginStartRestoreFiles(uint32_t priority);

  bool SkarnPluginRemoveTask(uint64_t taskId);
  bool SkarnPluginPauseTask(uint64_t taskId);
  bool SkarnPluginResumeTask(uint64_t taskId);
  bool SkarnPluginSetTaskPriority(uint64_t taskId, uint32_t priority);

  double SkarnPluginGetCurrentSpeed();
  bool SkarnPluginSetImmDLMaxSpeed(uint64_t maxSpeed);
  bool SkarnPluginSetImmDLMaxTask(uint32_t maxTask);
  bool SkarnPluginSetImmDLMaxDownloadsPerTask(uint32_t maxDownloadsPerTask);
  bool SkarnPluginSetImmDLGapSize(uint32_t gapSize);
  void SkarnPluginSetIOSBGDownloadSkarnSettings(bool bEnableCellularAccess, bool bEnableResumeData,
                                                uint32_t nSessionTimeout, uint32_t nRetry, uint32_t nMinFileSize,
                                                uint32_t nMaxTasks);

 private:
  void* mCppSkarnMgr = nullptr;
  std::optional<UbrelSkarnPluginCallBack> mCallback;
};

using UbrelMobileSkarnInterface = UbrelMobileSkarnPlugin;

/// Makes and ends download managers.
class UbrelMobileSkarn {
 public:
  static std::shared_ptr<UbrelMobileSkarnInterface> CreateUbrelMobileSkarnMgr();
  /// Does nothing for null.
  static void DestroyUbrelMobileSkarnMgr(const std::shared_ptr<UbrelMobileSkarnInterface>& mgr);
};

}  // namespace UbrelMobile
