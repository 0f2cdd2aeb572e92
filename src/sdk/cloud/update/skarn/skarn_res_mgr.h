#pragma once

#include <vector>

#include "sdk/cloud/update/skarn/skarn_config.h"
#include "sdk/cloud/update/skarn/skarn_plugin.h"

namespace Nimbex {

enum class SkarnInitStage : uint32_t {
  PIS_Start,
  PIS_DownResSnapshot,
  PIS_UpdateFileList,
  PIS_GetResURL,
  PIS_GETFILELIST,
  PIS_DownloadJORVFSDB,
  PIS_UpdateJORVFSDB,
};

enum class SkarnRestoreStage : uint32_t {
  PIS_StartRestore,
  PIS_LoadLocalFilelist,
  PIS_CheckFilelistMd5,
  PIS_RestoreEnd
};

enum class SkarnBatchDownloadType : uint32_t { PBT_BatchTask, PBT_FileTask, PBT_FileTask_Retry };

enum SkarnFileListStatus : uint32_t {
  Skarn_FileListStatus_Normal,
  Skarn_FileListStatus_Update,
  Skarn_FileListStatus_Delete,
  Skarn_FileListStatus_Add,
};

/// What the game hears of on-demand downloads, on whichever thread native code chooses.
class ISkarnCallBack {
 public:
  virtual ~ISkarnCallBack() = default;

  virtual void OnInitReturn(bool isSuccess, uint32_t errorCode) = 0;
  virtual void OnInitProgress(SkarnInitStage stage, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnDownloadReturn(uint64_t taskId, uint64_t fileid, bool isSuccess, uint32_t errorCode) = 0;
  virtual void OnDownloadProgress(uint64_t taskId, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnRestoreReturn(bool isSuccess, uint32_t errorCode) = 0;
  virtual void OnRestoreProgress(SkarnRestoreStage stage, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnDownloadBatchReturn(uint64_t batchTaskId, uint64_t fileid, bool isSuccess, uint32_t errorCode,
                                     SkarnBatchDownloadType batchType, const std::string& strRet) = 0;
  virtual void OnDownloadBatchProgress(uint64_t batchTaskId, uint64_t nowSize, uint64_t totalSize) = 0;
  virtual void OnSkarnFileListItem(const std::string& strFileName, SkarnFileListStatus fileStatus) = 0;
};

/// Downloads resources when the game asks for them. While it is not started, every operation answers false, zero, the
/// empty text or the invalid id. It stops when it is dropped. For one thread, which also calls `Update` regularly.
class SkarnResMgrCore {
 public:
  /// Stops an earlier start first. Without `cb` it returns false and changes nothing.
  bool InitResManager(const SkarnConfig& config, std::shared_ptr<ISkarnCallBack> cb);
  void UnInitResManager();
  void Update();

  uint64_t GetFileId(const std::string& filepath) { return skarnPlugin->SkarnPluginGetFileId(filepath); }
  bool IsFileReady(uint64_t fileId) { return skarnPlugin->SkarnPluginIsFileReady(fileId); }
  uint64_t GetFileSizeCompressed(uint64_t fileId) { return skarnPlugin->SkarnPluginGetFileSizeCompressed(fileId); }
  /// In hexadecimal digits.
  std::string GetFileMd5(uint64_t fileId) { return skarnPlugin->SkarnPluginGetFileMd5(fileId); }
  bool RemoveFile(uint64_t fileId) { return skarnPlugin->SkarnPluginRemoveFile(fileId); }
  bool GetBatchDirFileCount(const std::string& dir, bool blSubDir, uint32_t& nTotal) {
    return skarnPlugin->SkarnPluginGetBatchDirFileCount(dir, blSubDir, nTotal);
  }
  uint64_t GetBatchDirSizeCompressed(const std::string& dir, bool blSubDir) {
    return skarnPlugin->SkarnPluginGetBatchDirSizeCompressed(dir, blSubDir);
  }
  bool IsBatchDirReady(const std::string& dir, bool blSubDir, uint32_t& nTotal, uint32_t& nReady, uint32_t& nNotReady) {
    return skarnPlugin->SkarnPluginIsBatchDirReady(dir, blSubDir, nTotal, nReady, nNotReady);
  }

  /// Each of the operations that start a task returns its id.
  uint64_t DownloadFile(uint64_t fileId, bool forceSync, uint32_t priority) {
    return skarnPlugin->SkarnPluginDownloadFile(fileId, forceSync, priority);
  }
  uint64_t DownloadBatchDir(const std::string& dir, bool blSubDir, bool forceSync, uint32_t priority) {
    return skarnPlugin->SkarnPluginDownloadBatchDir(dir, blSubDir, forceSync, priority);
  }
  /// Paths that are not known are passed over.
  uint64_t DownloadBatchList(const std::vector<std::string>& lst, bool forceSync, uint32_t priority);
  uint64_t StartRestoreFiles(uint32_t priority) { return skarnPlugin->SkarnPluginStartRestoreFiles(priority); }

  bool RemoveTask(uint64_t taskId) { return skarnPlugin->SkarnPluginRemoveTask(taskId); }
  bool PauseTask(uint64_t taskId) { return skarnPlugin->SkarnPluginPauseTask(taskId); }
  bool ResumeTask(uint64_t taskId) { return skarnPlugin->SkarnPluginResumeTask(taskId); }
  bool SetTaskPriority(uint64_t taskId, uint32_t priority) {
    return skarnPlugin->SkarnPluginSetTaskPriority(taskId, priority);
  }

  double GetCurrentSpeed() { return skarnPlugin->SkarnPluginGetCurrentSpeed(); }
  bool SetDLMaxSpeed(uint64_t maxSpeed) { return skarnPlugin->SkarnPluginSetImmDLMaxSpeed(maxSpeed); }
  bool SetDLMaxTask(uint32_t maxTask) { return skarnPlugin->SkarnPluginSetImmDLMaxTask(maxTask); }
  bool SetDLMaxDownloadsPerTask(uint32_t maxDownloadsPerTask) {
    return skarnPlugin->SkarnPluginSetImmDLMaxDownloadsPerTask(maxDownloadsPerTask);
  }
  bool SetDLGapSize(uint32_t gapSize) { return skarnPlugin->SkarnPluginSetImmDLGapSize(gapSize); }
  void SetIOSBGDownloadSkarnSettings(bool bEnableCellularAccess, bool bEnableResumeData, uint32_t nSessionTimeout,
                                     uint32_t nRetry, uint32_t nMinFileSize, uint32_t nMaxTasks) {
    skarnPlugin->SkarnPluginSetIOSBGDownloadSkarnSettings(bEnableCellularAccess, bEnableResumeData, nSessionTimeout,
                                                          nRetry, nMinFileSize, nMaxTasks);
  }

 private:
  /// Never null: while nothing is started it has no native manager.
  std::shared_ptr<UbrelMobile::UbrelMobileSkarnInterface> skarnPlugin =
      std::make_shared<UbrelMobile::UbrelMobileSkarnPlugin>();
};

using ISkarnMgrInterface = SkarnResMgrCore;

/// Holds the process's one on-demand download manager.
class SkarnFactory {
 public:
  static constexpr uint64_t InvalidFileId = UbrelMobile::Skarn::InvalidId;
  static constexpr uint64_t InvalidTaskId = UbrelMobile::Skarn::InvalidId;

  /// Safe on any thread.
  static SkarnFactory& GetInstance();

  /// Keeps the manager that is already there.
  void CreateSkarnMgr();
  std::shared_ptr<ISkarnMgrInterface> GetSkarnMgr() const { return resManager; }
  void ReleaseSkarnMgr() { resManager.reset(); }

 private:
  std::shared_ptr<ISkarnMgrInterface> resManager;
};

}  // namespace Nimbex
