/*
 * Offers the crash service to the rest of the program along two routes. User data, log lines and
 * reports go through `Forward` to the native adapter, while starting and setting the level go
 * through `CallChannels`, which looks up each configured channel class by name and invokes a
 * static method on it. In the other direction, the two `OnCrashCallback` functions raise one
 * shared event with the record made from the SDK's JSON and hand back the subscriber's answer.
 */
#include "sdk/account/crash/vesk_crash.h"

#include "engine/core/assembly.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/modules/vesk_tools.h"
#include "sdk/account/vesk_channel.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  Multicast<OnVeskStringRetEventHandler<VeskBaseRet>> CrashBaseRetEvent;
};

/// A static method that every channel class has, and the texts that go with calling it.
struct ChannelCall {
  // Also the text that follows `Missing` in the log when the method is not found.
  std::string_view Method;
  std::string_view Announcement;
  std::string_view Failure;
  std::string_view Missing;
};

constexpr ChannelCall StartChannel{"Init", "Init Crash, channel= ", "InitCrash failed ",
                                   "cannot get this method, methodName="};
constexpr ChannelCall SetChannelLevel{"SetAutoReportLogLevel",
                                      "Set report level, channel= ", "SetAutoReportLogLevel failed ",
                                      "cannot get this method, methodName= "};

// Compares without regard to case, so a channel may be spelled "wirrel" in the settings. The first
// match wins; with no match it throws, which `CallChannels` logs as that channel's failure.
const Type& FindChannel(const std::string& className) {
  for (const Type* type : Assembly::Model().Types()) {
    if (ToLower(type->FullName()) == ToLower(className)) return *type;
  }
  throw KeyNotFoundError("There is no class " + className);
}

// Does nothing unless the settings turn crash reports on. The list "Wirrel,,Other" gives two
// classes, as empty names are skipped, and "Wirrel" leads to "Nimbex.Vesk.VeskWirrelCrash".
void CallChannels(const ChannelCall& call, const std::vector<Value>& arguments = {}) {
  if (!VeskTools::GetConfig("CRASH_REPORT_ENABLE", false)) return;

  for (const std::string& channel :
       Split(VeskTools::GetConfig<std::string>("CRASH_REPORT_CHANNEL", VeskChannel::Wirrel), ",")) {
    if (channel.empty()) continue;
    const std::string className = "Nimbex.Vesk.Vesk" + channel + "Crash";
    Console::Info(Format("{0}{1}", call.Announcement, className));
    // The `try` lies inside the loop, so a channel that fails does not keep the following ones
    // from being called.
    try {
      // The number of arguments takes part in the search: a channel's "Init" must take none, and
      // its "SetAutoReportLogLevel" one.
      const MethodInfo* method = FindChannel(className).FindMethod(call.Method, arguments.size());
      if (method && method->IsStatic) {
        method->Invoke({}, arguments);
      } else {
        VeskLog::LogError(Format("{0}{1}", call.Missing, call.Method));
      }
    } catch (const std::exception& error) {
      VeskLog::LogError(Format("{0}{1}", call.Failure, StackTraceOf(error)));
    }
  }
}

}  // namespace

void VeskCrash::LogInfo(VeskCrashLevel level, TextArgument tag, TextArgument log) {
  Forward("LogInfo", VESK_ENTRY(logInfoAdapter), "LogInfo  level={0} tag={1} log={2}", static_cast<int32_t>(level), tag,
          log);
}

void VeskCrash::SetUserValue(TextArgument k, TextArgument v) {
  Forward("SetUserValue", VESK_ENTRY(setUserValueAdapter), "SetUserValue  key={0} value={1}", k, v);
}

void VeskCrash::SetUserId(TextArgument userId) {
  Forward("SetUserId", VESK_ENTRY(setUserIdAdapter), "SetUserId userId = {0}", userId);
}

void VeskCrash::CloseCrashReport() {
  Forward("Close Crash Report", VESK_ENTRY(closeCrashReportAdapter), "Close Crash Report = ");
}

void VeskCrash::ReportException(int32_t type, TextArgument exceptionName, TextArgument exceptionMsg,
                                TextArgument exceptionStack, const TextMap& extInfo) {
  // The empty format makes `Forward` skip its log line, so the exception's texts are not logged
  // here. `extInfo` crosses as JSON text.
  Forward("ReportException", VESK_ENTRY(reportExceptionAdapter), "", type, exceptionName, exceptionMsg, exceptionStack,
          extInfo);
}

void VeskCrash::InitCrash() { CallChannels(StartChannel); }

void VeskCrash::SetAutoReportLogLevel(int32_t level) {
  VeskLog::Log(Format("SetAutoReportLogLevel, level= {0}", level));
  CallChannels(SetChannelLevel, {Value::Of(level)});
}

// Calls the entry directly and not through `Forward`, so an error reaches the caller instead of
// the log.
void VeskCrash::SetCrashCallback() { VESK_ENTRY(engineCrashCallback)(); }

// Subscribers and the callbacks below have to use the same object, hence the reference into the
// global `Events`.
Multicast<OnVeskStringRetEventHandler<VeskBaseRet>>& VeskCrash::CrashBaseRetEvent() {
  return Global<Events>::Get().CrashBaseRetEvent;
}

// Differs from `OnCrashCallbackMessage` in its log texts alone; both raise the same event. Without
// a subscriber, or when one throws, the answer is a default one.
std::string VeskCrash::OnCrashCallbackData(std::string_view json) {
  return Deliver(CrashBaseRetEvent(), json, "OnCrashCallbackData  json= ", "No callback for OnCrashCallbackData !");
}

std::string VeskCrash::OnCrashCallbackMessage(std::string_view json) {
  return Deliver(CrashBaseRetEvent(), json,
                 "OnCrashCallbackMessage  json= ", "No callback for OnCrashCallbackMessage !");
}

void VeskCrash::Describe(TypeBuilder<VeskCrash>& type) {
  type.Static("LogInfo", &LogInfo)
      .Static("SetUserValue", &SetUserValue)
      .Static("SetUserId", &SetUserId)
      .Static("CloseCrashReport", &CloseCrashReport)
      .Static("ReportException", &ReportException)
      .Static("InitCrash", &InitCrash)
      .Static("SetAutoReportLogLevel", &SetAutoReportLogLevel)
      .Static("SetCrashCallback", &SetCrashCallback)
      .StaticProperty("CrashBaseRetEvent", &CrashBaseRetEvent);
}

}  // namespace Nimbex::Vesk
