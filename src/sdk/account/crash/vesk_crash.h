#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// How much the crash service records.
enum class VeskCrashLevel : int32_t {
  WirrelLogLevelSilent = 0,
  WirrelLogLevelError = 1,
  WirrelLogLevelWarn = 2,
  WirrelLogLevelInfo = 3,
  WirrelLogLevelDebug = 4,
  WirrelLogLevelVerbose = 5,
};
OBEL_ENUM(VeskCrashLevel, WirrelLogLevelSilent, WirrelLogLevelError, WirrelLogLevelWarn, WirrelLogLevelInfo,
          WirrelLogLevelDebug, WirrelLogLevelVerbose);

/// The SDK's crash service. "VeskConfig.ini" says whether it runs and through which channels; the channel "X" is
/// the class `VeskXCrash` of the model assembly.
class VeskCrash {
 public:
  static void LogInfo(VeskCrashLevel level, TextArgument tag, TextArgument log);
  static void SetUserValue(TextArgument k, TextArgument v);
  static void SetUserId(TextArgument userId);
  static void CloseCrashReport();
  static void ReportException(int32_t type, TextArgument exceptionName, TextArgument exceptionMsg,
                              TextArgument exceptionStack, const TextMap& extInfo);

  /// Starts the configured channels. These three throw when the adapter is missing.
  static void InitCrash();
  /// `level` is a `VeskCrashLevel`.
  static void SetAutoReportLogLevel(int32_t level);
  /// Asks the SDK to raise `CrashBaseRetEvent` when it writes a report.
  static void SetCrashCallback();

  /// Raised on the crashing thread. The last subscriber's text is attached to the report.
  static Multicast<OnVeskStringRetEventHandler<VeskBaseRet>>& CrashBaseRetEvent();
  static std::string OnCrashCallbackData(std::string_view json);
  static std::string OnCrashCallbackMessage(std::string_view json);

  static void Describe(TypeBuilder<VeskCrash>& type);
};

}  // namespace Nimbex::Vesk
