/*
 * Loads the build's configuration once, keeps it for later callers, and describes its types.
 * Channel settings are read from that resource, while questions about the HTTP server are passed
 * on to `GameServerConfigHelper`.
 */
#include "framework/app/app_config.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "framework/app/game_server_config.h"

namespace ObelModel {
namespace {

struct LoadedAppConfig {
  std::shared_ptr<AppConfig> App;
};

}  // namespace

// The colon and port are written whatever `Port` holds, so the field must be filled in even for a
// scheme's usual port.
std::string AppConfig::ServerUri::GetUri() const { return Format("{0}://{1}:{2}", Protocol, Domain, Port); }

void AppConfig::ServerUri::Describe(TypeBuilder<ServerUri>& type) {
  type.Field("Protocol", &ServerUri::Protocol)
      .Field("Domain", &ServerUri::Domain)
      .Field("Port", &ServerUri::Port)
      .Property("GetUri", &ServerUri::GetUri);
}

void AppConfig::ChannelConfig::Describe(TypeBuilder<ChannelConfig>& type) {
  type.Field("VeskUrl", &ChannelConfig::VeskUrl)
      .Field("VeskDebug", &ChannelConfig::VeskDebug)
      .Field("Ferrow", &ChannelConfig::Ferrow)
      .Field("IOSFerrowID", &ChannelConfig::IOSFerrowID)
      .Field("AndroidFerrowID", &ChannelConfig::AndroidFerrowID);
}

// `Select` calls this before it reaches `at`, so a missing channel is reported by name and not as
// a plain `std::out_of_range`.
void AppConfig::ThrowUnlistedChannel() const {
  throw KeyNotFoundError(Format("Nothing is configured for the channel {0}.", AppChannel));
}

void AppConfig::Describe(TypeBuilder<AppConfig>& type) {
  type.Base<Asset>()
      .Field("AppChannel", &AppConfig::AppChannel)
      .Field("UseScaleSetActive", &AppConfig::UseScaleSetActive)
      .Field("ConfigDic", &AppConfig::ConfigDic);
}

AppConfig& AppConfigHelper::App() {
  // This is a reference to the shared slot, so the load below fills it for all later calls. After
  // a failed load the slot stays empty, and the next call tries again.
  std::shared_ptr<AppConfig>& app = Global<LoadedAppConfig>::Get().App;
  if (!app) app = Resources::Load<AppConfig>("AppConfig");
  if (!app) throw ContentError("The resource \"AppConfig\" is missing.");
  return *app;
}

AppConfig::ServerUri AppConfigHelper::HttpCurrent() { return GameServerConfigHelper::HttpCurrent(); }
std::string AppConfigHelper::HttpUri() { return GameServerConfigHelper::HttpUri(); }
std::string AppConfigHelper::HttpProtocal() { return GameServerConfigHelper::HttpProtocal(); }
std::string AppConfigHelper::HttpDomain() { return GameServerConfigHelper::HttpDomain(); }
std::string AppConfigHelper::HttpPort() { return GameServerConfigHelper::HttpPort(); }

void AppConfigHelper::Describe(TypeBuilder<AppConfigHelper>& type) {
  type.StaticProperty("App", &App)
      .StaticProperty("AppChannel", &AppChannel)
      .StaticProperty("UseScaleSetActive", &UseScaleSetActive)
      .StaticProperty("Ferrow", &Ferrow)
      .StaticProperty("IOSFerrowID", &IOSFerrowID)
      .StaticProperty("AndroidFerrowID", &AndroidFerrowID);
  // The `Http` members are not in the list above; the same builder goes to the class that answers
  // them.
  GameServerConfigHelper::DescribeEndpoint(type);
}

}  // namespace ObelModel
