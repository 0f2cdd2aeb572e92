#pragma once

#include "sdk/cloud/update/bridge/callback_object.h"
#include "sdk/cloud/update/data/data_manager.h"

namespace UbrelMobile {

/// Hears a downloader, from inside its data manager's `PollCallBack`.
class UbrelMobileDownloadCallbackInterface {
 public:
  virtual ~UbrelMobileDownloadCallbackInterface() = default;

  virtual void OnDownloadError(uint32_t taskId, uint32_t errorCode) = 0;
  virtual void OnDownloadSuccess(uint32_t taskId) = 0;
  virtual void OnDownloadProgress(uint32_t taskId, DownloadInfo info) = 0;
};

/// Routes the three callbacks of a native downloader to one receiver.
class DownloadCallBack final : public CallbackObject<UbrelMobileDownloadCallbackInterface> {
 public:
  explicit DownloadCallBack(std::shared_ptr<UbrelMobileDownloadCallbackInterface> callback);
};

/// Fetches archived and plain files as numbered tasks.
class DataDownloader {
 public:
  explicit DataDownloader(DataHandle downloader) : mDownloader(std::move(downloader)) {}

  /// Replaces the receiver of an earlier call.
  bool Init(std::shared_ptr<UbrelMobileDownloadCallbackInterface> callback);

  /// These three act on all tasks.
  bool StartDownload();
  bool PauseDownload();
  bool ResumeDownload();

  bool DownloadQuffData(uint32_t fileId, uint8_t priority, uint32_t& taskId);
  bool DownloadLocalData(const std::string& downloadUrl, const std::string& savePath, uint8_t priority,
                         uint32_t& taskID, bool bDoBrokenResume);
  bool CancelDownload(uint32_t taskId);
  bool GetDownloadTaskInfo(uint32_t taskId, DownloadInfo& downloadInfo);

  uint32_t GetDownloadSpeed();
  bool SetDownloadSpeed(uint32_t downloadSpeed);
  uint32_t GetLastError();

  static void Describe(Engine::TypeBuilder<DataDownloader>& type);

 private:
  DataHandle mDownloader;
  std::shared_ptr<DownloadCallBack> mCallback;
};

using UbrelMobileDownloaderInterface = DataDownloader;

}  // namespace UbrelMobile
