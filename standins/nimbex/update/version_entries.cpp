/*
 * Offers the update classes to the client as plain functions on opaque handles, each running its
 * body inside `Host::Entry`. The client creates a callback object and a manager, joins them in
 * `InitVersionMgr`, starts the run with `CheckAppUpdate` and then calls `PoolVersionManager` again
 * and again. Polling is what hands out the callbacks that the run has posted. When the version
 * callback arrives, the run stands still until `SetNextStage` or `CancelUpdate`.
 */
#include "engine/core/text.h"
#include "standins/host/host.h"
#include "standins/nimbex/update/failure.h"
#include "standins/nimbex/update/handles.h"
#include "standins/nimbex/update/version_manager.h"

using namespace StandIns::Update;
using namespace UbrelMobile;

using Callbacks = Handles<VersionCallbacks>;
using Managers = Handles<VersionManager>;

// The unnamed functions are not kept and so are never called. `context` is stored with the others
// and handed back as the first argument of every callback.
void* CreateVersionInfoCallBack(OnGetNewVersionInfoFunc onVersion, OnProgressFunc onProgress, OnProgressDetailFunc,
                                OnErrorFunc onError, OnSuccessFunc onSuccess, SaveConfigFunc,
                                OnNoticeInstallApkFunc onInstall, OnActionMsgFunc onAction,
                                OnFerrowIOSBGDownloadDoneFunc, void* context) {
  return StandIns::Host::Entry([&]() -> void* {
    return Callbacks::Create(onVersion, onProgress, onError, onSuccess, onInstall, onAction, context);
  });
}
void DestroyVersionInfoCallBack(void* callback) {
  StandIns::Host::Entry([&] { Callbacks::Release(callback); });
}
void* GetCallBackGCHandle(void* callback) {
  return StandIns::Host::Entry([&]() -> void* { return Callbacks::Get(callback).Context; });
}

void* CreateVersionManager() {
  return StandIns::Host::Entry([&]() -> void* { return Managers::Create(); });
}
void ReleaseVersionManager(void* manager) {
  StandIns::Host::Entry([&] { Managers::Release(manager); });
}

// The handle is used as the address of the `VersionCallbacks` itself. A null one gets as far as
// `Init`, which records a configuration error for it. `Init` copies the functions, so the run does
// not depend on the callback object afterwards.
uint8_t InitVersionMgr(void* manager, void* callback, uint32_t size, const char* configuration) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    return Managers::Get(manager).Init(static_cast<VersionCallbacks*>(callback), {configuration, size});
  });
}

// Returns only after the worker thread has ended.
uint8_t UnitVersionMgr(void* manager) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    Managers::Get(manager).Uninit();
    return true;
  });
}

// A true result means only that the thread was started; how the run ends is told through the
// callbacks.
uint8_t CheckAppUpdate(void* manager) {
  return StandIns::Host::Entry([&]() -> uint8_t { return Managers::Get(manager).Start(); });
}
void PoolVersionManager(void* manager) {
  StandIns::Host::Entry([&] { Managers::Get(manager).Poll(); });
}
uint8_t SetNextStage(void* manager, uint8_t goOn) {
  return StandIns::Host::Entry([&]() -> uint8_t { return Managers::Get(manager).SetNextStage(goOn); });
}
void CancelUpdate(void* manager) {
  StandIns::Host::Entry([&] { Managers::Get(manager).Cancel(); });
}

// Only the last part of the version that the configuration names: {1, 2, 3, 45} gives 45.
int16_t GetCurDataVersion(void* manager) {
  return StandIns::Host::Entry([&]() -> int16_t { return static_cast<int16_t>(Managers::Get(manager).DataVersion()); });
}
// A run that fails sets this value when its `OnError` is delivered, so it does not change before
// the client polls.
uint32_t GetVersionMgrLastError(void* manager) {
  return StandIns::Host::Entry([&]() -> uint32_t { return Managers::Get(manager).LastError; });
}

// The speed is capped at 4,294,967,295, as a plain conversion to 32 bits would wrap a higher one
// round to a small number.
uint32_t GetActionDownloadSpeed(void* manager) {
  return StandIns::Host::Entry(
      [&]() -> uint32_t { return std::min<uint64_t>(Managers::Get(manager).Network.Speed(), UINT32_MAX); });
}

uint8_t GetProgressDetail(void* manager, uint32_t* stage, uint32_t* fileInfo, uint64_t* totalSize, uint64_t* nowSize) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    // One copy taken under the manager's lock, so that stage, total and done belong to the same
    // report. All are zero before the first one.
    const VersionManager::Progress progress = Managers::Get(manager).CurrentProgress();
    *stage = static_cast<uint32_t>(progress.Stage);
    *fileInfo = 0;  // A run handles one file at a time.
    *totalSize = progress.Total;
    *nowSize = progress.Done;
    return true;
  });
}

void DynamicAdjustFerrowSystemParameter(void* manager, int32_t key, uint32_t size, const char* value) {
  StandIns::Host::Entry([&] {
    // The keys of the client's `SystemParameterKey`; the receive buffer's size is left to the library.
    constexpr int32_t StallMilliseconds = 1, SlowBytesASecond = 3, SlowSeconds = 4;
    const auto number = Engine::TryParse<uint32_t>({value, size});
    // Text that is no unsigned 32-bit number changes nothing and records no error. Otherwise
    // "5000" under key 1 sets a stall limit of five seconds, and a key that is not listed above
    // has no effect.
    if (!number) return;
    Fetcher& network = Managers::Get(manager).Network;
    if (key == StallMilliseconds) network.StallLimit = std::chrono::milliseconds(*number);
    if (key == SlowBytesASecond) network.SlowLimit = *number;
    if (key == SlowSeconds) network.SlowWindow = std::chrono::seconds(*number);
  });
}

// This updater has no sub-patches and no background downloads, and does not account for its memory.

uint8_t GetSubpatchNewVesion(void* manager, uint32_t, const char*, uint64_t*) {
  return StandIns::Host::Entry([&]() -> uint8_t {
    Managers::Get(manager).LastError = Codes::NotSupported;
    return false;
  });
}
void VersionManagerSetIOSBGDownloadAttribute(void*, uint8_t, uint8_t, uint32_t, uint32_t) {
  StandIns::Host::Entry([&] {});
}
uint64_t GetMemorySize(void*) {
  return StandIns::Host::Entry([&]() -> uint64_t { return 0; });
}
