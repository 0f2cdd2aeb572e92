#pragma once

#include "engine/device/device.h"
#include "framework/model.h"
#include "sdk/cloud/update/manager/ferrow_interfaces.h"

namespace ObelModel {

/// What the update screens tell their manager: the two versions, and the persistent-data folder for every path.
class FerrowUpdateInterfaceImp final : public Nimbex::FerrowDateInterface {
 public:
  std::string mAppVersion;
  std::string mSourceVersion;

  static std::string GetPath() { return Paths::PersistentData(); }

  std::string GetUpdateTempPath() override { return GetPath(); }
  std::string GetUpdateSourceSavePath() override { return GetPath(); }
  std::string GetUpdateZentorPath() override { return GetPath(); }
  std::string GetUserDateString() override { return ""; }
  std::string GetCurrentSourceVersion() override { return mSourceVersion; }
  std::string GetCurrentProgramVersion() override { return mAppVersion; }
};

}  // namespace ObelModel
