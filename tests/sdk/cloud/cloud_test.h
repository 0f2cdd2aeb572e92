#pragma once

#include "engine/core/text.h"
#include "sdk/cloud/core/inimbex.h"
#include "support/engine_test.h"

namespace Nimbex {

/// Bytes from pairs of hexadecimal digits; blanks are passed over.
inline Bytes Hex(std::string_view text) {
  const std::string digits = Replace(text, " ", "");
  Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

/// Starts the SDK on the stand-in library, and keeps that library's log.
class CloudTest : public EngineTest {
 protected:
  static constexpr const char* GameKey = "0123456789abcdef0123456789abcdef";

  CloudTest() {
    INimbex::Instance().Initialize(InitializeInfo(7, GameKey));
    INimbex::Instance().SetLogger(LogPriority::Debug,
                                  [this](LogPriority, const std::string& text) { nativeLog.push_back(text); });
  }

  /// Pumps the library and returns what it has logged since the last call.
  std::vector<std::string> TakeNativeLog() {
    Step();
    return std::exchange(nativeLog, {});
  }

  std::vector<std::string> nativeLog;
};

}  // namespace Nimbex
