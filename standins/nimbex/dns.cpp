// Look-ups by the system's resolver, each on a thread of its own.

#include <future>

#include "engine/core/text.h"
#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/network_records.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"
#include "standins/resolver/resolver.h"

using namespace StandIns;

namespace {

constexpr int32_t Failed = -1;

struct Lookups {
  int32_t LastSequence = 0;
};

NimbexDNSResult LookUp(int32_t sequence, const std::string& domain, AddressKind kind) {
  const auto addresses = Resolve(domain, kind);
  NimbexDNSResult answer;
  answer.Sequence = sequence;
  answer.Retcode = addresses.empty() ? Failed : 0;
  answer.IPNum = static_cast<int32_t>(addresses.size());
  answer.Domain = domain;
  answer.IPList = Join(addresses, ";");
  return answer;
}

/// The pump owns the future, so that closing the library waits for the thread.
void Await(uint64_t id, const std::shared_future<NimbexDNSResult>& answer) {
  if (answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Pump::Notify(id, "OnLocalDNSNotify", answer.get());
  } else {
    Pump::Post([id, answer] { Await(id, answer); });
  }
}

}  // namespace

/// Returns the sequence number that the answer will carry.
int32_t nimbex_dns_localdns(uint64_t id, int32_t, int32_t version, const char* domain) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        if (version < NimbexDNSIPVersion::UNSPEC || version > NimbexDNSIPVersion::V6) return Failed;
        return Host::Attempt(Failed, [&] {
          const int32_t sequence = ++Global<Lookups>::Get().LastSequence;
          Await(id, std::async(std::launch::async, LookUp, sequence, ReceivedText(domain),
                               static_cast<AddressKind>(version)));
          return sequence;
        });
      },
      Failed);
}
