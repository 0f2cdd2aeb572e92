#include "sdk/cloud/update/skarn/skarn_res_mgr.h"

#include "engine/core/global.h"

namespace Nimbex {
namespace {

using UbrelMobile::UbrelMobileSkarn;

/// Passes the native callbacks on to the game, with their numbers as enumerations.
class Relay final : public UbrelMobile::UbrelMobileSkarnCallbackInterface {
 public:
  explicit Relay(std::shared_ptr<ISkarnCallBack> cb) : skarnCB(std::move(cb)) {}

  void OnSkarnInitReturn(bool isSuccess, uint32_t errorCode) override { skarnCB->OnInitReturn(isSuccess, errorCode); }
  void OnSkarnInitProgress(uint32_t stage, uint64_t nowSize, uint64_t totalSize) override {
    skarnCB->OnInitProgress(SkarnInitStage{stage}, nowSize, totalSize);
  }
  void OnSkarnDownloadReturn(uint64_t taskId, uint64_t fileid, bool isSuccess, uint32_t errorCode) override {
    skarnCB->OnDownloadReturn(taskId, fileid, isSuccess, errorCode);
  }
  void OnSkarnDownloadProgress(uint64_t taskId, uint64_t nowSize, uint64_t totalSize) override {
    skarnCB->OnDownloadProgress(taskId, nowSize, totalSize);
  }
  void OnSkarnRestoreReturn(bool isSuccess, uint32_t errorCode) override {
    skarnCB->OnRestoreReturn(isSuccess, errorCode);
  }
  void OnSkarnRestoreProgress(uint32_t stage, uint64_t nowSize, uint64_t totalSize) override {
    skarnCB->OnRestoreProgress(SkarnRestoreStage{stage}, nowSize, totalSize);
  }
  void OnSkarnDownloadBatchReturn(uint64_t batchTaskId, uint64_t fileid, bool isSuccess, uint32_t errorCode,
                                  uint32_t batchType, const std::string& strRet) override {
    skarnCB->OnDownloadBatchReturn(batchTaskId, fileid, isSuccess, errorCode, SkarnBatchDownloadType{batchType},
                                   strRet);
  }
  void OnSkarnDownloadBatchProgress(uint64_t batchTaskId, uint64_t nowSize, uint64_t totalSize) override {
    skarnCB->OnDownloadBatchProgress(batchTaskId, nowSize, totalSize);
  }
  void OnSkarnDownloadIOSBackgroundDone() override {}
  void OnSkarnFileListItem(const std::string& strFileName, uint32_t fileStatus) override {
    skarnCB->OnSkarnFileListItem(strFileName, SkarnFileListStatus{fileStatus});
  }

 private:
  const std::shared_ptr<ISkarnCallBack> skarnCB;
};

/// The library is asked for first, so that it is still there when the factory's manager stops.
struct FactorySlot {
  Engine::NativeLibrary& Library = Libraries::Cloud();
  SkarnFactory Factory;
};

}  // namespace

bool SkarnResMgrCore::InitResManager(const SkarnConfig& config, std::shared_ptr<ISkarnCallBack> cb) {
  if (!cb) return false;
  UnInitResManager();
  skarnPlugin = UbrelMobileSkarn::CreateUbrelMobileSkarnMgr();
  return skarnPlugin->SkarnPluginInit(std::make_shared<Relay>(std::move(cb)), config.ToText());
}

void SkarnResMgrCore::UnInitResManager() {
  skarnPlugin->SkarnPluginUninit();
  UbrelMobileSkarn::DestroyUbrelMobileSkarnMgr(skarnPlugin);
}

void SkarnResMgrCore::Update() {
  const auto plugin = skarnPlugin;  // A callback may start this manager anew, or drop it.
  plugin->SkarnPluginUpdate();
}

uint64_t SkarnResMgrCore::DownloadBatchList(const std::vector<std::string>& lst, bool forceSync, uint32_t priority) {
  if (lst.empty()) return SkarnFactory::InvalidTaskId;
  skarnPlugin->SkarnPluginPrepare4DownloadBatchList();
  bool hasItems = false;
  for (const std::string& path : lst) {
    const uint64_t id = GetFileId(path);
    if (id != SkarnFactory::InvalidFileId && skarnPlugin->SkarnPluginAddBatchListItem(id)) hasItems = true;
  }
  return hasItems ? skarnPlugin->SkarnPluginDownloadBatchList(forceSync, priority) : SkarnFactory::InvalidTaskId;
}

SkarnFactory& SkarnFactory::GetInstance() { return Engine::Global<FactorySlot>::Get().Factory; }

void SkarnFactory::CreateSkarnMgr() {
  if (!resManager) resManager = std::make_shared<SkarnResMgrCore>();
}

}  // namespace Nimbex
