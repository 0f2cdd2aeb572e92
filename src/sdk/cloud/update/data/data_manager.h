#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/ref.h"
#include "sdk/cloud/native/nimbex_data.h"

namespace UbrelMobile {

class DataDownloader;

/// One of the objects that a native data manager hands out; it keeps that manager alive. Without a handle, every
/// operation answers false, zero or nothing, and calls nothing.
using DataHandle = std::shared_ptr<void>;

/// Reads the files of a data manager's archives.
class DataReader {
 public:
  explicit DataReader(DataHandle reader) : mDataReader(std::move(reader)) {}

  /// Reads up to `readlength` bytes, but no more than `buff` holds, and leaves their count there.
  bool Read(uint32_t fileId, uint64_t offset, std::span<uint8_t> buff, uint32_t& readlength);
  uint32_t GetLastReaderError();

  static void Describe(Engine::TypeBuilder<DataReader>& type);

 private:
  DataHandle mDataReader;
};

/// Answers questions about the files of a data manager's archives.
class DataQuery {
 public:
  explicit DataQuery(DataHandle query) : mDataQuery(std::move(query)) {}

  std::optional<std::string> GetFileName(uint32_t fileId);
  uint32_t GetFileId(const std::string& fileName);
  uint32_t GetFileSize(uint32_t fileId);
  bool IsFileReady(uint32_t fileId);
  bool IsDirectory(uint32_t fileId);

  /// Begins a walk through a folder with its first item, and returns the handle of that walk.
  uint32_t UbrelFindFirstFile(uint32_t fileId, UBREL_FIND_FILE_INFO& pInfo);
  bool UbrelFindNextFile(uint32_t findHandle, UBREL_FIND_FILE_INFO& pInfo);
  bool UbrelFindClose(uint32_t findHandle);

  /// There is room for one record, so a larger `count` is taken as 1.
  uint32_t GetQuffPackagesInfo(UBREL_PACKAGE_INFO& pInfo, uint32_t count);
  uint32_t GetLastDataQueryError();

  static void Describe(Engine::TypeBuilder<DataQuery>& type);

 private:
  DataHandle mDataQuery;
};

/// Owns a native data manager, which opens packed archives.
class UbrelMobileDataManager {
 public:
  UbrelMobileDataManager();

  bool Init(std::string_view configBuffer);
  bool Uninit();

  /// Each call makes a new wrapper; null without a manager.
  std::shared_ptr<DataReader> GetDataReader();
  std::shared_ptr<DataQuery> GetDataQuery();
  std::shared_ptr<DataDownloader> GetDataDownloader(bool openProgressCallBack);

  /// Delivers the downloader's callbacks.
  bool PollCallBack();
  uint32_t MgrGetDataMgrLastError();
  uint64_t MgrGetMemorySize();

  static void Describe(Engine::TypeBuilder<UbrelMobileDataManager>& type);

 private:
  DataHandle mDataManager;
};

using UbrelMobileDataMgrInterface = UbrelMobileDataManager;
using UbrelMobileDataReaderInterface = DataReader;
using UbrelMobileDataQueryInterface = DataQuery;

/// Makes data managers.
class UbrelMobileData {
 public:
  /// Null when native code refuses the JSON text `config`.
  static std::shared_ptr<UbrelMobileDataMgrInterface> CreateDataMgr(std::string_view config);

  static void Describe(Engine::TypeBuilder<UbrelMobileData>& type);
};

}  // namespace UbrelMobile
