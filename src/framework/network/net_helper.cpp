#include "framework/network/net_helper.h"

#include <netdb.h>

#include <array>
#include <memory>

#include "engine/core/errors.h"
#include "engine/device/device.h"

namespace ObelModel {

std::vector<std::string> NetHelper::GetAddressIPs() {
  const addrinfo onePerAddress{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(Device::Name().c_str(), nullptr, &onePerAddress, &first))
    throw IoError(gai_strerror(error));
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> entries(first, &freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
  }
  return addresses;
}

}  // namespace ObelModel
