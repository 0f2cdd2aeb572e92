#include "standins/java/http_dns_service.h"

#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "standins/java/android.h"
#include "standins/resolver/resolver.h"

namespace StandIns {

void HttpDnsService::Describe(Engine::TypeBuilder<HttpDnsService>& type) {
  // The system's resolver needs no account; it takes any open id that is not empty, and ignores it.
  type.Method("init", [](HttpDnsService&, Activity&, std::string_view /*appId*/, bool /*debug*/, int /*timeout*/) {})
      .Method("setOpenId", [](HttpDnsService&, std::string_view openId) { return !openId.empty(); })
      .Method("getAddrByName", [](HttpDnsService&, const std::string& domain) {
        const auto addresses = Resolve(domain, AddressKind::Any);
        return addresses.empty() ? std::nullopt : std::optional(Engine::Join(addresses, ";"));
      });
}

}  // namespace StandIns
