#include "sdk/cloud/update/bridge/version_mgr.h"

#include "sdk/cloud/update/bridge/ascii.h"
#include "sdk/cloud/update/bridge/ferrow_function.h"

namespace UbrelMobile {

using Receiver = UbrelMobileVersionCallBackInterface;

UbrelMobileVersionCallBack::UbrelMobileVersionCallBack(std::shared_ptr<Receiver> imp)
    : CallbackObject(
          std::move(imp), NIMBEX_ENTRY(DestroyVersionInfoCallBack), NIMBEX_ENTRY(GetCallBackGCHandle),
          NIMBEX_ENTRY(CreateVersionInfoCallBack), OnGetNewVersionInfoFunc{Forward<&Receiver::OnGetNewVersionInfo>},
          OnProgressFunc{Forward<&Receiver::OnProgress>}, OnProgressDetailFunc{Forward<&Receiver::OnProgressDetail>},
          OnErrorFunc{Forward<&Receiver::OnError>}, OnSuccessFunc{Forward<&Receiver::OnSuccess>},
          SaveConfigFunc{Forward<&Receiver::SaveConfig>},
          OnNoticeInstallApkFunc{Forward<&Receiver::OnNoticeInstallApk>},
          OnActionMsgFunc{Forward<&Receiver::OnActionMsg>},
          OnFerrowIOSBGDownloadDoneFunc{Forward<&Receiver::OnFerrowIOSBGDownloadDone>}) {}

void VersionMgr::CreateCppVersionManager() {
  DeleteCppVersionManager();
  mVersionMgr = NIMBEX_ENTRY(CreateVersionManager)();
}

void VersionMgr::DeleteCppVersionManager() {
  if (mVersionMgr && Nimbex::Libraries::IsCloudOpen()) NIMBEX_ENTRY(ReleaseVersionManager)(mVersionMgr);
  mVersionMgr = nullptr;
}

bool VersionMgr::MgrInitVersionManager(const UbrelMobileVersionCallBack& callBack, std::string_view configBuffer) {
  return mVersionMgr &&
         NIMBEX_ENTRY(InitVersionMgr)(mVersionMgr, callBack.Handle(), configBuffer.size(), configBuffer.data());
}

bool VersionMgr::MgrUnitVersionManager() { return mVersionMgr && NIMBEX_ENTRY(UnitVersionMgr)(mVersionMgr); }

bool VersionMgr::MgrCheckAppUpdate() { return mVersionMgr && NIMBEX_ENTRY(CheckAppUpdate)(mVersionMgr); }

bool VersionMgr::MgrPoll() {
  if (!mVersionMgr) return false;
  NIMBEX_ENTRY(PoolVersionManager)(mVersionMgr);
  return true;
}

bool VersionMgr::MgrSetNextStage(bool goonWork) {
  return mVersionMgr && NIMBEX_ENTRY(SetNextStage)(mVersionMgr, goonWork);
}

void VersionMgr::MgrCancelUpdate() {
  if (mVersionMgr) NIMBEX_ENTRY(CancelUpdate)(mVersionMgr);
}

int16_t VersionMgr::MgrGetCurDataVersion() { return mVersionMgr ? NIMBEX_ENTRY(GetCurDataVersion)(mVersionMgr) : 0; }

uint32_t VersionMgr::MgrGetVersionMgrLastError() {
  return mVersionMgr ? NIMBEX_ENTRY(GetVersionMgrLastError)(mVersionMgr) : 1;
}

uint64_t VersionMgr::MgrGetMemorySize() { return mVersionMgr ? NIMBEX_ENTRY(GetMemorySize)(mVersionMgr) : 0; }

uint32_t VersionMgr::MgrGetActionDownloadSpeed() {
  return mVersionMgr ? NIMBEX_ENTRY(GetActionDownloadSpeed)(mVersionMgr) : 0;
}

bool VersionMgr::MgrGetProgressDetail(uint32_t& curStage, uint32_t& file_info, uint64_t& totalSize, uint64_t& nowSize) {
  return mVersionMgr && NIMBEX_ENTRY(GetProgressDetail)(mVersionMgr, &curStage, &file_info, &totalSize, &nowSize);
}

bool VersionMgr::MgrGetSubpatchNewVesion(uint32_t subid, const std::string& version, uint64_t& filesize) {
  return mVersionMgr && NIMBEX_ENTRY(GetSubpatchNewVesion)(mVersionMgr, subid, version.c_str(), &filesize);
}

void VersionMgr::MgrSetIOSBGDownloadAttribute(bool bEnableCellularAccess, bool bEnableResumeData,
                                              uint32_t nSessionTimeout, uint32_t nRetry) {
  if (!mVersionMgr) return;
  const auto set = NIMBEX_ENTRY(VersionManagerSetIOSBGDownloadAttribute);
  set(mVersionMgr, bEnableCellularAccess, bEnableResumeData, nSessionTimeout, nRetry);
}

void VersionMgr::MgrDynamicAdjustFerrowSystemParameter(int32_t key, std::string_view configBuffer) {
  if (!mVersionMgr) return;
  NIMBEX_ENTRY(DynamicAdjustFerrowSystemParameter)(mVersionMgr, key, configBuffer.size(), configBuffer.data());
}

bool VersionMgr::InstallApk(const std::string& path) {
  const Engine::JavaObject context = Nimbex::FerrowFunction::ApplicationContext();
  return context && Nimbex::FerrowFunction::InstallApk(path, context) == 0;
}

VersionMgr* UbrelMobileVersion::CreateVersionMgr(std::shared_ptr<Receiver> CallbackImp, std::string_view config) {
  if (!vMgr) {
    vMgr.emplace().CreateCppVersionManager();
    _isInitialised = vMgr->MgrInitVersionManager(mCallback.emplace(std::move(CallbackImp)), ToAscii(config));
    if (!_isInitialised) mLastErr = vMgr->MgrGetVersionMgrLastError();
  }
  return _isInitialised ? &*vMgr : nullptr;
}

void UbrelMobileVersion::DeleteVersionMgr() {
  if (vMgr && Nimbex::Libraries::IsCloudOpen()) vMgr->MgrUnitVersionManager();
  vMgr.reset();
  mCallback.reset();
  _isInitialised = false;
}

}  // namespace UbrelMobile
