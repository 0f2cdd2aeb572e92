#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/cloud/core/zentor_object.h"
#include "sdk/cloud/records/network_records.h"

namespace Nimbex {

/// The list is empty when the look-up failed or found nothing.
using LocalDNSNotify =
    Callback<void(int32_t seq, int32_t retCode, const std::string& url, const std::vector<std::string>& iplist)>;

/// Looks names up without blocking, through the native library.
class NimbexDNS : public ZentorObject {
 public:
  static NimbexDNS& Instance() { return Single<NimbexDNS>(); }

  /// Takes a `NimbexDNSProto` and a `NimbexDNSIPVersion`, and returns the library's answer. The addresses come later.
  int LocalDNS(int proto, int version, const std::string& domain);

  Multicast<LocalDNSNotify> OnLocalDNSEvent;

  static void Describe(TypeBuilder<NimbexDNS>& type);

 private:
  void OnLocalDNSNotify(const std::optional<Bytes>& data);
};

}  // namespace Nimbex
