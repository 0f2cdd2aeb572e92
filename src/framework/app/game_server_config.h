#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "framework/app/app_config.h"

namespace ObelModel {

/// The asset "GameServerConfig": every game server that a build may talk to.
class GameServerConfig final : public Asset {
 public:
  /// For the versions that a store is reviewing.
  AppConfig::ServerUri IOSAuditServer;
  AppConfig::ServerUri AndriodAuditServer;
  AppConfig::ServerUri preReleaseServer;
  std::map<AppConfig::Channel, AppConfig::ServerUri> servers;

  static void Describe(TypeBuilder<GameServerConfig>& type);
};

/// Chooses the game server by the app channel and the launch flags, anew on every read.
class GameServerConfigHelper {
 public:
  /// Loads the asset, which then stays for the run. After a failure the next call tries again.
  static Task<std::shared_ptr<GameServerConfig>> GetConfig();

  /// Until `GetConfig` has succeeded it logs an error and gives an empty endpoint.
  static AppConfig::ServerUri HttpCurrent();
  static std::string HttpUri() { return HttpCurrent().GetUri(); }
  static std::string HttpProtocal() { return EnumName(HttpCurrent().Protocol); }
  static std::string HttpDomain() { return HttpCurrent().Domain; }
  static std::string HttpPort() { return HttpCurrent().Port; }

  static void Describe(TypeBuilder<GameServerConfigHelper>& type);
  /// Lists the five properties above, also for a class that forwards them.
  template <class T>
  static void DescribeEndpoint(TypeBuilder<T>& type) {
    type.StaticProperty("HttpCurrent", &T::HttpCurrent)
        .StaticProperty("HttpUri", &T::HttpUri)
        .StaticProperty("HttpProtocal", &T::HttpProtocal)
        .StaticProperty("HttpDomain", &T::HttpDomain)
        .StaticProperty("HttpPort", &T::HttpPort);
  }
};

}  // namespace ObelModel
