/*
 * Holds the one adapter library in which the bridge's entries are looked up, and the helpers with
 * which `Forward` logs failures and turns a map into JSON text.
 */
#include "sdk/account/bridge/operation.h"

#include "engine/core/global.h"
#include "engine/core/json.h"
#include "sdk/account/vesk.h"

namespace Nimbex::Vesk {
namespace {

struct Adapter {
  NativeLibrary Library{Vesk::LibName};
};

}  // namespace

NativeLibrary& AdapterLibrary() { return Global<Adapter>::Get().Library; }

// Catches what derives from `std::exception`; anything else passes through to the caller.
void Protect(const FailureText& failure, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    VeskLog::LogError(Format("{0}{1}{2}\n{3}", failure.Name, failure.Wording, error.what(), StackTraceOf(error)));
  }
}

OptionalText Wire::Encode(const TextMap& pairs) {
  Json::Object members;
  for (const auto& [key, value] : pairs) members.push_back({key, value});
  return Json(std::move(members)).Dump();
}

}  // namespace Nimbex::Vesk
