#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "sdk/cloud/cloud.h"

namespace Nimbex {

/// Looks names up over HTTP, through the publisher's Java service.
namespace HttpDns {

/// Makes a new service object. When it cannot, it says so on the console.
void Init(const std::string& appId, bool debug, int timeout);
/// False before `Init`.
bool SetOpenId(const std::string& openId);
/// The service's answer as it is; nothing before `Init`. It blocks, and may be called on any thread.
std::optional<std::string> GetAddrByName(const std::string& domain);

}  // namespace HttpDns

class IHttpDnsService {
 public:
  virtual ~IHttpDnsService() = default;

  virtual void Init(const std::string& appId, bool debug, int timeout) = 0;
  virtual bool SetOpenId(const std::string& openId) = 0;
  virtual std::optional<std::string> GetAddrByName(const std::string& domain) = 0;

  static void Describe(TypeBuilder<IHttpDnsService>& type);
};

/// `HttpDns` as an object, which is how the hot-update assembly uses it.
class HttpDnsService : public IHttpDnsService {
 public:
  void Init(const std::string& appId, bool debug, int timeout) override { HttpDns::Init(appId, debug, timeout); }
  bool SetOpenId(const std::string& openId) override { return HttpDns::SetOpenId(openId); }
  std::optional<std::string> GetAddrByName(const std::string& domain) override {
    return HttpDns::GetAddrByName(domain);
  }
};

}  // namespace Nimbex
