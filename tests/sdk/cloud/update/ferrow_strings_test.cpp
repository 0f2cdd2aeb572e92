/*
 * Looks up the text of each listed update stage and error type in Chinese and English and compares
 * it with a table, including numbers that have no text of their own. For stages it also checks the
 * flag that the look-up sets through its last argument. Both look-ups are pure questions to
 * constant objects, so the rows do not depend on their order.
 */
#include "sdk/cloud/update/manager/ferrow_strings.h"

#include <gtest/gtest.h>

namespace Nimbex {
namespace {

TEST(FerrowStrings, EachStageAndErrorHasItsTextInBothLanguages) {
  // The kind matters at stage 69, where the Chinese text tells resources from the program while
  // the English one is the same. Numbers without a text, such as 70 or 96 between known stages,
  // fall back to the general "Updating." and count as not downloading.
  const struct {
    int Stage;
    UpdateType Kind;
    const char* Chinese;
    const char* English;
    bool IsDownloading;
  } stages[] = {
      {10, UpdateType_Program, "释放资源", "Unpacking Game Resources", false},
      {69, UpdateType_Source, "获取资源版本信息", "Getting Version Info", false},
      {69, UpdateType_Program, "获取程序版本信息", "Getting Version Info", false},
      {71, UpdateType_Program, "下载配置文件", "Downloading Configuration File", true},
      {72, UpdateType_Program, "下载差异文件", "Downloading Files", true},
      {73, UpdateType_Program, "下载文件", "Downloading Files", true},
      {74, UpdateType_Program, "校验文件", "Checking Files", false},
      {75, UpdateType_Program, "校验文件", "Checking Files", false},
      {76, UpdateType_Program, "校验文件", "Checking Files", false},
      {77, UpdateType_Program, "校验文件", "Checking Files", false},
      {78, UpdateType_Program, "合并差异文件", "Merging Files", false},
      {79, UpdateType_Program, "校验文件", "Checking Files", false},
      {80, UpdateType_Program, "校验预下载文件", "Checking PreDownload Files", false},
      {91, UpdateType_Source, "下载配置文件", "Downloading Configuration File", true},
      {92, UpdateType_Source, "准备更新", "Preparing to Update", false},
      {93, UpdateType_Source, "分析差异", "Analyzing Files", false},
      {94, UpdateType_Source, "下载资源", "Downloading Resources", true},
      {95, UpdateType_Source, "解压资源", "Unpacking Game Resources", false},
      {97, UpdateType_Source, "校验预下载资源文件", "Checking PreDownload Resource Files", false},
      {98, UpdateType_Source, "解压预下载资源文件", "Unpacking Predownload Resources Files", false},
      {0, UpdateType_Program, "正在更新中", "Updating.", false},
      {70, UpdateType_Program, "正在更新中", "Updating.", false},
      {90, UpdateType_Source, "正在更新中", "Updating.", false},
      {96, UpdateType_Source, "正在更新中", "Updating.", false},
      {99, UpdateType_Source, "正在更新中", "Updating.", false},
      {100, UpdateType_Source, "正在更新中", "Updating.", false},
      {202, UpdateType_Source, "正在更新中", "Updating.", false},
  };
  // Whether a stage downloads is set either way before the look-up.
  const FerrowInfoString chinese;
  const FerrowInfoStringEnglish english;
  for (const auto& each : stages) {
    SCOPED_TRACE(each.Stage);
    const auto stage = static_cast<VERSIONSTAGE>(each.Stage);
    // Stage 73 goes in with false and must come out true; stage 74 goes in with true and must come
    // out false. A look-up that left the flag alone would fail on both.
    bool isDownloading = !each.IsDownloading;
    EXPECT_EQ(chinese.GetUpdateInfoString(stage, each.Kind, isDownloading), each.Chinese);
    EXPECT_EQ(isDownloading, each.IsDownloading);
    // Turned round again, because the Chinese look-up has already left the right value here and
    // would hide an English one that sets nothing.
    isDownloading = !each.IsDownloading;
    EXPECT_EQ(english.GetUpdateInfoString(stage, each.Kind, isDownloading), each.English);
    EXPECT_EQ(isDownloading, each.IsDownloading);
  }

  // Types 4 and 5 share their text, and 0, 9 and -1 get the general failure. The manager's tests
  // match the beginnings of several English texts, for example "Connection Timeout", so a new
  // wording has to be carried over there.
  const struct {
    int Type;
    const char* Chinese;
    const char* English;
  } errors[] = {
      {1, "网络错误，请确认网络状态后重试", "Connection Error. Please Check your Internet Connection."},
      {2, "网络超时，请确认网络状态后重试", "Connection Timeout. Please Check your Internet Connection."},
      {3, "磁盘空间不足，请清理空间后重试", "Not Enough Storage Space. Please Make Room for the Update."},
      {4, "系统错误，请重启手机", "System Error. Please Try Again after Rebooting."},
      {5, "系统错误，请重启手机", "System Error. Please Try Again after Rebooting."},
      {6, "当前版本不支持更新，请到市场上下载最新版本",
       "The Current Version is Too Old. Please Download the Latest Version."},
      {7, "未知错误，检查网络，检查磁盘空间后重启更新",
       "Unknown Error. Try Again after Checking Your Internet Connection and Storage Space."},
      {8, "当前的环境下载异常，请到市场下载最新版本", "Connection Error. Please Get the Latest Version of the App."},
      {0, "更新失败", "Update Failed"},
      {9, "更新失败", "Update Failed"},
      {-1, "更新失败", "Update Failed"},
  };
  const FerrowErrorString chineseErrors;
  const FerrowErrorStringEnglish englishErrors;
  for (const auto& each : errors) {
    SCOPED_TRACE(each.Type);
    // The cast lets numbers outside the known types through, and the look-up must answer them with
    // a text too.
    const auto type = static_cast<UbrelMobile::error_type>(each.Type);
    EXPECT_EQ(chineseErrors.GetUpdateErrorString(type), each.Chinese);
    EXPECT_EQ(englishErrors.GetUpdateErrorString(type), each.English);
  }
}

}  // namespace
}  // namespace Nimbex
