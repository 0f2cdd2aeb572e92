#include "sdk/cloud/update/data/ferrow_quff_data.h"

#include "engine/core/json.h"
#include "sdk/cloud/update/bridge/ferrow_function.h"
#include "sdk/cloud/update/data/script_forms.h"

namespace Nimbex {

using Engine::Json;
using Engine::TypeBuilder;

void DataQuffInitInfo::Describe(TypeBuilder<DataQuffInitInfo>& type) {
  type.Field("isHasPwd", &DataQuffInitInfo::isHasPwd)
      .Field("password", &DataQuffInitInfo::password)
      .Field("quffFileSize", &DataQuffInitInfo::quffFileSize)
      .Field("quffpath", &DataQuffInitInfo::quffpath)
      .Field("quffname", &DataQuffInitInfo::quffname);
}

bool FerrowQuffDataImp::Init(const DataQuffInitInfo& initinfo) {
  mInitinfo = initinfo;
  mgr = UbrelMobile::UbrelMobileData::CreateDataMgr(getQuffConfig());
  mReader = mgr ? mgr->GetDataReader() : nullptr;
  mFinder = mReader ? mgr->GetDataQuery() : nullptr;
  return mFinder != nullptr;
}

bool FerrowQuffDataImp::Uninit() {
  mReader.reset();
  mFinder.reset();
  return mgr && std::exchange(mgr, nullptr)->Uninit();
}

std::optional<std::string> FerrowQuffDataImp::GetQuffPath(bool bQuffInAPK) const {
  return FerrowFunction::GetFirstExtractQuffPath(bQuffInAPK, true);
}

bool FerrowQuffDataImp::Read(uint32_t fileId, uint64_t offsetInFile, std::span<uint8_t> buff, uint32_t& readlength) {
  return mReader && mReader->Read(fileId, offsetInFile, buff, readlength);
}

std::string FerrowQuffDataImp::getQuffConfig() const {
  const Json::Object file = {{"filemetaurl", ""},
                             {"filename", mInitinfo.quffname},
                             {"filepath", mInitinfo.quffpath},
                             {"filesize", mInitinfo.quffFileSize},
                             {"readonly", true},
                             {"resfilename", ""},
                             {"url", mInitinfo.quffpath}};
  const Json::Object password = {{"haspassword", mInitinfo.isHasPwd}, {"value", mInitinfo.password}};
  const Json::Object archives = {{"filelist", Json::Array{file}}, {"hasquff", true}, {"password", password}};
  return Json().Set("quff", archives).Dump(Json::Escape::NonAscii);
}

void FerrowQuffDataImp::Describe(TypeBuilder<FerrowQuffDataImp>& type) {
  type.Method("Init", &FerrowQuffDataImp::Init)
      .Method("Uninit", &FerrowQuffDataImp::Uninit)
      .Method("IsFileNewestInQuff", &FerrowQuffDataImp::IsFileNewestInQuff)
      .Method("GetLastError", &FerrowQuffDataImp::GetLastError)
      .Method("GetQuffPath", &FerrowQuffDataImp::GetQuffPath)
      .Method("GetFileName", &FerrowQuffDataImp::GetFileName)
      .Method("GetFileId", &FerrowQuffDataImp::GetFileId)
      .Method("GetFileSize", &FerrowQuffDataImp::GetFileSize)
      .Method("IsDirectory", &FerrowQuffDataImp::IsDirectory)
      .Method("Read", &UbrelMobile::ReadForScript<FerrowQuffDataImp>);
}

void FerrowQuffDataFactory::Describe(TypeBuilder<FerrowQuffDataFactory>& type) {
  type.Method("CreateFerrowDataMgr", &FerrowQuffDataFactory::CreateFerrowDataMgr);
}

}  // namespace Nimbex
