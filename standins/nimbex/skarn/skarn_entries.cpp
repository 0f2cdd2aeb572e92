#include <algorithm>

#include "standins/host/host.h"
#include "standins/nimbex/skarn/on_demand_manager.h"
#include "standins/nimbex/update/failure.h"
#include "standins/nimbex/update/handles.h"

using namespace StandIns::Update;
using namespace UbrelMobile::Skarn;

namespace {

using Callbacks = Handles<OnDemandCallbacks>;
using Managers = Handles<OnDemandManager>;

/// The answer of `work`, or `onFailure`.
template <class Result>
Result Ask(void* manager, Result onFailure, auto work) {
  Attempt([&] { onFailure = work(Managers::Get(manager)); });
  return onFailure;
}

bool Do(void* manager, auto work) {
  return Attempt([&] { work(Managers::Get(manager)); }) == 0;
}

}  // namespace

void* CreateSkarnCallBack(OnInitReturnFunc onInit, OnInitProgresFunc onInitProgress, OnDownloadReturnFunc onDownload,
                          OnDownloadProgressFunc onDownloadProgress, OnRestoreReturnFunc onRestore,
                          OnRestoreProgresFunc onRestoreProgress, OnDownloadBatchReturnFunc onBatch,
                          OnDownloadBatchProgressFunc onBatchProgress, OnDownloadIOSBackgroundDoneFunc,
                          OnSkarnFileListItemFunc, void* context) {
  return StandIns::Host::Entry([&]() -> void* {
    return Callbacks::Create(onInit, onInitProgress, onDownload, onDownloadProgress, onRestore, onRestoreProgress,
                             onBatch, onBatchProgress, context);
  });
}
void DestroySkarnCallBack(void* callback) {
  StandIns::Host::Entry([&] { Callbacks::Release(callback); });
}
void* GetSkarnCallBackGCHandle(void* callback) {
  return StandIns::Host::Entry([&]() -> void* { return Callbacks::Get(callback).Context; });
}

void* CreateSkarnManager() {
  return StandIns::Host::Entry([&]() -> void* { return Managers::Create(); });
}
void DestorySkarnManager(void* manager) {
  StandIns::Host::Entry([&] { Managers::Release(manager); });
}

int32_t InitSkarnManager(void* manager, void* callback, uint32_t size, const char* configuration) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return callback &&
           Do(manager, [&](OnDemandManager& self) { self.Start(Callbacks::Get(callback), {configuration, size}); });
  });
}
void UninitSkarnManager(void* manager) {
  StandIns::Host::Entry([&] { Managers::Get(manager).Stop(); });
}
void SkarnManagerUpdate(void* manager) {
  StandIns::Host::Entry([&] { Managers::Share(manager)->Poll(); });
}

uint64_t SkarnManagerGetFileId(void* manager, const char* path) {
  return StandIns::Host::Entry(
      [&]() -> uint64_t {
        return Ask(manager, InvalidId, [&](OnDemandManager& self) {
          const uint64_t id = self.Index().IdOf(path);
          return self.Index().At(id).Entry ? id : InvalidId;
        });
      },
      InvalidId);
}
int32_t SkarnManagerIsFileReady(void* manager, uint64_t fileId) {
  return StandIns::Host::Entry(
      [&]() -> int32_t { return Ask(manager, false, [&](OnDemandManager& self) { return self.IsReady(fileId); }); });
}
uint64_t SkarnManagerGetFileSizeCompressed(void* manager, uint64_t fileId) {
  return StandIns::Host::Entry([&]() -> uint64_t {
    return Ask<uint64_t>(manager, 0, [&](OnDemandManager& self) { return self.Index().FileAt(fileId).PackedSize; });
  });
}
int32_t SkarnManagerGetFileMd5(void* manager, uint64_t fileId, uint32_t size, char* buffer) {
  return StandIns::Host::Entry([&]() -> int32_t {
    const std::string digest = Ask(manager, std::string(), [&](OnDemandManager& self) { return self.Md5(fileId); });
    if (digest.empty() || digest.size() >= size) return false;
    buffer[digest.copy(buffer, size)] = '\0';
    return true;
  });
}
int32_t SkarnManagerRemoveFile(void* manager, uint64_t fileId) {
  return StandIns::Host::Entry(
      [&]() -> int32_t { return Ask(manager, false, [&](OnDemandManager& self) { return self.Remove(fileId); }); });
}

int32_t SkarnManagerGetBatchDirFileCount(void* manager, const char* folder, int32_t withSubfolders, uint32_t* total) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Do(manager, [&](OnDemandManager& self) { *total = self.FilesBelow(folder, withSubfolders).size(); });
  });
}
uint64_t SkarnManagerGetBatchDirSizeCompressed(void* manager, const char* folder, int32_t withSubfolders) {
  return StandIns::Host::Entry([&]() -> uint64_t {
    return Ask<uint64_t>(manager, 0, [&](OnDemandManager& self) {
      uint64_t size = 0;
      for (const uint32_t id : self.FilesBelow(folder, withSubfolders)) size += self.Index().At(id).PackedSize;
      return size;
    });
  });
}
int32_t SkarnManagerIsBatchDirReady(void* manager, const char* folder, int32_t withSubfolders, uint32_t* total,
                                    uint32_t* ready, uint32_t* notReady) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Ask(manager, false, [&](OnDemandManager& self) {
      const OnDemandManager::FileIds files = self.FilesBelow(folder, withSubfolders);
      *total = files.size();
      *ready = std::ranges::count_if(files, [&](uint32_t id) { return self.IsReady(id); });
      *notReady = *total - *ready;
      return *notReady == 0;
    });
  });
}

uint64_t SkarnManagerDownloadFile(void* manager, uint64_t fileId, int32_t force, uint32_t priority) {
  return StandIns::Host::Entry(
      [&]() -> uint64_t {
        return Ask(manager, InvalidId,
                   [&](OnDemandManager& self) { return self.DownloadFile(fileId, force, priority); });
      },
      InvalidId);
}
uint64_t SkarnManagerDownloadBatchDir(void* manager, const char* folder, int32_t withSubfolders, int32_t force,
                                      uint32_t priority) {
  return StandIns::Host::Entry(
      [&]() -> uint64_t {
        return Ask(manager, InvalidId, [&](OnDemandManager& self) {
          return self.DownloadBatch(self.FilesBelow(folder, withSubfolders), force, priority);
        });
      },
      InvalidId);
}
void SkarnManagerPrepare4DownloadBatchList(void* manager) {
  StandIns::Host::Entry([&] { Managers::Get(manager).BatchList.clear(); });
}
int32_t SkarnManagerAddBatchListItem(void* manager, uint64_t fileId) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Do(manager, [&](OnDemandManager& self) {
      self.Index().FileAt(fileId);
      self.BatchList.push_back(fileId);
    });
  });
}
uint64_t SkarnManagerDownloadBatchList(void* manager, int32_t force, uint32_t priority) {
  return StandIns::Host::Entry(
      [&]() -> uint64_t {
        return Ask(manager, InvalidId,
                   [&](OnDemandManager& self) { return self.DownloadBatch(self.BatchList, force, priority); });
      },
      InvalidId);
}
uint64_t SkarnManagerStartRestoreFiles(void* manager, uint32_t priority) {
  return StandIns::Host::Entry(
      [&]() -> uint64_t {
        return Ask(manager, InvalidId, [&](OnDemandManager& self) { return self.Restore(priority); });
      },
      InvalidId);
}

int32_t SkarnManagerRemoveTask(void* manager, uint64_t taskId) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Ask(manager, false, [&](OnDemandManager& self) { return self.Tasks().Remove(taskId); });
  });
}
int32_t SkarnManagerPauseTask(void* manager, uint64_t taskId) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Ask(manager, false, [&](OnDemandManager& self) { return self.Tasks().SetPaused(taskId, true); });
  });
}
int32_t SkarnManagerResumeTask(void* manager, uint64_t taskId) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Ask(manager, false, [&](OnDemandManager& self) { return self.Tasks().SetPaused(taskId, false); });
  });
}
int32_t SkarnManagerSetTaskPriority(void* manager, uint64_t taskId, uint32_t priority) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Ask(manager, false, [&](OnDemandManager& self) { return self.Tasks().SetPriority(taskId, priority); });
  });
}

double SkarnManagerGetCurrentSpeed(void* manager) {
  return StandIns::Host::Entry([&]() -> double { return Managers::Get(manager).Network.Speed(); });
}
int32_t SkarnManagerSetImmDLMaxSpeed(void* manager, uint64_t speed) {
  return StandIns::Host::Entry(
      [&]() -> int32_t { return Do(manager, [&](OnDemandManager& self) { self.Network.SpeedLimit = speed; }); });
}

// One task with one connection runs at a time, which is within every limit but 0. There are neither gaps to fill nor
// background downloads.

int32_t SkarnManagerSetImmDLMaxTask(void*, uint32_t count) {
  return StandIns::Host::Entry([&]() -> int32_t { return count > 0; });
}
int32_t SkarnManagerSetImmDLMaxDownloadsPerTask(void*, uint32_t count) {
  return StandIns::Host::Entry([&]() -> int32_t { return count > 0; });
}
int32_t SkarnManagerSetImmDLGapSize(void*, uint32_t) {
  return StandIns::Host::Entry([&]() -> int32_t { return false; });
}
void SkarnManagerSetIOSBGDownloadSkarnSettings(void*, int32_t, int32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
  StandIns::Host::Entry([&] {});
}
