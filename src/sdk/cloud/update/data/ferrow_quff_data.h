#pragma once

#include "sdk/cloud/update/data/data_manager.h"

namespace Nimbex {

/// Where a packed archive is and how it opens.
struct DataQuffInitInfo {
  bool isHasPwd = false;
  std::string password;
  uint64_t quffFileSize = 0;
  std::string quffpath;
  std::string quffname;

  static void Describe(Engine::TypeBuilder<DataQuffInitInfo>& type);
};

/// Reads one packed archive. While none is open, numbers answer `NotOpen` and everything else false or nothing.
class FerrowQuffDataImp {
 public:
  static constexpr uint32_t NotOpen = UINT32_MAX;

  bool Init(const DataQuffInitInfo& initinfo);
  bool Uninit();

  bool IsFileNewestInQuff(const std::string& /*fileName*/) const { return true; }
  uint32_t GetLastError() { return mgr ? mgr->MgrGetDataMgrLastError() : NotOpen; }
  /// The address of the first resources, in the program package or in its main expansion file.
  std::optional<std::string> GetQuffPath(bool bQuffInAPK) const;

  std::optional<std::string> GetFileName(uint32_t fileId) {
    return mFinder ? mFinder->GetFileName(fileId) : std::nullopt;
  }
  uint32_t GetFileId(const std::string& fileName) { return mFinder ? mFinder->GetFileId(fileName) : NotOpen; }
  uint32_t GetFileSize(uint32_t fileId) { return mFinder ? mFinder->GetFileSize(fileId) : NotOpen; }
  bool IsDirectory(uint32_t fileId) { return mFinder && mFinder->IsDirectory(fileId); }
  bool Read(uint32_t fileId, uint64_t offsetInFile, std::span<uint8_t> buff, uint32_t& readlength);

  /// The data manager's configuration for the archive of the last `Init`.
  std::string getQuffConfig() const;

  static void Describe(Engine::TypeBuilder<FerrowQuffDataImp>& type);

 private:
  std::shared_ptr<UbrelMobile::UbrelMobileDataMgrInterface> mgr;
  std::shared_ptr<UbrelMobile::UbrelMobileDataReaderInterface> mReader;
  std::shared_ptr<UbrelMobile::UbrelMobileDataQueryInterface> mFinder;
  DataQuffInitInfo mInitinfo;
};

using IFerrowQuffDataInterface = FerrowQuffDataImp;

/// Makes archive readers, and keeps the last one.
class FerrowQuffDataFactory {
 public:
  std::shared_ptr<IFerrowQuffDataInterface> CreateFerrowDataMgr() {
    return mFerrowDataQuffMgr = std::make_shared<FerrowQuffDataImp>();
  }

  static void Describe(Engine::TypeBuilder<FerrowQuffDataFactory>& type);

 private:
  std::shared_ptr<IFerrowQuffDataInterface> mFerrowDataQuffMgr;
};

}  // namespace Nimbex
