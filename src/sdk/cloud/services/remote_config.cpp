/*
 * Reads typed configuration values straight from the native library by key. The shared object
 * keeps no values of its own, so what a call returns depends on the library and the default passed
 * in.
 */
#include "sdk/cloud/services/remote_config.h"

#include <array>

#include "engine/core/global.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbexcore.h"

namespace Nimbex {

RemoteConfig& RemoteConfig::Instance() { return Engine::Global<RemoteConfig>::Get(); }

int32_t RemoteConfig::GetInt(const std::string& key, int32_t defaultValue) {
  return NIMBEXCORE_ENTRY(tolmar_remoteconfig_GetInt)(key.c_str(), defaultValue);
}

int64_t RemoteConfig::GetLong(const std::string& key, int64_t defaultValue) {
  return NIMBEXCORE_ENTRY(tolmar_remoteconfig_GetLong)(key.c_str(), defaultValue);
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue) {
  constexpr int32_t Capacity = 1280;
  // Zero-filled and one byte longer than the library is told: 1281 bytes against 1280, so index
  // 1280 stays zero.
  std::array<char, Capacity + 1> text{};  // The last byte ends a text that fills its room.
  const bool isRead =
      NIMBEXCORE_ENTRY(tolmar_remoteconfig_GetString)(key.c_str(), text.data(), Capacity, defaultValue.c_str());
  // The string is copied out up to the first zero byte before the buffer goes out of scope.
  return isRead ? text.data() : "";
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
  return NIMBEXCORE_ENTRY(tolmar_remoteconfig_GetBool)(key.c_str(), defaultValue);
}

double RemoteConfig::GetDouble(const std::string& key, double defaultValue) {
  return NIMBEXCORE_ENTRY(tolmar_remoteconfig_GetDouble)(key.c_str(), defaultValue);
}

}  // namespace Nimbex
