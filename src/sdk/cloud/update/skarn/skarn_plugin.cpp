#include "sdk/cloud/update/skarn/skarn_plugin.h"

#include <array>

#include "sdk/cloud/update/bridge/ascii.h"

namespace UbrelMobile {

using Receiver = UbrelMobileSkarnCallbackInterface;
using Skarn::InvalidId;

UbrelSkarnPluginCallBack::UbrelSkarnPluginCallBack(std::shared_ptr<Receiver> imp)
    : CallbackObject(std::move(imp), NIMBEX_ENTRY(DestroySkarnCallBack), NIMBEX_ENTRY(GetSkarnCallBackGCHandle),
                     NIMBEX_ENTRY(CreateSkarnCallBack), Skarn::OnInitReturnFunc{Forward<&Receiver::OnSkarnInitReturn>},
                     Skarn::OnInitProgresFunc{Forward<&Receiver::OnSkarnInitProgress>},
                     Skarn::OnDownloadReturnFunc{Forward<&Receiver::OnSkarnDownloadReturn>},
                     Skarn::OnDownloadProgressFunc{Forward<&Receiver::OnSkarnDownloadProgress>},
                     Skarn::OnRestoreReturnFunc{Forward<&Receiver::OnSkarnRestoreReturn>},
                     Skarn::OnRestoreProgresFunc{Forward<&Receiver::OnSkarnRestoreProgress>},
                     Skarn::OnDownloadBatchReturnFunc{Forward<&Receiver::OnSkarnDownloadBatchReturn>},
                     Skarn::OnDownloadBatchProgressFunc{Forward<&Receiver::OnSkarnDownloadBatchProgress>},
                     Skarn::OnDownloadIOSBackgroundDoneFunc{Forward<&Receiver::OnSkarnDownloadIOSBackgroundDone>},
                     Skarn::OnSkarnFileListItemFunc{Forward<&Receiver::OnSkarnFileListItem>}) {}

void UbrelMobileSkarnPlugin::CreateCppSkarnMgr() {
  DestoryCppSkarnMgr();
  mCppSkarnMgr = NIMBEX_ENTRY(CreateSkarnManager)();
}

void UbrelMobileSkarnPlugin::DestoryCppSkarnMgr() {
  if (mCppSkarnMgr && Nimbex::Libraries::IsCloudOpen()) {
    if (mCallback) SkarnPluginUninit();
    NIMBEX_ENTRY(DestorySkarnManager)(mCppSkarnMgr);
  }
  mCppSkarnMgr = nullptr;
}

bool UbrelMobileSkarnPlugin::SkarnPluginInit(std::shared_ptr<Receiver> cb, std::string_view config) {
  if (mCallback) SkarnPluginUninit();  // Native code must let go of the callback object before it is replaced.
  mCallback.emplace(std::move(cb));
  const std::string bytes = ToAscii(config);
  return mCppSkarnMgr && NIMBEX_ENTRY(InitSkarnManager)(mCppSkarnMgr, mCallback->Handle(), bytes.size(), bytes.data());
}

void UbrelMobileSkarnPlugin::SkarnPluginUninit() {
  if (!mCppSkarnMgr) return;
  NIMBEX_ENTRY(UninitSkarnManager)(mCppSkarnMgr);
  mCallback.reset();
}

void UbrelMobileSkarnPlugin::SkarnPluginUpdate() {
  if (mCppSkarnMgr) NIMBEX_ENTRY(SkarnManagerUpdate)(mCppSkarnMgr);
}

uint64_t UbrelMobileSkarnPlugin::SkarnPluginGetFileId(const std::string& filepath) {
  return mCppSkarnMgr ? NIMBEX_ENTRY(SkarnManagerGetFileId)(mCppSkarnMgr, filepath.c_str()) : InvalidId;
}

bool UbrelMobileSkarnPlugin::SkarnPluginIsFileReady(uint64_t fileId) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerIsFileReady)(mCppSkarnMgr, fileId);
}

uint64_t UbrelMobileSkarnPlugin::SkarnPluginGetFileSizeCompressed(uint64_t fileId) {
  return mCppSkarnMgr ? NIMBEX_ENTRY(SkarnManagerGetFileSizeCompressed)(mCppSkarnMgr, fileId) : 0;
}

std::string UbrelMobileSkarnPlugin::SkarnPluginGetFileMd5(uint64_t fileId) {
  std::array<char, 256> buffer{};
  if (!mCppSkarnMgr || !NIMBEX_ENTRY(SkarnManagerGetFileMd5)(mCppSkarnMgr, fileId, buffer.size(), buffer.data()))
    return "";
  const std::string_view text(buffer.data(), buffer.size());
  return std::string(text.substr(0, text.find_last_not_of('\0') + 1));
}

bool UbrelMobileSkarnPlugin::SkarnPluginRemoveFile(uint64_t fileId) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerRemoveFile)(mCppSkarnMgr, fileId);
}

bool UbrelMobileSkarnPlugin::SkarnPluginGetBatchDirFileCount(const std::string& dir, bool blSubDir, uint32_t& nTotal) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerGetBatchDirFileCount)(mCppSkarnMgr, dir.c_str(), blSubDir, &nTotal);
}

uint64_t UbrelMobileSkarnPlugin::SkarnPluginGetBatchDirSizeCompressed(const std::string& dir, bool blSubDir) {
  return mCppSkarnMgr ? NIMBEX_ENTRY(SkarnManagerGetBatchDirSizeCompressed)(mCppSkarnMgr, dir.c_str(), blSubDir) : 0;
}

bool UbrelMobileSkarnPlugin::SkarnPluginIsBatchDirReady(const std::string& dir, bool blSubDir, uint32_t& nTotal,
                                                        uint32_t& nReady, uint32_t& nNotReady) {
  return mCppSkarnMgr &&
         NIMBEX_ENTRY(SkarnManagerIsBatchDirReady)(mCppSkarnMgr, dir.c_str(), blSubDir, &nTotal, &nReady, &nNotReady);
}

uint64_t UbrelMobileSkarnPlugin::SkarnPluginDownloadFile(uint64_t fileId, bool forceSync, uint32_t priority) {
  return mCppSkarnMgr ? NIMBEX_ENTRY(SkarnManagerDownloadFile)(mCppSkarnMgr, fileId, forceSync, priority) : InvalidId;
}

uint64_t UbrelMobileSkarnPlugin::SkarnPluginDownloadBatchDir(const std::string& dir, bool blSubDir, bool forceSync,
                                                             uint32_t priority) {
  return mCppSkarnMgr
             ? NIMBEX_ENTRY(SkarnManagerDownloadBatchDir)(mCppSkarnMgr, dir.c_str(), blSubDir, forceSync, priority)
             : InvalidId;
}

void UbrelMobileSkarnPlugin::SkarnPluginPrepare4DownloadBatchList() {
  if (mCppSkarnMgr) NIMBEX_ENTRY(SkarnManagerPrepare4DownloadBatchList)(mCppSkarnMgr);
}

bool UbrelMobileSkarnPlugin::SkarnPluginAddBatchListItem(uint64_t fileId) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerAddBatchListItem)(mCppSkarnMgr, fileId);
}

uint64_t UbrelMobileSkarnPlugin::SkarnPluginDownloadBatchList(bool forceSync, uint32_t priority) {
  return mCppSkarnMgr ? NIMBEX_ENTRY(SkarnManagerDownloadBatchList)(mCppSkarnMgr, forceSync, priority) : InvalidId;
}

uint64_t UbrelMobileSkarnPlugin::SkarnPluginStartRestoreFiles(uint32_t priority) {
  return mCppSkarnMgr ? NIMBEX_ENTRY(SkarnManagerStartRestoreFiles)(mCppSkarnMgr, priority) : InvalidId;
}

bool UbrelMobileSkarnPlugin::SkarnPluginRemoveTask(uint64_t taskId) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerRemoveTask)(mCppSkarnMgr, taskId);
}

bool UbrelMobileSkarnPlugin::SkarnPluginPauseTask(uint64_t taskId) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerPauseTask)(mCppSkarnMgr, taskId);
}

bool UbrelMobileSkarnPlugin::SkarnPluginResumeTask(uint64_t taskId) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerResumeTask)(mCppSkarnMgr, taskId);
}

bool UbrelMobileSkarnPlugin::SkarnPluginSetTaskPriority(uint64_t taskId, uint32_t priority) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerSetTaskPriority)(mCppSkarnMgr, taskId, priority);
}

double UbrelMobileSkarnPlugin::SkarnPluginGetCurrentSpeed() {
  return mCppSkarnMgr ? NIMBEX_ENTRY(SkarnManagerGetCurrentSpeed)(mCppSkarnMgr) : 0;
}

bool UbrelMobileSkarnPlugin::SkarnPluginSetImmDLMaxSpeed(uint64_t maxSpeed) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerSetImmDLMaxSpeed)(mCppSkarnMgr, maxSpeed);
}

bool UbrelMobileSkarnPlugin::SkarnPluginSetImmDLMaxTask(uint32_t maxTask) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerSetImmDLMaxTask)(mCppSkarnMgr, maxTask);
}

bool UbrelMobileSkarnPlugin::SkarnPluginSetImmDLMaxDownloadsPerTask(uint32_t maxDownloadsPerTask) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerSetImmDLMaxDownloadsPerTask)(mCppSkarnMgr, maxDownloadsPerTask);
}

bool UbrelMobileSkarnPlugin::SkarnPluginSetImmDLGapSize(uint32_t gapSize) {
  return mCppSkarnMgr && NIMBEX_ENTRY(SkarnManagerSetImmDLGapSize)(mCppSkarnMgr, gapSize);
}

void UbrelMobileSkarnPlugin::SkarnPluginSetIOSBGDownloadSkarnSettings(bool bEnableCellularAccess,
                                                                      bool bEnableResumeData, uint32_t nSessionTimeout,
                                                                      uint32_t nRetry, uint32_t nMinFileSize,
                                                                      uint32_t nMaxTasks) {
  if (!mCppSkarnMgr) return;
  const auto set = NIMBEX_ENTRY(SkarnManagerSetIOSBGDownloadSkarnSettings);
  set(mCppSkarnMgr, bEnableCellularAccess, bEnableResumeData, nSessionTimeout, nRetry, nMinFileSize, nMaxTasks);
}

std::shared_ptr<UbrelMobileSkarnPlugin> UbrelMobileSkarn::CreateUbrelMobileSkarnMgr() {
  const auto plugin = std::make_shared<UbrelMobileSkarnPlugin>();
  plugin->CreateCppSkarnMgr();
  return plugin;
}

void UbrelMobileSkarn::DestroyUbrelMobileSkarnMgr(const std::shared_ptr<UbrelMobileSkarnPlugin>& mgr) {
  if (mgr) mgr->DestoryCppSkarnMgr();
}

}  // namespace UbrelMobile
