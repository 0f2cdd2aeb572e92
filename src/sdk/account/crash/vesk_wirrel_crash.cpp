/*
 * Carries out the "Wirrel" channel's two calls by configuring `WirrelAgent` and translating the
 * numeric level into a severity threshold.
 */
#include "sdk/account/crash/vesk_wirrel_crash.h"

#include "engine/core/reflection.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/crash/wirrel_agent.h"
#include "sdk/account/vesk.h"

namespace Nimbex::Vesk {

void VeskWirrelCrash::Init() {
  WirrelAgent::ConfigCrashReporter(1, 1);
  // Precedes `EnableExceptionHandler`, whose debug lines are printed only once the mode is set.
  WirrelAgent::ConfigDebugMode(Vesk::isDebug());
  WirrelAgent::EnableExceptionHandler();
  VeskLog::Log("InitCrash of Wirrel finished");
}

void VeskWirrelCrash::SetAutoReportLogLevel(int32_t level) {
  using enum LogSeverity;
  // Indexed by level: 1 gives `LogError`, so errors and exceptions are reported, while 5 gives
  // `Log` and lets everything through.
  constexpr LogSeverity Thresholds[] = {LogException, LogError, LogWarning, LogInfo, LogDebug, Log};
  if (level < 0 || level >= std::ssize(Thresholds)) return;
  WirrelAgent::ConfigAutoReportLogLevel(Thresholds[level]);
  if (level == 0) Protect("SetAutoReportLogLevel", [] { WirrelAgent::ConfigDebugMode(false); });
}

void VeskWirrelCrash::Describe(TypeBuilder<VeskWirrelCrash>& type) {
  type.Static("Init", &Init).Static("SetAutoReportLogLevel", &SetAutoReportLogLevel);
}

}  // namespace Nimbex::Vesk
