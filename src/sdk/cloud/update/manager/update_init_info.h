#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/cloud/update/bridge/function_table.h"

namespace Nimbex {

/// The run that a client asks for.
enum UpdateInitType : int32_t {
  UpdateInitType_OnlyProgram = 1,
  UpdateInitType_OnlySource,
  UpdateInitType_SourceCheckAndSync,
  UpdateInitType_SourceCheckAndSync_Optimize_Full,
  UpdateInitType_SourceCheckAndSync_Optimize_Part,
  UpdateInitType_SourceCheckAndSync_Optimize_Full_Scatter,
  UpdateInitType_Only_FirstExtract_All,
  UpdateInitType_Only_FirstExtract_Part,
  UpdateInitType_Only_FirstExtract_Fix,
  /// The program run, then the resource run.
  UpdateInitType_Normal,
};

/// The run that the manager is doing.
enum UpdateType : int32_t {
  UpdateType_Source = 1,
  UpdateType_Program,
  UpdateType_SourceCheckAndSync,
  UpdateType_SourceCheckAndSync_Optimize_Full,
  UpdateType_SourceCheckAndSync_Optimize_Part,
  UpdateType_SourceCheckAndSync_Optimize_Full_Scatter,
  UpdateType_Only_FirstExtract_All,
  UpdateType_Only_FirstExtract_Part,
  UpdateType_Only_FirstExtract_Fix,
  UpdateType_First_ResCheckAndSourceUpdate,
  UpdateType_Only_Wrenq_Subpatch,
  UpdateType_Wrenq_Source_Check,
  UpdateType_Normal,
};

enum class StringInitType { Chinese = 1, English };

enum class VersionUpdateMode {
  UpdateVersionConnectNormal = 1,
  UpdateVersionConnectParallel,
  UpdateVersionConnectMixAuto,
  UpdateVersionGetByCDN,
};

enum class MergeFilelistType { NormalNotMergeRes = 1, MergeAppResIntoSDCARDRes, ModifyResInSDCARDRes };

enum class FerrowImpType { NormalFerrow, CustomizeFerrow_JORVFS };

/// The settings of an update by sub-patches.
struct WrenqUpdateInfo {
  /// Replaces the ordinary resource run of `UpdateInitType_OnlySource`.
  bool useFerrowWrenq = false;
  /// 1, 2 or 3.
  int32_t wrenqUpdateMode = 1;
  /// The version of each sub-patch, by its id. Copies of the record share it.
  std::shared_ptr<std::vector<std::pair<int32_t, std::string>>> subpatchInfo;
};

/// What a client tells the update manager. In the two lists, any of `|,;#` separates the items.
struct UpdateInitInfo {
  UpdateInitType updateInitType = UpdateInitType_Normal;
  std::string gameUpdateUrl;
  std::string versionUrl;
  uint32_t updateChannelId = 0;
  std::string userId;
  std::string worldId;
  bool grayUpdate = false;
  bool getChannelConfig = false;
  bool getRegionid = false;
  /// The first resources lie in the program package, or else in an expansion file: the main one, or the patch.
  bool bFirst_source_in_apk = true;
  bool bObb_type = true;
  /// The list of folders for the partial runs, which do not start without one.
  std::optional<std::string> mNeedExtractList = "";
  bool m_append_source_action = true;
  bool mCreateDiffFilelist = false;
  bool mEnableIOSBgDownload = false;
  bool mEnableApkDiffUpdate = true;
  std::string sdCardPath;
  bool enableCDNGetVersion = false;
  /// A list of addresses, without which the program and resource runs do not start.
  std::optional<std::string> cdnVersionUrl = "https://cdn.invalid/version";
  VersionUpdateMode versionGetMode = VersionUpdateMode::UpdateVersionConnectNormal;
  MergeFilelistType mergeFilelistType = MergeFilelistType::NormalNotMergeRes;
  WrenqUpdateInfo wrenqUpdateInfo;
  bool enableSNI = false;
  /// For `CustomizeFerrow_JORVFS`.
  FunctionTable funDic;
  FerrowImpType ferrowType = FerrowImpType::NormalFerrow;
  uint32_t maxDLTask = 4;
  uint32_t maxDLPerTask = 3;
  uint32_t minDLGapSize = 0x40000;
};

}  // namespace Nimbex
