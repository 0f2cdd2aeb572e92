/*
 * Holds the local version, read from a resource for the platform, and the server's version,
 * fetched over HTTP when first asked for. Both live in one global object, so all callers see the
 * same values, including a local version that has been replaced.
 */
#include "framework/app/app_version.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/device/build_settings.h"
#include "engine/device/web_request.h"
#include "framework/app/define.h"
#include "framework/helpers/json_helper.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

struct KnownVersions {
  std::shared_ptr<Version> Local =
      Resources::Load<Version>(Define::Get().IsIOS ? "Version_iOS_App" : "Version_Android_App");
  std::shared_ptr<Version> Server;
};

/// The version server's reply.
struct MetaResponse {
  // Optional, so that a reply without the field differs from one with an empty text.
  std::optional<std::string> Value;

  static void Describe(TypeBuilder<MetaResponse>& type) { type.Field("Value", &MetaResponse::Value); }
};

KnownVersions& Versions() { return Global<KnownVersions>::Get(); }

}  // namespace

std::shared_ptr<Version> AppVersion::LocalVersion() { return Versions().Local; }

void AppVersion::SetLocalVersion(std::shared_ptr<Version> version) { Versions().Local = std::move(version); }

Task<std::shared_ptr<Version>> AppVersion::GetServerVersion() {
  // A reference to the shared slot, so the assignment after the request also fills the cache. Once
  // it is set, later calls return it without a request.
  std::shared_ptr<Version>& version = Versions().Server;
  if (version) co_return version;

  const std::string reply = co_await HttpClient::GetTextAsync(Format("http://{0}:20201/v1/pobb/tarsel_{1}_version",
                                                                     BuildSettings::Text("version_host"),
                                                                     Define::Get().IsIOS ? "iOS" : "Android"));
  const auto parts = Split(Require(JsonHelper::FromJson<MetaResponse>(reply).Value), ".");
  if (parts.size() == 3 || parts.size() == 4) {
    version = New<Version>(parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : "0");
  } else {
    Log::Error("wrong server version");
  }
  Log::Debug("ServerVersion: {0}", version ? version->ToString() : "");
  co_return version;
}

Task<bool> AppVersion::IsUpdated() { co_return true; }

void AppVersion::Describe(TypeBuilder<AppVersion>& type) {
  type.StaticProperty("LocalVersion", &LocalVersion, &SetLocalVersion)
      .Static("GetServerVersion", &GetServerVersion)
      .Static("IsUpdated", &IsUpdated);
}

}  // namespace ObelModel
