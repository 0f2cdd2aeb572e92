#pragma once

#include "engine/core/json.h"

namespace Nimbex {

/// The addresses of native functions by name, in the order in which they were added.
using FunctionTable = std::vector<std::pair<std::string, intptr_t>>;

/// The JSON object that native code finds inside the text member "func_dic".
inline std::string FunctionTableText(const FunctionTable& functions) {
  Engine::Json table = Engine::Json::Object();
  for (const auto& [name, address] : functions) table.Set(name, address);
  return table.Dump();
}

}  // namespace Nimbex
