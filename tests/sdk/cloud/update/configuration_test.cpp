#include "engine/core/reflection.h"
#include "sdk/cloud/core/zentor_debug.h"
#include "sdk/cloud/update/bridge/ferrow_function.h"
#include "standins/java/android.h"
#include "update_test.h"

namespace Nimbex {
namespace {

struct WrenqProvider : TestProvider, WrenqFerrowDateInterface {
  std::string GetWrenqUpdateSourcePatchExtractPath() override { return "/patch"; }
  std::string GetWrenqUpdateSourceDiffExtractPath() override { return "/diff"; }
  std::string GetWrenqFixSourceFileJsonPath() override { return "/fix"; }
};

struct Package {
  static void Describe(TypeBuilder<Package>& type) {
    type.Static("GetApkAbsPath", [](StandIns::Activity&) { return std::string("/base.apk"); })
        .Static("GetObbAbsPath", [](StandIns::Activity&) { return std::string("/obb"); })
        .Static("getVersionCode", [](StandIns::Activity&) { return std::string("12"); })
        .Static("getBundleId", [](StandIns::Activity&) { return std::string("org.obel"); });
  }
};

class ConfigurationTest : public UpdateTest {
 protected:
  ConfigurationTest() { Java::RegisterClass("com.morlava.nimbex.ferrow.CuUbrelMobile", TypeOf<Package>()); }

  FerrowConfiguration Make(bool needFirstExtract = true) { return {info, provider, needFirstExtract, R"({"f":1})"}; }

  UpdateInitInfo info{.gameUpdateUrl = "U",
                      .versionUrl = "V",
                      .updateChannelId = 4000000000,
                      .worldId = " ",
                      .getRegionid = true,
                      .mNeedExtractList = "a#b",
                      .cdnVersionUrl = "x|y,,z;"};
  WrenqProvider provider;
};

TEST_F(ConfigurationTest, WritesEachKindOfRunWithItsKeysInOrder) {
  const std::pair<std::string, std::string> pieces[] = {
      {"$head", R"("log_debug":true,"log_error":true,"log_save_path":"/temp","need_down_size":true,"zentor_path":"/sdk",
         "enable_sni":false,"basic_version":{"m_server_url_list":["U"],"nimbex_service_id":4000000000,
         "m_cur_app_version_str":"1.0.0.0")"},
      {"$src", R"("m_cur_src_version_str":"1.0.0.1")"},
      {"$user", R"("nimbex_user_id":"","nimbex_world_id":" ")"},
      {"$urls", R"("m_version_url_list":["V"])"},
      {"$asks", R"("m_u32GetChannelConfig":0,"m_u32GetRegionid":1)"},
      {"$cdn", R"("cdn_version_url":["x","y","","z",""],"m_version_json_save_path":"/save","mVersionGetMode":1,
         "m_enable_cdn_getversion":false)"},
      {"$pre", R"("predownload_config":{"m_cur_sdcard_path":"","m_cur_app_version_str":"1.0.0.0",
         "m_cur_src_version_str":"1.0.0.1"})"},
      {"$first", R"("first_extract":{"m_quff_extract_path":"/save","m_quff_res_save_path":"/save")"},
      {"$files", R"("filelist":[{"filepath":$pack,"filename":"first_source.quff"}]})"},
      {"$pack", R"("apk:///base.apk?assets/first_source.png")"},
      {"$save", R"("m_quff_save_path":"/save","m_file_extract_path":"/save")"},
      {"$wrenq", R"("m_quff_save_path":"/save","m_file_extract_path":"/patch","m_quff_diff_extract_path":"/diff",
         "UseDiffFlist":false)"},
      {"$variant", R"("ferrow_imp_type":0,"func_dic":"{\"f\":1}")"},
      {"$limits", R"("m_max_dl_task":4,"m_max_dl_per_task":3,"m_min_dl_gap_size":262144)"},
  };
  const auto expect = [&](const FerrowConfiguration::Text& text, int type, std::string rest) {
    for (const auto& [name, piece] : pieces) rest = Replace(rest, name, piece);
    EXPECT_EQ(text, Json::Parse(Format("{{\"m_update_type\":{0},{1}}}", type, rest)).Dump());
  };

  expect(Make(false).ProgramUpdate(), 20, R"($head,$user,$urls,$asks,$cdn,"use_wrenq_ferrow":false},$pre,
    "basic_diffupdata":{"m_diff_config_save_path":"/temp","m_diff_temp_path":"/temp","m_nMaxDownloadSpeed":102400000,
    "m_apk_abspath":"/base.apk",$limits,"m_enable_apk_diff":true})");
  expect(Make().SourceUpdate(), 21, R"($head,$src,$user,$urls,$asks,$cdn},$pre,$first,$files,"full_diff":{$save,
    "UseDiffFlist":false,"enable_ios_bgdownload":false,"filelist_info_json_file_path":"/save/user_filelist.json",
    "merge_filelist_type":1,$variant,$limits})");
  expect(Make().FilelistCheck(Filelist_Check_Type_Normal), 19, R"($head,$src,$user,$asks},$pre,$first,$files,
    "filelist_check":{$save,"m_filelist_check_type":1,"enable_ios_bgdownload":false,$variant,$limits})");
  expect(Make().FilelistCheck(Filelist_Check_Type_Part), 19, R"($head,$src,$user},$pre,"filelist_check":{$save,
    "m_app_quff_path":$pack,"m_filelist_check_type":2,"m_need_extract_dir_list":["a","b"],"enable_ios_bgdownload":false})");
  expect(Make().FirstExtract(m_type_extract_part_resource), 21, R"($head,$src,$user,$urls},$pre,$first,
    "m_append_source_action":false,"m_extract_type":2,"m_need_extract_dir_list":["a","b"],$files,"full_diff":{$save})");
  expect(Make().SubpatchQuery(), 21, R"($head,$src,$user,$urls,$asks,"use_wrenq_ferrow":true},
    "full_diff":{$wrenq,"update_mode":2,"use_patch_diff":true,$src},"subpatch_info_list":null)");

  info.wrenqUpdateInfo = {true, 3, std::make_shared<std::vector<std::pair<int32_t, std::string>>>()};
  info.wrenqUpdateInfo.subpatchInfo->emplace_back(7, "1.1");
  expect(Make().WrenqSourceUpdate(), 25, R"($head,$src,$user,$urls,$asks,"use_wrenq_ferrow":true,
    "fix_file_info_list_path":"/fix"},"full_diff":{$wrenq,$src,"update_mode":3,"use_patch_diff":false,
    "fix_file_info_list_path":"/fix"},"subpatch_info_list":[{"id":7,"version":"1.1"}])");
}

TEST_F(ConfigurationTest, FollowsTheGrayFlagAndTheLogLevelAndEscapesTexts) {
  info.grayUpdate = true;
  provider.Temp = "/阿\"\\";
  ZentorDebug::SetLevel(ZentorLogLevel::Error);

  EXPECT_THAT(*Make().ProgramUpdate(),
              StartsWith(R"({"m_update_type":22,"log_debug":false,"log_error":true,"log_save_path":"/\u963f\"\\",)"));
  EXPECT_THAT(*Make().SourceUpdate(), StartsWith(R"({"m_update_type":23,)"));
}

TEST_F(ConfigurationTest, HasNoTextForIncompleteSettings) {
  info.cdnVersionUrl = info.mNeedExtractList = std::nullopt;
  TestProvider plain;
  for (const auto& text :
       {Make().ProgramUpdate(), Make().SourceUpdate(), Make().FilelistCheck(Filelist_Check_Type_Part),
        Make().FirstExtract(m_type_extract_part_resource), Make(false).FirstExtract(m_type_extract_all),
        FerrowConfiguration(info, plain, true, "{}").WrenqSourceUpdate()}) {
    EXPECT_EQ(text, std::nullopt);
  }
}

TEST_F(ConfigurationTest, FindsTheFirstResourcesInAnExpansionFileOnlyWhenItsNameIsKnown) {
  EXPECT_EQ(FerrowFunction::GetFirstExtractQuffPath(false, false),
            "apk:///obb/patch.12.org.obel.obb?assets/first_source.png");
  StandIns::RegisterJavaClasses();
  EXPECT_EQ(FerrowFunction::GetFirstExtractQuffPath(false, true), std::nullopt);
  Java::SetCurrentActivity({});
  EXPECT_EQ(FerrowFunction::GetFirstExtractQuffPath(true, true), std::nullopt);
}

}  // namespace
}  // namespace Nimbex
