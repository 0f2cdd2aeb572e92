#include "sdk/cloud/update/skarn/skarn_config.h"

#include "engine/core/text.h"

namespace Nimbex {
namespace {

using Engine::Json;

std::string Member(std::string_view key, const Json& value) {
  return Engine::Format("\"{0}\":{1}", key, value.Dump(Json::Escape::NonAscii));
}

}  // namespace

std::string SkarnConfig::ToText() const {
  const std::string flags[] = {
      Member("need_fileRestore", needFileRestore),
      Member("isAuditVersion", isAuditVersion),
      Member("remove_old_when_update", removeOldWhenUpdate),
      Member("enable_ios_bgdownload", enableIOSBGDownload),
      Member("enable_sni", enableSNI),
  };
  const std::string lines[] = {
      Member("res_dir", resDir),
      Member("skarn_server", skarnServerUrl),
      Member("skarn_group_mark_id", skarnGroupMarkId),
      Member("max_down_speed", maxDownloadSpeed),
      Member("max_down_task", maxDownTask),
      Member("max_download_pertask", maxDownloadsPerTask),
      Member("need_check", needCheck),
      Member("user_id", userId),
      Member("skarn_product_id", skarnProductId),
      Member("skarn_game_id", skarnGameId),
      Member("update_type", static_cast<int>(skarnUpdateType)),
      Member("ferrow_product_id", ferrowProductId),
      Member("ferrow_app_version", ferrowAppVersion),
      Member("ferrow_res_version", ferrowResVersion),
      Engine::Join(flags, ","),
      Member("show_filelist", static_cast<int>(showFileList)),
      Member("skarn_imp_type", static_cast<int>(skarnType)),
      Member("func_dic", skarnType == SkarnImpType::CustomizeSkarn_JORVFS ? FunctionTableText(funDic) : "{}"),
  };
  const std::string newLine = "\n" + std::string(22, ' ');
  return "{" + newLine + Engine::Join(lines, "," + newLine) + newLine + "}";
}

}  // namespace Nimbex
