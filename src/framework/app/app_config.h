#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "framework/model.h"

namespace ObelModel {

/// The resource "AppConfig": the channel through which this build is distributed, and the settings of each channel.
class AppConfig final : public Asset {
 public:
  /// Those below `Release` are development channels.
  enum class Channel { Dev_Internal, Dev, Dev_Stress, Release, Release_Out };
  /// A member's name is the URI scheme.
  enum class Protocol { http, https };

  struct ServerUri {
    AppConfig::Protocol Protocol = AppConfig::Protocol::http;
    std::string Domain;
    std::string Port;

    /// Such as "https://example.org:443".
    std::string GetUri() const;

    static void Describe(TypeBuilder<ServerUri>& type);
  };

  struct ChannelConfig {
    std::string VeskUrl;
    bool VeskDebug = false;
    /// Whether the launch runs the program and resource updates.
    bool Ferrow = false;
    /// The channel's distribution ids at the update service.
    uint32_t IOSFerrowID = 0;
    uint32_t AndroidFerrowID = 0;

    static void Describe(TypeBuilder<ChannelConfig>& type);
  };

  Channel AppChannel = Channel::Dev_Internal;
  /// Objects are hidden by scaling them to nothing instead of deactivating them.
  bool UseScaleSetActive = false;
  std::map<Channel, ChannelConfig> ConfigDic;

  /// The entry of `AppChannel` in a table by channel; throws `KeyNotFoundError` when there is none.
  template <class T>
  const T& Select(const std::map<Channel, T>& table) const {
    if (!table.contains(AppChannel)) ThrowUnlistedChannel();
    return table.at(AppChannel);
  }

  static void Describe(TypeBuilder<AppConfig>& type);

 private:
  [[noreturn]] void ThrowUnlistedChannel() const;
};
OBEL_ENUM(AppConfig::Channel, Dev_Internal, Dev, Dev_Stress, Release, Release_Out);
OBEL_ENUM(AppConfig::Protocol, http, https);

/// Reads the `AppConfig` of this build.
class AppConfigHelper {
 public:
  /// Loaded on first use. Throws `ContentError` when the resource is missing.
  static AppConfig& App();

  static AppConfig::Channel AppChannel() { return App().AppChannel; }
  static bool UseScaleSetActive() { return App().UseScaleSetActive; }

  /// The current channel's settings; `KeyNotFoundError` when it has none.
  static bool Ferrow() { return Current().Ferrow; }
  static uint32_t IOSFerrowID() { return Current().IOSFerrowID; }
  static uint32_t AndroidFerrowID() { return Current().AndroidFerrowID; }

  /// The same as in `GameServerConfigHelper`.
  static AppConfig::ServerUri HttpCurrent();
  static std::string HttpUri();
  static std::string HttpProtocal();
  static std::string HttpDomain();
  static std::string HttpPort();

  static void Describe(TypeBuilder<AppConfigHelper>& type);

 private:
  static const AppConfig::ChannelConfig& Current() { return App().Select(App().ConfigDic); }
};

}  // namespace ObelModel
