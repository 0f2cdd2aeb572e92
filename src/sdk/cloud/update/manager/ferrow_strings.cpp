/*
 * Supplies the Chinese and English texts for an update's stages and errors, and the size display
 * that goes with a transfer. Both languages sit side by side in two constant tables, searched by
 * stage or by error type, and the template argument of the class picks the column. A value without
 * a row gets a general text, so a lookup returns something to show even for a stage or error that
 * the tables do not know. Nothing here keeps state between calls.
 */
#include "sdk/cloud/update/manager/ferrow_strings.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Nimbex {
namespace {

using enum VERSIONSTAGE;
using enum UbrelMobile::error_type;

// One text in both languages, held as literals so that the tables can be constant expressions. A
// language other than Chinese reads the English.
struct Phrase {
  const char* Chinese;
  const char* English;

  std::string In(StringInitType language) const { return language == StringInitType::Chinese ? Chinese : English; }
};

struct StageRow {
  VERSIONSTAGE Stage;
  Phrase Text;
  // Reaches the caller through `isDownloading`; a row that leaves it out counts as no download.
  bool IsDownload = false;
};

constexpr Phrase OtherStage{"正在更新中", "Updating."};
// Takes the place of the `VS_Ferrow_Version` row during an `UpdateType_Source` run, because the
// Chinese of that row speaks of the program's version; the English is the same.
constexpr Phrase GettingSourceVersion{"获取资源版本信息", "Getting Version Info"};
constexpr StageRow Stages[] = {
    {VS_FirstExtract, {"释放资源", "Unpacking Game Resources"}},
    {VS_Ferrow_Version, {"获取程序版本信息", "Getting Version Info"}},
    {VS_ApkUpdateDownConfig, {"下载配置文件", "Downloading Configuration File"}, true},
    {VS_ApkUpdateDownDiffFile, {"下载差异文件", "Downloading Files"}, true},
    {VS_ApkUpdateDownFullApk, {"下载文件", "Downloading Files"}, true},
    {VS_ApkUpdateCheckCompletedApk, {"校验文件", "Checking Files"}},
    {VS_ApkUpdateCheckLocalApk, {"校验文件", "Checking Files"}},
    {VS_ApkUpdateCheckConfig, {"校验文件", "Checking Files"}},
    {VS_ApkUpdateCheckDiff, {"校验文件", "Checking Files"}},
    {VS_ApkUpdateMergeDiff, {"合并差异文件", "Merging Files"}},
    {VS_ApkUpdateCheckFull, {"校验文件", "Checking Files"}},
    {VS_ApkUpdateCheckPredownloadApk, {"校验预下载文件", "Checking PreDownload Files"}},
    {VS_SourceUpdateDownloadList, {"下载配置文件", "Downloading Configuration File"}, true},
    {VS_SourcePrepareUpdate, {"准备更新", "Preparing to Update"}},
    {VS_SourceAnalyseDiff, {"分析差异", "Analyzing Files"}},
    {VS_SourceDownload, {"下载资源", "Downloading Resources"}, true},
    {VS_SourceExtract, {"解压资源", "Unpacking Game Resources"}},
    {VS_SourceCheckPredownloadPatch, {"校验预下载资源文件", "Checking PreDownload Resource Files"}},
    {VS_SourceExtractPredownloadPatch, {"解压预下载资源文件", "Unpacking Predownload Resources Files"}},
};

struct ErrorRow {
  UbrelMobile::error_type Type;
  Phrase Text;
};

constexpr Phrase OtherError{"更新失败", "Update Failed"};
constexpr ErrorRow Errors[] = {
    {error_type_network,
     {"网络错误，请确认网络状态后重试", "Connection Error. Please Check your Internet Connection."}},
    {error_type_net_timeout,
     {"网络超时，请确认网络状态后重试", "Connection Timeout. Please Check your Internet Connection."}},
    {error_type_device_hasno_space,
     {"磁盘空间不足，请清理空间后重试", "Not Enough Storage Space. Please Make Room for the Update."}},
    {error_type_other_system_error, {"系统错误，请重启手机", "System Error. Please Try Again after Rebooting."}},
    {error_type_other_error, {"系统错误，请重启手机", "System Error. Please Try Again after Rebooting."}},
    {error_type_cur_version_not_support_update,
     {"当前版本不支持更新，请到市场上下载最新版本",
      "The Current Version is Too Old. Please Download the Latest Version."}},
    {error_type_can_not_sure,
     {"未知错误，检查网络，检查磁盘空间后重启更新",
      "Unknown Error. Try Again after Checking Your Internet Connection and Storage Space."}},
    {error_type_cur_net_not_support_update,
     {"当前的环境下载异常，请到市场下载最新版本", "Connection Error. Please Get the Latest Version of the App."}},
};

}  // namespace

template <StringInitType Language>
std::string StageTexts<Language>::GetUpdateInfoString(VERSIONSTAGE curVersionStage, UpdateType updatetype,
                                                      bool& isDownloading) const {
  // Cleared first, since the two returns for texts outside the table leave it as it is.
  isDownloading = false;
  if (curVersionStage == VS_Ferrow_Version && updatetype == UpdateType_Source) return GettingSourceVersion.In(Language);
  const auto* row = std::ranges::find(Stages, curVersionStage, &StageRow::Stage);
  if (row == std::end(Stages)) return OtherStage.In(Language);
  isDownloading = row->IsDownload;
  return row->Text.In(Language);
}

template <StringInitType Language>
std::string ErrorTexts<Language>::GetUpdateErrorString(UbrelMobile::error_type errortype) const {
  const auto* row = std::ranges::find(Errors, errortype, &ErrorRow::Type);
  return (row != std::end(Errors) ? row->Text : OtherError).In(Language);
}

// The member bodies are defined in this source file, so other files can link only against the
// languages instantiated here; a further language needs its own lines.
template class StageTexts<StringInitType::Chinese>;
template class StageTexts<StringInitType::English>;
template class ErrorTexts<StringInitType::Chinese>;
template class ErrorTexts<StringInitType::English>;

std::string GetDownSizeShowString(uint64_t totalSize, uint64_t nowSize) {
  constexpr uint64_t Kilobyte = 1 << 10;
  constexpr uint64_t Megabyte = 1 << 20;
  if (totalSize == 0) return "[-/-]";
  // The total alone picks the unit for both figures, so 512 KB of 12 MB reads [0.50MB/12.00MB].
  const bool isLarge = totalSize >= Megabyte;
  // A float, so that the divisions below keep the fraction that integers would drop.
  const float unit = isLarge ? Megabyte : Kilobyte;
  return Engine::Format(isLarge ? "[{0:F2}MB/{1:F2}MB]" : "[{0:F2}KB/{1:F2}KB]", nowSize / unit, totalSize / unit);
}

}  // namespace Nimbex
