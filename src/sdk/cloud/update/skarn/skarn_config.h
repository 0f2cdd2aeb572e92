#pragma once

#include "sdk/cloud/update/bridge/function_table.h"

namespace Nimbex {

enum SkarnUpdateInitType : int32_t {
  Skarn_UpdateInitType_SeparateRes,
  Skarn_UpdateInitType_Res4FerrowApp,
  Skarn_UpdateInitType_Res4FerrowRes,
};

enum ShowCurrentFileListType : int32_t {
  Skarn_ShowCurrentFileList_None,
  Skarn_ShowCurrentFileList_DEL,
  Skarn_ShowCurrentFileList_ALL,
};

enum class SkarnImpType { NormalSkarn, CustomizeSkarn_JORVFS };

/// The settings of the on-demand download service.
struct SkarnConfig {
  /// Bytes a second.
  uint32_t maxDownloadSpeed = 10 << 20;
  uint32_t maxDownTask = 3;
  uint32_t maxDownloadsPerTask = 3;
  std::string resDir;
  std::string skarnServerUrl;
  uint32_t skarnProductId = 0;
  std::string skarnGroupMarkId;
  bool needCheck = false;
  bool needFileRestore = false;
  bool removeOldWhenUpdate = true;
  std::string userId;
  int64_t skarnGameId = 0;
  SkarnUpdateInitType skarnUpdateType = Skarn_UpdateInitType_SeparateRes;
  uint32_t ferrowProductId = 0;
  std::string ferrowAppVersion;
  std::string ferrowResVersion;
  bool isAuditVersion = false;
  bool enableIOSBGDownload = false;
  /// For `CustomizeSkarn_JORVFS`.
  FunctionTable funDic;
  SkarnImpType skarnType = SkarnImpType::NormalSkarn;
  ShowCurrentFileListType showFileList = Skarn_ShowCurrentFileList_None;
  bool enableSNI = false;

  /// The JSON that starts the native manager. Its layout is part of the wire format.
  std::string ToText() const;
};

}  // namespace Nimbex
