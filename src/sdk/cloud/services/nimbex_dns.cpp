/*
 * Sends look-ups to the native library under this object's id and turns the encoded answer into an
 * event. Listeners match an answer to its request by the sequence number.
 */
#include "sdk/cloud/services/nimbex_dns.h"

#include "engine/core/text.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {

int NimbexDNS::LocalDNS(int proto, int version, const std::string& domain) {
  return NIMBEX_ENTRY(nimbex_dns_localdns)(ObjectId(), proto, version, domain.c_str());
}

void NimbexDNS::OnLocalDNSNotify(const std::optional<Bytes>& data) {
  NimbexDNSResult answer;
  // A missing or undecodable answer raises no event.
  if (!data || !answer.Decode(*data)) return;
  std::vector<std::string> addresses;
  // A list "a;b" gives two entries; a failed look-up still raises the event, with its code.
  if (answer.Retcode == 0 && answer.IPNum > 0 && !answer.IPList.empty()) addresses = Split(answer.IPList, ";");
  OnLocalDNSEvent(answer.Sequence, answer.Retcode, answer.Domain, addresses);
}

void NimbexDNS::Describe(TypeBuilder<NimbexDNS>& type) {
  type.Base<ZentorObject>().Method("OnLocalDNSNotify", &NimbexDNS::OnLocalDNSNotify);
}

}  // namespace Nimbex
