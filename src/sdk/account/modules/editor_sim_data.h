#pragma once

#include <string>

#include "engine/core/files.h"
#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {

/// The stored results that stand in for the SDK inside the editor. They lie in the first of two folders of the
/// content that exists, which the build settings "simulator_folder" and "simulator_other_folder" may name.
class EditorSimData {
 public:
  /// "<channel><subChannel>LoginData.txt" as the answer to `methodId`, with the build setting "simulator_token" as
  /// its token. A channel's data also becomes the plain "LoginData.txt". Empty when there is none.
  static std::string GetLoginData(int32_t methodId, const std::string& channel, const std::string& subChannel);
  static std::string GetLogoutData();
  /// The file's text. A missing file is made, empty, for the developer to fill.
  static std::string GetData(const Path& filePath);
  /// A value of the Android build's "VeskConfig.ini"; empty when there is none.
  static std::string GetConfig(std::string_view key);

  static void Describe(TypeBuilder<EditorSimData>& type);
};

}  // namespace Nimbex::Vesk
