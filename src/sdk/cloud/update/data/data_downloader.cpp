#include "sdk/cloud/update/data/data_downloader.h"

#include "engine/core/reflection.h"

namespace UbrelMobile {
namespace {

using Engine::Action;
using Receiver = UbrelMobileDownloadCallbackInterface;
using TaskId = std::optional<uint32_t>;

/// Script code cannot be a receiver, so it gives a function for each notice that it wants to hear.
class ScriptReceiver final : public Receiver {
 public:
  using ErrorAction = Action<uint32_t, uint32_t>;
  using SuccessAction = Action<uint32_t>;
  /// Takes the task, then the three sizes in the order of their record.
  using ProgressAction = Action<uint32_t, uint64_t, uint64_t, uint64_t>;

  static bool Init(DataDownloader& downloader, ErrorAction onError, SuccessAction onSuccess,
                   ProgressAction onProgress) {
    const auto receiver = std::make_shared<ScriptReceiver>();
    receiver->_onError = std::move(onError);
    receiver->_onSuccess = std::move(onSuccess);
    receiver->_onProgress = std::move(onProgress);
    return downloader.Init(receiver);
  }

  void OnDownloadError(uint32_t taskId, uint32_t errorCode) override {
    if (_onError) _onError(taskId, errorCode);
  }
  void OnDownloadSuccess(uint32_t taskId) override {
    if (_onSuccess) _onSuccess(taskId);
  }
  void OnDownloadProgress(uint32_t taskId, DownloadInfo info) override {
    if (_onProgress) _onProgress(taskId, info.needDownloadSize, info.downloadSize, info.fileSize);
  }

 private:
  ErrorAction _onError;
  SuccessAction _onSuccess;
  ProgressAction _onProgress;
};

/// The three sizes in the order of their record.
std::optional<std::vector<uint64_t>> TaskSizes(DataDownloader& downloader, uint32_t taskId) {
  DownloadInfo info{};
  if (!downloader.GetDownloadTaskInfo(taskId, info)) return std::nullopt;
  return std::vector{info.needDownloadSize, info.downloadSize, info.fileSize};
}

}  // namespace

DownloadCallBack::DownloadCallBack(std::shared_ptr<Receiver> callback)
    : CallbackObject(std::move(callback), NIMBEX_ENTRY(DestroyDownlaodMgrCallBack),
                     NIMBEX_ENTRY(GetDownloadCallbackGCHandle), NIMBEX_ENTRY(CreateDownlaodMgrCallBack),
                     OnDownloadErrorFunc{Forward<&Receiver::OnDownloadError>},
                     OnDownloadSuccessFunc{Forward<&Receiver::OnDownloadSuccess>},
                     OnDownloadProgressFunc{Forward<&Receiver::OnDownloadProgress>}) {}

bool DataDownloader::Init(std::shared_ptr<Receiver> callback) {
  if (!mDownloader) return false;
  // Native code may call the replaced object until it has the new one.
  const auto replaced = std::exchange(mCallback, std::make_shared<DownloadCallBack>(std::move(callback)));
  return NIMBEX_ENTRY(InitDataDownloader)(mDownloader.get(), mCallback->Handle());
}

bool DataDownloader::StartDownload() { return mDownloader && NIMBEX_ENTRY(StartDownload)(mDownloader.get()); }

bool DataDownloader::PauseDownload() { return mDownloader && NIMBEX_ENTRY(PauseDownload)(mDownloader.get()); }

bool DataDownloader::ResumeDownload() { return mDownloader && NIMBEX_ENTRY(ResumeDonload)(mDownloader.get()); }

bool DataDownloader::DownloadQuffData(uint32_t fileId, uint8_t priority, uint32_t& taskId) {
  return mDownloader && NIMBEX_ENTRY(DownloadQuffData)(mDownloader.get(), fileId, priority, &taskId);
}

bool DataDownloader::DownloadLocalData(const std::string& downloadUrl, const std::string& savePath, uint8_t priority,
                                       uint32_t& taskID, bool bDoBrokenResume) {
  return mDownloader && NIMBEX_ENTRY(DownloadLocalData)(mDownloader.get(), downloadUrl.c_str(), savePath.c_str(),
                                                        priority, &taskID, bDoBrokenResume);
}

bool DataDownloader::CancelDownload(uint32_t taskId) {
  return mDownloader && NIMBEX_ENTRY(CancelDownload)(mDownloader.get(), taskId);
}

bool DataDownloader::GetDownloadTaskInfo(uint32_t taskId, DownloadInfo& downloadInfo) {
  return mDownloader && NIMBEX_ENTRY(GetDownloadTaskInfo)(mDownloader.get(), taskId, &downloadInfo);
}

uint32_t DataDownloader::GetDownloadSpeed() {
  return mDownloader ? NIMBEX_ENTRY(GetDownloadSpeed)(mDownloader.get()) : 0;
}

bool DataDownloader::SetDownloadSpeed(uint32_t downloadSpeed) {
  return mDownloader && NIMBEX_ENTRY(SetDownloadSpeed)(mDownloader.get(), downloadSpeed);
}

uint32_t DataDownloader::GetLastError() {
  return mDownloader ? NIMBEX_ENTRY(GetLastDownloaderError)(mDownloader.get()) : 0;
}

void DataDownloader::Describe(Engine::TypeBuilder<DataDownloader>& type) {
  type.Method("Init", &ScriptReceiver::Init)
      .Method("GetDownloadTaskInfo", &TaskSizes)
      .Method("DownloadQuffData",
              [](DataDownloader& self, uint32_t fileId, uint8_t priority) {
                uint32_t task = 0;
                return self.DownloadQuffData(fileId, priority, task) ? TaskId(task) : std::nullopt;
              })
      .Method("StartDownload", &DataDownloader::StartDownload)
      .Method("PauseDownload", &DataDownloader::PauseDownload)
      .Method("ResumeDownload", &DataDownloader::ResumeDownload)
      .Method("CancelDownload", &DataDownloader::CancelDownload)
      .Method("DownloadLocalData",
              [](DataDownloader& self, const std::string& url, const std::string& path, uint8_t priority, bool resume) {
                uint32_t task = 0;
                return self.DownloadLocalData(url, path, priority, task, resume) ? TaskId(task) : std::nullopt;
              })
      .Method("GetDownloadSpeed", &DataDownloader::GetDownloadSpeed)
      .Method("SetDownloadSpeed", &DataDownloader::SetDownloadSpeed)
      .Method("GetLastError", &DataDownloader::GetLastError);
}

}  // namespace UbrelMobile
