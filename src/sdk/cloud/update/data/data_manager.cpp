#include "sdk/cloud/update/data/data_manager.h"

#include <algorithm>

#include "sdk/cloud/update/bridge/ascii.h"
#include "sdk/cloud/update/data/data_downloader.h"
#include "sdk/cloud/update/data/script_forms.h"

namespace UbrelMobile {
namespace {

using Engine::TypeBuilder;
using Engine::Value;

void ReleaseManager(void* manager) {
  if (manager && Nimbex::Libraries::IsCloudOpen()) NIMBEX_ENTRY(ReleaseDataManager)(manager);
}

/// A whole walk through a folder, as the ids of its items.
std::vector<uint32_t> ListFolder(DataQuery& query, uint32_t fileId) {
  UBREL_FIND_FILE_INFO item{};
  const uint32_t walk = query.UbrelFindFirstFile(fileId, item);
  if (walk == 0) return {};
  std::vector<uint32_t> ids{item.fileId};
  while (query.UbrelFindNextFile(walk, item)) ids.push_back(item.fileId);
  query.UbrelFindClose(walk);
  return ids;
}

/// The four fields of the first package's record, in their order.
std::optional<Value::List> FirstPackage(DataQuery& query) {
  UBREL_PACKAGE_INFO info{};
  if (query.GetQuffPackagesInfo(info, 1) == 0) return std::nullopt;
  const auto text = [](const auto& field) {
    return Value::Of(std::string(std::begin(field), std::ranges::find(field, '\0')));
  };
  return Value::List{text(info.szPackageName), text(info.szPackageFilePath), Value::Of(info.currentSize),
                     Value::Of(info.totalSize)};
}

}  // namespace

bool DataReader::Read(uint32_t fileId, uint64_t offset, std::span<uint8_t> buff, uint32_t& readlength) {
  if (!mDataReader) return false;
  const uint32_t room = readlength = std::min<size_t>(readlength, buff.size());
  const bool isRead = NIMBEX_ENTRY(Read)(mDataReader.get(), fileId, offset, buff.data(), &readlength);
  if (readlength <= room) return isRead;
  readlength = 0;
  return false;
}

uint32_t DataReader::GetLastReaderError() {
  return mDataReader ? NIMBEX_ENTRY(GetLastReaderError)(mDataReader.get()) : 0;
}

void DataReader::Describe(TypeBuilder<DataReader>& type) {
  type.Method("Read", &ReadForScript<DataReader>).Method("GetLastReaderError", &DataReader::GetLastReaderError);
}

std::optional<std::string> DataQuery::GetFileName(uint32_t fileId) {
  const char* name = mDataQuery ? NIMBEX_ENTRY(GetIFileName)(mDataQuery.get(), fileId) : nullptr;
  return name ? std::optional<std::string>(name) : std::nullopt;
}

uint32_t DataQuery::GetFileId(const std::string& fileName) {
  return mDataQuery ? NIMBEX_ENTRY(GetIFileId)(mDataQuery.get(), fileName.c_str()) : 0;
}

uint32_t DataQuery::GetFileSize(uint32_t fileId) {
  return mDataQuery ? NIMBEX_ENTRY(GetIFileSize)(mDataQuery.get(), fileId) : 0;
}

bool DataQuery::IsFileReady(uint32_t fileId) {
  return mDataQuery && NIMBEX_ENTRY(IsIFileReady)(mDataQuery.get(), fileId);
}

bool DataQuery::IsDirectory(uint32_t fileId) {
  return mDataQuery && NIMBEX_ENTRY(IsIFileDir)(mDataQuery.get(), fileId);
}

uint32_t DataQuery::UbrelFindFirstFile(uint32_t fileId, UBREL_FIND_FILE_INFO& pInfo) {
  return mDataQuery ? NIMBEX_ENTRY(UbrelFindFirstFile)(mDataQuery.get(), fileId, &pInfo) : 0;
}

bool DataQuery::UbrelFindNextFile(uint32_t findHandle, UBREL_FIND_FILE_INFO& pInfo) {
  return mDataQuery && NIMBEX_ENTRY(UbrelFindNextFile)(mDataQuery.get(), findHandle, &pInfo);
}

bool DataQuery::UbrelFindClose(uint32_t findHandle) {
  return mDataQuery && NIMBEX_ENTRY(UbrelFindClose)(mDataQuery.get(), findHandle);
}

uint32_t DataQuery::GetQuffPackagesInfo(UBREL_PACKAGE_INFO& pInfo, uint32_t count) {
  return mDataQuery ? NIMBEX_ENTRY(GetQuffPackagesInfo)(mDataQuery.get(), &pInfo, std::min(count, 1u)) : 0;
}

uint32_t DataQuery::GetLastDataQueryError() {
  return mDataQuery ? NIMBEX_ENTRY(GetLastDataQueryError)(mDataQuery.get()) : 0;
}

void DataQuery::Describe(TypeBuilder<DataQuery>& type) {
  type.Method("GetFileName", &DataQuery::GetFileName)
      .Method("GetFileId", &DataQuery::GetFileId)
      .Method("GetFileSize", &DataQuery::GetFileSize)
      .Method("IsFileReady", &DataQuery::IsFileReady)
      .Method("IsDirectory", &DataQuery::IsDirectory)
      .Method("ListFolder", &ListFolder)
      .Method("GetQuffPackagesInfo", &FirstPackage)
      .Method("GetLastDataQueryError", &DataQuery::GetLastDataQueryError);
}

UbrelMobileDataManager::UbrelMobileDataManager() : mDataManager(NIMBEX_ENTRY(CreateDataManager)(), &ReleaseManager) {}

bool UbrelMobileDataManager::Init(std::string_view configBuffer) {
  return mDataManager && NIMBEX_ENTRY(InitDataManager)(mDataManager.get(), configBuffer.size(), configBuffer.data());
}

bool UbrelMobileDataManager::Uninit() { return mDataManager && NIMBEX_ENTRY(UnitDataManager)(mDataManager.get()); }

std::shared_ptr<DataReader> UbrelMobileDataManager::GetDataReader() {
  if (!mDataManager) return nullptr;
  return std::make_shared<DataReader>(DataHandle(mDataManager, NIMBEX_ENTRY(GetDataReader)(mDataManager.get())));
}

std::shared_ptr<DataQuery> UbrelMobileDataManager::GetDataQuery() {
  if (!mDataManager) return nullptr;
  return std::make_shared<DataQuery>(DataHandle(mDataManager, NIMBEX_ENTRY(GetDataQuery)(mDataManager.get())));
}

std::shared_ptr<DataDownloader> UbrelMobileDataManager::GetDataDownloader(bool openProgressCallBack) {
  if (!mDataManager) return nullptr;
  void* downloader = NIMBEX_ENTRY(GetDataDownloader)(mDataManager.get(), openProgressCallBack);
  return std::make_shared<DataDownloader>(DataHandle(mDataManager, downloader));
}

bool UbrelMobileDataManager::PollCallBack() {
  const DataHandle manager = mDataManager;  // A callback may drop this wrapper.
  return manager && NIMBEX_ENTRY(DataMgrPollCallback)(manager.get());
}

uint32_t UbrelMobileDataManager::MgrGetDataMgrLastError() {
  return mDataManager ? NIMBEX_ENTRY(GetLastDataMgrError)(mDataManager.get()) : 0;
}

uint64_t UbrelMobileDataManager::MgrGetMemorySize() {
  return mDataManager ? NIMBEX_ENTRY(GetDataMgrMemorySize)(mDataManager.get()) : 0;
}

void UbrelMobileDataManager::Describe(TypeBuilder<UbrelMobileDataManager>& type) {
  type.Method("Uninit", &UbrelMobileDataManager::Uninit)
      .Method("GetDataReader", &UbrelMobileDataManager::GetDataReader)
      .Method("GetDataDownloader", &UbrelMobileDataManager::GetDataDownloader)
      .Method("GetDataQuery", &UbrelMobileDataManager::GetDataQuery)
      .Method("MgrGetDataMgrLastError", &UbrelMobileDataManager::MgrGetDataMgrLastError)
      .Method("MgrGetMemorySize", &UbrelMobileDataManager::MgrGetMemorySize)
      .Method("PollCallBack", &UbrelMobileDataManager::PollCallBack);
}

std::shared_ptr<UbrelMobileDataManager> UbrelMobileData::CreateDataMgr(std::string_view config) {
  const auto manager = std::make_shared<UbrelMobileDataManager>();
  return manager->Init(ToAscii(config)) ? manager : nullptr;
}

void UbrelMobileData::Describe(TypeBuilder<UbrelMobileData>& type) { type.Static("CreateDataMgr", &CreateDataMgr); }

}  // namespace UbrelMobile
