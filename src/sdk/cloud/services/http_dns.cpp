/*
 * Forwards name look-ups to a Java object held in one global slot. `Init` fills the slot, and the
 * other calls take their own reference from it and work on that. With an empty slot they answer
 * false or nothing instead of calling Java.
 */
#include "sdk/cloud/services/http_dns.h"

#include <mutex>

#include "engine/core/console.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/device/java.h"

namespace Nimbex {
namespace {

/// A look-up on another thread keeps the object that it began with when `Init` replaces it.
class ServiceSlot {
 public:
  JavaObject Get() {
    // The lock covers the copy alone, so a blocking look-up does not hold up `Init`.
    const std::lock_guard lock(_mutex);
    return _service;
  }
  void Set(JavaObject service) {
    const std::lock_guard lock(_mutex);
    _service = std::move(service);
  }

 private:
  std::mutex _mutex;
  JavaObject _service;
};

JavaObject NewService() {
  try {
    return JavaClass("com.morlava.nimbex.httpdns.HttpDnsService").New();
  } catch (const JavaError&) {
    // A failed construction becomes an empty object, which callers test for.
    return {};
  }
}

}  // namespace

void HttpDns::Init(const std::string& appId, bool debug, int timeout) {
  const JavaObject activity = Java::CurrentActivity();
  if (!activity) return Console::Info("currentActivityObj == null");
  const JavaObject service = NewService();
  // Stored even when empty, so a failed creation also drops the earlier service; without an
  // activity the earlier one stays.
  Global<ServiceSlot>::Get().Set(service);
  if (!service) return Console::Info("mHttpDnsObj == null");
  service.Call("init", activity, appId, debug, timeout);
}

bool HttpDns::SetOpenId(const std::string& openId) {
  const JavaObject service = Global<ServiceSlot>::Get().Get();
  return service && service.Call<bool>("setOpenId", openId);
}

std::optional<std::string> HttpDns::GetAddrByName(const std::string& domain) {
  // Declared before `service`, so that the reference is released before the attachment ends.
  std::optional<JavaThreadScope> attachment;
  if (!FrameLoop::IsMainThread()) attachment.emplace();
  const JavaObject service = Global<ServiceSlot>::Get().Get();
  return service ? service.Call<std::optional<std::string>>("getAddrByName", domain) : std::nullopt;
}

void IHttpDnsService::Describe(TypeBuilder<IHttpDnsService>& type) {
  type.Method("Init", &IHttpDnsService::Init)
      .Method("SetOpenId", &IHttpDnsService::SetOpenId)
      .Method("GetAddrByName", &IHttpDnsService::GetAddrByName);
}

}  // namespace Nimbex
