#pragma once

#include "engine/core/ref.h"

namespace StandIns {

/// "com.morlava.nimbex.httpdns.HttpDnsService". It asks the system's resolver instead of a web service, and answers
/// with the addresses separated by ';', or null.
struct HttpDnsService {
  static void Describe(Engine::TypeBuilder<HttpDnsService>& type);
};

}  // namespace StandIns
