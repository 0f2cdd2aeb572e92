#include "sdk/account/modules/editor_sim_data.h"

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/vesk_log.h"

namespace Nimbex::Vesk {
namespace {

constexpr const char* LoginFile = "LoginData.txt";
constexpr const char* ConfigFile = "Plugins/Android/assets/VeskConfig.ini";

Path DataFolder() {
  const Path first = Paths::Content() / BuildSettings::Text("simulator_folder", "Vesk/Simulator");
  const Path other = Paths::Content() / BuildSettings::Text("simulator_other_folder", "Nimbex/Vesk/Simulator");
  return !exists(first) && exists(other) ? other : first;
}

void WriteLoginData(std::string_view data) {
  try {
    Files::Write(DataFolder() / LoginFile, data);
  } catch (const IoError& error) {
    VeskLog::Log(error.StackTrace());
  }
}

}  // namespace

std::string EditorSimData::GetLoginData(int32_t methodId, const std::string& channel, const std::string& subChannel) {
  const auto file = Files::Inside(DataFolder(), channel + subChannel + LoginFile);
  if (!file) {
    VeskLog::LogError(Format("The simulator refuses channel={0} subChannel={1}", channel, subChannel));
    return {};
  }

  std::string data = GetData(*file);
  if (data.empty()) return data;
  if (!channel.empty()) WriteLoginData(data);
  try {
    const auto login = VeskLoginRet::FromText(data);
    login->MethodNameId = methodId;
    login->Token = BuildSettings::Text("simulator_token", "VESKLOGINMOCKER_" + std::string(32, '0'));
    return login->ToString();
  } catch (const Error& error) {
    VeskLog::Log("Wrong VeskLoginRet data " + data);
    VeskLog::Log(error.StackTrace());
    return data;
  }
}

std::string EditorSimData::GetLogoutData() { return GetData(DataFolder() / "LogoutData.txt"); }

std::string EditorSimData::GetData(const Path& filePath) {
  if (exists(filePath)) return Files::ReadText(filePath);
  VeskLog::Log("File Not Exist, " + filePath.string());
  Files::Write(filePath, "");
  return {};
}

std::string EditorSimData::GetConfig(std::string_view key) {
  const Path file = Paths::Content() / ConfigFile;
  if (!exists(file)) {
    Console::Error(Format("There is no VeskConfig.ini in Android SDK, path = {0}", ConfigFile));
    return {};
  }
  for (const std::string& line : Split(Files::ReadText(file), "\n")) {
    const auto pieces = Split(line, "=");
    if (pieces.size() > 1 && Trim(pieces[0]) == key) return std::string(Trim(pieces[1]));
  }
  return {};
}

void EditorSimData::Describe(TypeBuilder<EditorSimData>& type) {
  type.Static("GetLoginData", &GetLoginData).Static("GetLogoutData", &GetLogoutData).Static("GetConfig", &GetConfig);
}

}  // namespace Nimbex::Vesk
