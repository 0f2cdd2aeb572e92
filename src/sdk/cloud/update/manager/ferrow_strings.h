#pragma once

#include "sdk/cloud/update/bridge/error_code_check.h"
#include "sdk/cloud/update/manager/ferrow_interfaces.h"

namespace Nimbex {

/// What the player reads during each stage of a run.
class IFerrowInfoStringInterface {
 public:
  virtual ~IFerrowInfoStringInterface() = default;
  virtual std::string GetUpdateInfoString(VERSIONSTAGE curVersionStage, UpdateType updatetype,
                                          bool& isDownloading) const = 0;
};

/// What the player reads when a run has failed.
class IFerrowErrorStringInterface {
 public:
  virtual ~IFerrowErrorStringInterface() = default;
  virtual std::string GetUpdateErrorString(UbrelMobile::error_type errortype) const = 0;
};

template <StringInitType Language>
class StageTexts final : public IFerrowInfoStringInterface {
 public:
  std::string GetUpdateInfoString(VERSIONSTAGE curVersionStage, UpdateType updatetype,
                                  bool& isDownloading) const override;
};

template <StringInitType Language>
class ErrorTexts final : public IFerrowErrorStringInterface {
 public:
  std::string GetUpdateErrorString(UbrelMobile::error_type errortype) const override;
};

using FerrowInfoString = StageTexts<StringInitType::Chinese>;
using FerrowInfoStringEnglish = StageTexts<StringInitType::English>;
using FerrowErrorString = ErrorTexts<StringInitType::Chinese>;
using FerrowErrorStringEnglish = ErrorTexts<StringInitType::English>;

/// Such as "[1.50MB/12.00MB]"; kilobytes when the total is below a megabyte.
std::string GetDownSizeShowString(uint64_t totalSize, uint64_t nowSize);

}  // namespace Nimbex
