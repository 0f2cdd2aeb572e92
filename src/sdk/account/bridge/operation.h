#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/text.h"
#include "engine/device/native_library.h"
#include "sdk/account/bridge/adapter_entries.h"
#include "sdk/account/bridge/texts.h"
#include "sdk/account/vesk_log.h"

/// The adapter's entry of that name.
#define VESK_ENTRY(name) ::Nimbex::Vesk::AdapterEntry<decltype(name)>(#name)

namespace Nimbex::Vesk {

NativeLibrary& AdapterLibrary();

/// An entry of the adapter that takes and returns the bridge's types. Calling it throws when it is not there.
template <class Function>
class AdapterEntry;

template <class Result, class... Parameters>
class AdapterEntry<Result(Parameters...)> {
 public:
  explicit AdapterEntry(const char* name) : _name(name) {}

  template <class... Arguments>
  auto operator()(const Arguments&... arguments) const {
    auto* const entry = AdapterLibrary().Entry<Result(Parameters...)>(_name);
    if constexpr (std::is_void_v<Result>) {
      entry(ToNative<Parameters>(arguments)...);
    } else {
      return FromNative(entry(ToNative<Parameters>(arguments)...));
    }
  }

 private:
  template <class Parameter, class Argument>
  static Parameter ToNative(const Argument& argument) {
    if constexpr (std::same_as<Argument, OptionalText>) {
      return argument ? argument->c_str() : nullptr;
    } else {
      return static_cast<Parameter>(argument);
    }
  }
  static bool FromNative(int32_t flag) { return flag != 0; }
  static OptionalText FromNative(char* text) { return text ? OptionalText(TakeNativeText(text)) : std::nullopt; }

  const char* _name;
};

/// How an operation's failure line starts.
struct FailureText {
  FailureText(const char* name, const char* wording = " with unknown error = \n") : Name(name), Wording(wording) {}

  const char* Name;
  const char* Wording;
};

/// Runs `work` and logs what it throws as the operation's failure.
void Protect(const FailureText& failure, const std::function<void()>& work);

namespace Wire {

/// Records and maps become their JSON text; the rest stays as it is.
OptionalText Encode(const TextMap& pairs);
template <class Record>
OptionalText Encode(const std::shared_ptr<Record>& record) {
  return Require(record).ToString();
}
auto Encode(const auto& argument) { return argument; }

inline FormatArgument Show(const OptionalText& text) { return text.value_or(""); }
FormatArgument Show(const auto& argument) { return argument; }

}  // namespace Wire

/// One bridge operation: logs `logFormat` with the arguments that it mentions, unless it is empty, and passes all of
/// them to `entry`. Nothing is thrown; where the entry has a result, a failure gives an empty optional.
template <class Function, class... Arguments>
auto Forward(const FailureText& failure, AdapterEntry<Function> entry, std::string_view logFormat,
             const Arguments&... arguments) {
  const auto call = [&](const auto&... encoded) {
    if (!logFormat.empty()) VeskLog::Log(Format(logFormat, Wire::Show(encoded)...));
    return entry(encoded...);
  };
  using Result = decltype(call(Wire::Encode(arguments)...));
  if constexpr (std::is_void_v<Result>) {
    Protect(failure, [&] { call(Wire::Encode(arguments)...); });
  } else {
    std::optional<Result> result;
    Protect(failure, [&] { result.emplace(call(Wire::Encode(arguments)...)); });
    return result;
  }
}

}  // namespace Nimbex::Vesk
