#include "sdk/cloud/update/manager/ferrow_configuration.h"

#include "sdk/cloud/core/zentor_debug.h"
#include "sdk/cloud/update/bridge/ferrow_function.h"

namespace Nimbex {
namespace {

using Engine::Json;
using Members = Json::Object;
using Text = FerrowConfiguration::Text;

/// The values of "m_update_type".
enum NativeRun { Check = 19, Program, Source, GrayProgram, GraySource, WrenqMode2, WrenqMode3 };

Members Joined(std::initializer_list<Members> runs) {
  Members members;
  for (const Members& run : runs) members.insert(members.end(), run.begin(), run.end());
  return members;
}

Members Member(std::string key, Json value) { return {{std::move(key), std::move(value)}}; }

Members Section(std::string key, std::initializer_list<Members> runs) { return Member(std::move(key), Joined(runs)); }

std::string Document(std::initializer_list<Members> sections) {
  return Json(Joined(sections)).Dump(Json::Escape::NonAscii);
}

Json::Array SplitList(std::string_view text) {
  Json::Array items;
  while (true) {
    const size_t end = text.find_first_of("|,;#");
    items.emplace_back(text.substr(0, end));
    if (end == text.npos) return items;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

FerrowConfiguration::FerrowConfiguration(const UpdateInitInfo& info, FerrowDateInterface& provider,
                                         bool needFirstExtract, std::string funcInfoJson)
    : _info(info),
      _provider(provider),
      _wrenqProvider(dynamic_cast<WrenqFerrowDateInterface*>(&provider)),
      _needFirstExtract(needFirstExtract),
      _funcInfoJson(std::move(funcInfoJson)) {}

Text FerrowConfiguration::ProgramUpdate() const {
  if (!_info.cdnVersionUrl) return std::nullopt;
  const Members package = {{"m_diff_config_save_path", _provider.GetUpdateTempPath()},
                           {"m_diff_temp_path", _provider.GetUpdateTempPath()},
                           {"m_nMaxDownloadSpeed", 102400000},
                           {"m_apk_abspath", FerrowFunction::GetCurrentVersionApkPath().value_or("")}};
  return Document({
      Header(_info.grayUpdate ? GrayProgram : Program),
      Section("basic_version", {Identity(false), VersionUrlList(), ServerQueries(), CdnVersion(),
                                Member("use_wrenq_ferrow", _info.wrenqUpdateInfo.useFerrowWrenq)}),
      Predownload(),
      FirstExtractSection(),
      Section("basic_diffupdata", {package, DownloadLimits(), Member("m_enable_apk_diff", _info.mEnableApkDiffUpdate)}),
  });
}

Text FerrowConfiguration::SourceUpdate() const {
  if (!_info.cdnVersionUrl) return std::nullopt;
  const Members options = {
      {"UseDiffFlist", _info.mCreateDiffFilelist},
      {"enable_ios_bgdownload", _info.mEnableIOSBgDownload},
      {"filelist_info_json_file_path", _provider.GetUpdateSourceSavePath() + "/user_filelist.json"},
      {"merge_filelist_type", static_cast<int>(_info.mergeFilelistType)}};
  return Document({
      Header(_info.grayUpdate ? GraySource : Source),
      Section("basic_version", {Identity(true), VersionUrlList(), ServerQueries(), CdnVersion()}),
      Predownload(),
      FirstExtractSection(),
      Section("full_diff", {SourceFolders(), options, FileSystemVariant(), DownloadLimits()}),
  });
}

Text FerrowConfiguration::WrenqSourceUpdate() const {
  if (!_wrenqProvider) return std::nullopt;
  const int mode = _info.wrenqUpdateInfo.wrenqUpdateMode;
  NativeRun run = mode == 1 && _info.grayUpdate ? GraySource : Source;
  if (mode == 2) run = WrenqMode2;
  if (mode == 3) run = WrenqMode3;

  const Members fixList = Member("fix_file_info_list_path", _wrenqProvider->GetWrenqFixSourceFileJsonPath());
  const Members options = {{"m_cur_src_version_str", _provider.GetCurrentSourceVersion()},
                           {"update_mode", mode},
                           {"use_patch_diff", mode != 3}};
  return Document({
      Header(run),
      Section("basic_version",
              {Identity(true), VersionUrlList(), ServerQueries(), Member("use_wrenq_ferrow", true), fixList}),
      Section("full_diff", {WrenqFolders(), options, fixList}),
      SubpatchList(),
  });
}

Text FerrowConfiguration::SubpatchQuery() const {
  if (!_wrenqProvider) return std::nullopt;
  const Members options = {
      {"update_mode", 2}, {"use_patch_diff", true}, {"m_cur_src_version_str", _provider.GetCurrentSourceVersion()}};
  return Document({
      Header(Source),
      Section("basic_version", {Identity(true), VersionUrlList(), ServerQueries(), Member("use_wrenq_ferrow", true)}),
      Section("full_diff", {WrenqFolders(), options}),
      SubpatchList(),
  });
}

Text FerrowConfiguration::FilelistCheck(Filelist_Check_Type type) const {
  Members check = Member("m_filelist_check_type", static_cast<int>(type));
  if (type == Filelist_Check_Type_Part) {
    if (!_info.mNeedExtractList) return std::nullopt;
    check.push_back({"m_need_extract_dir_list", SplitList(*_info.mNeedExtractList)});
  }
  check.push_back({"enable_ios_bgdownload", _info.mEnableIOSBgDownload});

  if (type == Filelist_Check_Type_Normal) {
    return Document({
        Header(Check),
        Section("basic_version", {Identity(true), ServerQueries()}),
        Predownload(),
        FirstExtractSection(),
        Section("filelist_check", {SourceFolders(), check, FileSystemVariant(), DownloadLimits()}),
    });
  }
  return Document({
      Header(Check),
      Section("basic_version", {Identity(true)}),
      Predownload(),
      Section("filelist_check", {SourceFolders(), Member("m_app_quff_path", FirstSourceAddress()), check}),
  });
}

Text FerrowConfiguration::FirstExtract(First_Extract_type type) const {
  if (!_needFirstExtract) return std::nullopt;
  Members options = {{"m_append_source_action", false}, {"m_extract_type", static_cast<int>(type)}};
  if (type == m_type_extract_part_resource) {
    if (!_info.mNeedExtractList) return std::nullopt;
    options.push_back({"m_need_extract_dir_list", SplitList(*_info.mNeedExtractList)});
  }
  return Document({
      Header(Source),
      Section("basic_version", {Identity(true), VersionUrlList()}),
      Predownload(),
      FirstExtractSection(options),
      Section("full_diff", {SourceFolders()}),
  });
}

Members FerrowConfiguration::Header(int updateType) const {
  using enum ZentorLogLevel;
  const auto level = ZentorDebug::Level();
  return {{"m_update_type", updateType},
          {"log_debug", level == Info},
          {"log_error", level == Info || level == Error},
          {"log_save_path", _provider.GetUpdateTempPath()},
          {"need_down_size", true},
          {"zentor_path", _provider.GetUpdateZentorPath()},
          {"enable_sni", _info.enableSNI}};
}

Members FerrowConfiguration::Identity(bool withSourceVersion) const {
  Members members = {{"m_server_url_list", Json::Array{_info.gameUpdateUrl}},
                     {"nimbex_service_id", _info.updateChannelId},
                     {"m_cur_app_version_str", _provider.GetCurrentProgramVersion()}};
  if (withSourceVersion) members.push_back({"m_cur_src_version_str", _provider.GetCurrentSourceVersion()});
  members.push_back({"nimbex_user_id", _info.userId});
  members.push_back({"nimbex_world_id", _info.worldId});
  return members;
}

Members FerrowConfiguration::VersionUrlList() const {
  return Member("m_version_url_list", Json::Array{_info.versionUrl});
}

Members FerrowConfiguration::ServerQueries() const {
  return {{"m_u32GetChannelConfig", _info.getChannelConfig ? 1 : 0}, {"m_u32GetRegionid", _info.getRegionid ? 1 : 0}};
}

Members FerrowConfiguration::CdnVersion() const {
  return {{"cdn_version_url", SplitList(*_info.cdnVersionUrl)},
          {"m_version_json_save_path", _provider.GetUpdateSourceSavePath()},
          {"mVersionGetMode", static_cast<int>(_info.versionGetMode)},
          {"m_enable_cdn_getversion", _info.enableCDNGetVersion}};
}

Members FerrowConfiguration::Predownload() const {
  return Member("predownload_config", Members{{"m_cur_sdcard_path", _info.sdCardPath},
                                              {"m_cur_app_version_str", _provider.GetCurrentProgramVersion()},
                                              {"m_cur_src_version_str", _provider.GetCurrentSourceVersion()}});
}

Members FerrowConfiguration::FirstExtractSection(const Members& options) const {
  if (!_needFirstExtract) return {};
  const Members folders = {{"m_quff_extract_path", _provider.GetUpdateSourceSavePath()},
                           {"m_quff_res_save_path", _provider.GetUpdateSourceSavePath()}};
  const Members file = {{"filepath", FirstSourceAddress()}, {"filename", "first_source.quff"}};
  return Section("first_extract", {folders, options, Member("filelist", Json::Array{file})});
}

Members FerrowConfiguration::SourceFolders() const {
  return {{"m_quff_save_path", _provider.GetUpdateSourceSavePath()},
          {"m_file_extract_path", _provider.GetUpdateSourceSavePath()}};
}

Members FerrowConfiguration::WrenqFolders() const {
  return {{"m_quff_save_path", _provider.GetUpdateSourceSavePath()},
          {"m_file_extract_path", _wrenqProvider->GetWrenqUpdateSourcePatchExtractPath()},
          {"m_quff_diff_extract_path", _wrenqProvider->GetWrenqUpdateSourceDiffExtractPath()},
          {"UseDiffFlist", _info.mCreateDiffFilelist}};
}

Members FerrowConfiguration::FileSystemVariant() const {
  return {{"ferrow_imp_type", static_cast<int>(_info.ferrowType)}, {"func_dic", _funcInfoJson}};
}

Members FerrowConfiguration::DownloadLimits() const {
  return {{"m_max_dl_task", _info.maxDLTask},
          {"m_max_dl_per_task", _info.maxDLPerTask},
          {"m_min_dl_gap_size", _info.minDLGapSize}};
}

Members FerrowConfiguration::SubpatchList() const {
  Json::Array list;
  if (const auto& subpatches = _info.wrenqUpdateInfo.subpatchInfo) {
    for (const auto& [id, version] : *subpatches) list.emplace_back(Members{{"id", id}, {"version", version}});
  }
  return Member("subpatch_info_list", list.empty() ? Json() : Json(list));
}

std::string FerrowConfiguration::FirstSourceAddress() const {
  return FerrowFunction::GetFirstExtractQuffPath(_info.bFirst_source_in_apk, _info.bObb_type).value_or("");
}

}  // namespace Nimbex
