#pragma once

#include <cstdint>
#include <string>

namespace Nimbex {

/// Values of the remote configuration, whose source `NimbexCore` sets. The native library applies the defaults.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
  virtual int64_t GetLong(const std::string& key, int64_t defaultValue) = 0;
  /// Empty, not the default, when the library fails. It has 1280 bytes of room for the text.
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual double GetDouble(const std::string& key, double defaultValue) = 0;
};

class RemoteConfig : public IRemoteConfig {
 public:
  static RemoteConfig& Instance();

  int32_t GetInt(const std::string& key, int32_t defaultValue) override;
  int64_t GetLong(const std::string& key, int64_t defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  double GetDouble(const std::string& key, double defaultValue) override;
};

}  // namespace Nimbex
