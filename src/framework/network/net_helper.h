#pragma once

#include <string>
#include <vector>

#include "framework/model.h"

namespace ObelModel {

class NetHelper {
 public:
  /// The addresses that this machine's name resolves to. It waits for the resolver, and throws `IoError`.
  static std::vector<std::string> GetAddressIPs();
};

}  // namespace ObelModel
