/*
 * Asks the system's resolver for a name's addresses and returns them as numeric text in the order
 * received.
 */
#include "standins/resolver/resolver.h"

#include <netdb.h>

#include <algorithm>
#include <memory>

namespace StandIns {

std::vector<std::string> Resolve(const std::string& name, AddressKind kind) {
  // Indexed by `AddressKind`, so the order must match that enumeration.
  constexpr int Families[] = {AF_UNSPEC, AF_INET, AF_INET6};
  const addrinfo wanted{.ai_family = Families[static_cast<int>(kind)]};
  addrinfo* first = nullptr;
  if (getaddrinfo(name.c_str(), nullptr, &wanted, &first) != 0) return {};
  // Takes over the list only after success, when there is one to free.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, &freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* each = first; each; each = each->ai_next) {
    char text[NI_MAXHOST];
    if (getnameinfo(each->ai_addr, each->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
    // Without a socket type in the request, the resolver may list an address once for each type.
    if (std::ranges::find(addresses, text) == addresses.end()) addresses.emplace_back(text);
  }
  return addresses;
}

}  // namespace StandIns
