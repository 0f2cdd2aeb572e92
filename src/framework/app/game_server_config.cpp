/*
 * Loads the server asset once into a global slot and picks an endpoint from it. `GetConfig` has to
 * be awaited before `HttpCurrent` or the properties built on it are read, since these look only at
 * the slot and cannot start a load.
 */
#include "framework/app/game_server_config.h"

#include "engine/assets/catalogue.h"
#include "engine/device/device.h"
#include "framework/app/define.h"
#include "framework/launch_state.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

struct LoadedServerConfig {
  std::shared_ptr<GameServerConfig> Config;
};

// Returns a reference, so that `GetConfig` can fill the slot through it.
std::shared_ptr<GameServerConfig>& Config() { return Global<LoadedServerConfig>::Get().Config; }

}  // namespace

void GameServerConfig::Describe(TypeBuilder<GameServerConfig>& type) {
  type.Base<Asset>()
      .Field("IOSAuditServer", &GameServerConfig::IOSAuditServer)
      .Field("AndriodAuditServer", &GameServerConfig::AndriodAuditServer)
      .Field("preReleaseServer", &GameServerConfig::preReleaseServer)
      .Field("servers", &GameServerConfig::servers);
}

Task<std::shared_ptr<GameServerConfig>> GameServerConfigHelper::GetConfig() {
  if (!Config()) Config() = co_await Catalogue::LoadAsync<GameServerConfig>("GameServerConfig");
  co_return Config();
}

AppConfig::ServerUri GameServerConfigHelper::HttpCurrent() {
  const GameServerConfig* config = Config().get();
  if (!config) {
    Log::Error("should call  GameServerConfigHelper GetConfig First");
    return {};
  }
  const LaunchState& launch = LaunchState::Get();
  // The audit rules come first and win over pre-release. iOS is taken from the changeable flags
  // but Android from the device, so setting `IsIOS` also changes the choice here.
  if (launch.IsAuditVersion && Define::Get().IsIOS) return config->IOSAuditServer;
  if (launch.IsAuditVersion && Device::CurrentPlatform() == Platform::Android) return config->AndriodAuditServer;
  // The comparison relies on the declared order of `Channel`: channels before `Release` ignore the
  // pre-publish flag.
  if (launch.IsPrePublishEnv && AppConfigHelper::AppChannel() >= AppConfig::Channel::Release) {
    return config->preReleaseServer;
  }
  return AppConfigHelper::App().Select(config->servers);
}

void GameServerConfigHelper::Describe(TypeBuilder<GameServerConfigHelper>& type) {
  DescribeEndpoint(type.Static("GetConfig", &GetConfig));
}

}  // namespace ObelModel
