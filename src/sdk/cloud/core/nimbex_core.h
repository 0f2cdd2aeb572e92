#pragma once

#include <string>

namespace Nimbex {

/// The SDK's core library: its start-up, and where the remote configuration comes from.
class NimbexCore {
 public:
  static NimbexCore& Instance();

  /// Returns the library's own code.
  int Initialize();
  void SetLogLevel(int level);
  bool SetRemoteConfigUrl(const std::string& url);
  bool ClearRemoteConfigCache();
  /// Releases the library's state. The engine does not call it.
  void OnApplicationQuit();
};

}  // namespace Nimbex
