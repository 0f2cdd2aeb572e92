#include <utility>

#include "standins/host/host.h"
#include "standins/nimbex/data/data_manager.h"
#include "standins/nimbex/update/failure.h"
#include "standins/nimbex/update/handles.h"

using namespace StandIns::Update;
using namespace UbrelMobile;

namespace {

using Callbacks = Handles<DownloadCallbacks>;
using Managers = Handles<DataManager>;

/// The answer of `work`, or `onFailure` after its error has been kept.
template <class Result>
Result Ask(void* handle, Result onFailure, auto work) {
  DataManager& manager = Managers::Get(handle);
  Result result = onFailure;
  if (const uint32_t error = Attempt([&] { result = work(manager); })) manager.LastError = error;
  return result;
}

bool Do(void* handle, auto work) {
  return Ask(handle, false, [&](DataManager& manager) {
    work(manager);
    return true;
  });
}

bool HoldTasks(void* downloader, bool isHeld) {
  return Do(downloader, [&](DataManager& manager) { manager.Downloads.Tasks().SetHeld(isHeld); });
}

}  // namespace

void* CreateDataManager() {
  return StandIns::Host::Entry([&]() -> void* { return Managers::Create(); });
}
void ReleaseDataManager(void* manager) {
  StandIns::Host::Entry([&] { Managers::Release(manager); });
}

uint8_t InitDataManager(void* manager, uint32_t size, const char* configuration) {
  return StandIns::Host::Entry(
      [&]() -> uint8_t { return Do(manager, [&](DataManager& self) { self.Open({configuration, size}); }); });
}
uint8_t UnitDataManager(void* manager) {
  return StandIns::Host::Entry([&]() -> uint8_t { return Do(manager, [](DataManager& self) { self.Close(); }); });
}
uint8_t DataMgrPollCallback(void* manager) {
  return StandIns::Host::Entry(
      [&]() -> uint8_t { return Do(manager, [](DataManager& self) { self.Downloads.Poll(); }); });
}

void* GetDataReader(void* manager) {
  return StandIns::Host::Entry([&]() -> void* { return manager; });
}
void* GetDataQuery(void* manager) {
  return StandIns::Host::Entry([&]() -> void* { return manager; });
}
void* GetDataDownloader(void* manager, uint8_t reportsProgress) {
  return StandIns::Host::Entry([&]() -> void* {
    Managers::Get(manager).Downloads.ReportsProgress = reportsProgress;
    return manager;
  });
}

uint32_t GetLastDataMgrError(void* manager) {
  return StandIns::Host::Entry([&]() -> uint32_t { return Managers::Get(manager).LastError; });
}
uint32_t GetLastReaderError(void* reader) {
  return StandIns::Host::Entry([&]() -> uint32_t { return Managers::Get(reader).LastError; });
}
uint32_t GetLastDataQueryError(void* query) {
  return StandIns::Host::Entry([&]() -> uint32_t { return Managers::Get(query).LastError; });
}
uint32_t GetLastDownloaderError(void* downloader) {
  return StandIns::Host::Entry([&]() -> uint32_t { return Managers::Get(downloader).LastError; });
}

/// Memory is not accounted for.
uint64_t GetDataMgrMemorySize(void*) {
  return StandIns::Host::Entry([&]() -> uint64_t { return 0; });
}

uint8_t Read(void* reader, uint32_t fileId, uint64_t offset, uint8_t* buffer, uint32_t* length) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    const std::span room(buffer, std::exchange(*length, 0));
    return Do(reader, [&](DataManager& self) { *length = self.Read(fileId, offset, room); });
  });
}

const char* GetIFileName(void* query, uint32_t fileId) {
  return StandIns::Host::Entry([&]() -> const char* {
    return Ask<const char*>(query, nullptr, [&](DataManager& self) { return self.Index().At(fileId).Name.c_str(); });
  });
}
uint32_t GetIFileId(void* query, const char* fileName) {
  return StandIns::Host::Entry([&]() -> uint32_t {
    return Ask(query, UINT32_MAX, [&](DataManager& self) { return self.Index().IdOf(fileName); });
  });
}
uint32_t GetIFileSize(void* query, uint32_t fileId) {
  return StandIns::Host::Entry(
      [&]() -> uint32_t { return Ask(query, 0u, [&](DataManager& self) { return self.Index().At(fileId).Size; }); });
}
uint8_t IsIFileReady(void* query, uint32_t fileId) {
  return StandIns::Host::Entry(
      [&]() -> uint8_t { return Do(query, [&](DataManager& self) { self.Index().At(fileId); }); });
}
uint8_t IsIFileDir(void* query, uint32_t fileId) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    return Ask(query, false, [&](DataManager& self) { return !self.Index().At(fileId).Entry; });
  });
}

uint32_t UbrelFindFirstFile(void* query, uint32_t fileId, UBREL_FIND_FILE_INFO* info) {
  return StandIns::Host::Entry([&]() -> uint32_t {
    const uint32_t walk = Ask(query, 0u, [&](DataManager& self) { return self.BeginWalk(fileId); });
    return UbrelFindNextFile(query, walk, info) ? walk : 0;
  });
}
uint8_t UbrelFindNextFile(void* query, uint32_t walk, UBREL_FIND_FILE_INFO* info) {
  return StandIns::Host::Entry(
      [&]() -> uint8_t { return Ask(query, false, [&](DataManager& self) { return self.Advance(walk, *info); }); });
}
uint8_t UbrelFindClose(void* query, uint32_t walk) {
  return StandIns::Host::Entry([&]() -> uint8_t { return Managers::Get(query).EndWalk(walk); });
}

uint32_t GetQuffPackagesInfo(void* query, UBREL_PACKAGE_INFO* infos, uint32_t count) {
  return StandIns::Host::Entry([&]() -> uint32_t {
    return count > 0 && Do(query, [&](DataManager& self) { infos[0] = self.PackageInfo(); }) ? 1 : 0;
  });
}

void* CreateDownlaodMgrCallBack(OnDownloadErrorFunc onError, OnDownloadSuccessFunc onSuccess,
                                OnDownloadProgressFunc onProgress, void* context) {
  return StandIns::Host::Entry([&]() -> void* { return Callbacks::Create(onError, onSuccess, onProgress, context); });
}
void DestroyDownlaodMgrCallBack(void* callback) {
  StandIns::Host::Entry([&] { Callbacks::Release(callback); });
}
void* GetDownloadCallbackGCHandle(void* callback) {
  return StandIns::Host::Entry([&]() -> void* { return Callbacks::Get(callback).Context; });
}

uint8_t InitDataDownloader(void* downloader, void* callback) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    Managers::Get(downloader).Downloads.Client = Callbacks::Share(callback);
    return callback != nullptr;
  });
}

uint8_t StartDownload(void* downloader) {
  return StandIns::Host::Entry([&]() -> uint8_t { return HoldTasks(downloader, false); });
}
uint8_t PauseDownload(void* downloader) {
  return StandIns::Host::Entry([&]() -> uint8_t { return HoldTasks(downloader, true); });
}
uint8_t ResumeDonload(void* downloader) {
  return StandIns::Host::Entry([&]() -> uint8_t { return HoldTasks(downloader, false); });
}
uint8_t CancelDownload(void* downloader, uint32_t taskId) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    return Ask(downloader, false, [&](DataManager& self) { return self.Downloads.Tasks().Remove(taskId); });
  });
}

uint32_t GetDownloadSpeed(void* downloader) {
  return StandIns::Host::Entry([&]() -> uint32_t {
    return std::min<uint64_t>(Managers::Get(downloader).Downloads.Network.Speed(), UINT32_MAX);
  });
}
uint8_t SetDownloadSpeed(void* downloader, uint32_t speed) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    return Do(downloader, [&](DataManager& self) { self.Downloads.Network.SpeedLimit = speed; });
  });
}

uint8_t DownloadQuffData(void* downloader, uint32_t fileId, uint8_t priority, uint32_t* taskId) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    return Do(downloader, [&](DataManager& self) { *taskId = self.AddArchivedFile(fileId, priority); });
  });
}
uint8_t DownloadLocalData(void* downloader, const char* url, const char* savePath, uint8_t priority, uint32_t* taskId,
                          uint8_t /*resumes*/) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    return Do(downloader, [&](DataManager& self) { *taskId = self.Downloads.AddDownload(priority, url, savePath); });
  });
}
uint8_t GetDownloadTaskInfo(void* downloader, uint32_t taskId, DownloadInfo* info) {
  return StandIns::Host::Entry(
      [&]() -> uint8_t { return Do(downloader, [&](DataManager& self) { *info = self.Downloads.InfoOf(taskId); }); });
}
