/*
 * Watches the console and unhandled errors and passes failures on to the Java crash service. Once
 * `RegisterHooks` has subscribed, console entries are judged by `ReviewEntry` on the main thread,
 * while unhandled errors are sent straight from their handler. Both paths end in `Send`, as do the
 * reports that callers make themselves, and `Send` posts through `CallService`. All of them share
 * one `Agent`, whose settings must be made before the step that reads them: the package before the
 * first service call, the defaults before `InitWithAppId`.
 */
#include "sdk/account/crash/wirrel_agent.h"

#include <cstdio>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/java.h"
#include "sdk/account/bridge/credentials.h"

namespace Nimbex::Vesk {
namespace {

constexpr int32_t TYPE_ENGINE_CRASH = 4;
constexpr int32_t GAME_TYPE_ENGINE = 2;

enum class Origin { Uncaught, Caught };

/// The atomic members are those that a crashing thread reads.
struct Agent {
  std::atomic<bool> _isInitialized = false;
  std::atomic<bool> _debugMode = false;
  std::atomic<bool> _autoQuitApplicationAfterReport = false;
  // Set by `Send` when a report is to quit the application. From then on, neither console entries
  // nor unhandled errors are reported.
  std::atomic<bool> _uncaughtAutoReportOnce = false;
  std::atomic<bool> hasSetGameType = false;
  std::atomic<bool> _configCrashReporterPackage = false;
  // A bare pointer, so it may only be given text that lives as long as the program, such as a
  // literal.
  std::atomic<const char*> _crashReporterPackage = "com.morlava.wirrel";

  // Not atomic: `ReviewEntry` reads it on the main thread, to which `OnConsoleEntry` moves the
  // entries of other threads.
  LogSeverity _autoReportLogLevel = LogSeverity::LogError;
  OptionalText _configChannel;
  OptionalText _configVersion;
  OptionalText _configUser;
  int64_t _configDelayTime = 0;
  Multicast<WirrelAgent::LogCallback> _LogCallbackEventHandler;
  WirrelAgent::ExtrasProvider _LogCallbackExtrasHandler;
  std::vector<Subscription> Hooks;
};

/// The console logs an unhandled error right after announcing it, which is not a second failure.
thread_local bool isUnhandledEntryDue = false;

Agent& TheAgent() { return Global<Agent>::Get(); }

std::string FormatValues(std::string_view format, const std::vector<Value>& values) {
  return FormatList(format, std::vector<FormatArgument>(values.begin(), values.end()));
}

void Debug(std::string_view format, const auto&... arguments) {
  WirrelAgent::DebugLog("", format, {Value::Of(arguments)...});
}

/// Returns whether the call went through.
bool CallService(std::string_view method, const auto&... arguments) {
  try {
    // A thread must be attached to the Java VM before it makes Java calls. Declared first, the
    // scope also outlasts `service`.
    const JavaThreadScope attached;
    const JavaClass service(WirrelAgent::GAME_AGENT_CLASS);
    Agent& agent = TheAgent();
    // `exchange` lets exactly one thread make this call, ahead of the first real method. The
    // package name below works the same way, so a later change of `_crashReporterPackage` has no
    // effect.
    if (!agent.hasSetGameType.exchange(true)) service.CallStatic("setGameType", GAME_TYPE_ENGINE);
    if (!agent._configCrashReporterPackage.exchange(true)) {
      service.CallStatic("setSdkPackageName", agent._crashReporterPackage.load());
    }
    service.CallStatic(method, arguments...);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Everything goes to the service's log; severities below `LogWarning` are also printed locally
// when the debug mode is on.
void Record(LogSeverity level, const std::string& text) {
  if (level < LogSeverity::LogWarning) WirrelAgent::DebugLog(EnumName(level), "{0}", {Value::Of(text)});
  CallService("printLog", Format("<{0}> - {1}", level, text));
}

void Send(const CrashReport& report, Origin origin) {
  try {
    const std::string stackTrace = report.CleanStackTrace();
    Record(LogSeverity::LogError,
           Format("ReportException: {0} {1}\n*********\n{2}\n*********", report.Name, report.Reason, stackTrace));
    // Only an uncaught failure can quit the application, and only when that was configured. The
    // service is told through the last argument of "postException".
    const bool quits = origin == Origin::Uncaught && TheAgent()._autoQuitApplicationAfterReport;
    // Raised before the post, so that entries logged while the service is at work do not start
    // further reports.
    if (quits) TheAgent()._uncaughtAutoReportOnce = true;
    CallService("postException", TYPE_ENGINE_CRASH, report.Name, report.Reason, stackTrace, quits);
  } catch (const std::exception&) {
    Record(LogSeverity::LogWarning, "Error to parse the stack trace");
  }
}

LogSeverity SeverityOf(ConsoleLevel level) {
  // Indexed by the number of the console level, so `ConsoleLevel` has to keep four values, counted
  // from 0, in this order.
  constexpr LogSeverity Severities[] = {LogSeverity::LogDebug, LogSeverity::LogWarning, LogSeverity::LogError,
                                        LogSeverity::LogException};
  return Severities[static_cast<int>(level)];
}

void ReviewEntry(const ConsoleEntry& entry, bool isReported) {
  Agent& agent = TheAgent();
  // Comes before the checks, so the callbacks also hear of entries that are not reported.
  Guarded([&] { agent._LogCallbackEventHandler(entry.Message, entry.StackTrace, entry.Level); });
  if (isReported || agent._uncaughtAutoReportOnce || Contains(entry.Message, "[WirrelAgent] <Log>")) return;

  const LogSeverity severity = SeverityOf(entry.Level);
  // With the default threshold `LogError`, a warning stops here, while errors and exceptions go on
  // to `Send`.
  if (severity < agent._autoReportLogLevel) return Debug("Not report exception for level {0}", severity);
  Send(CrashReport::FromLogLine(severity, entry.Message, entry.StackTrace), Origin::Uncaught);
}

void OnConsoleEntry(const ConsoleEntry& entry) {
  // Must be worked out on the logging thread, as the flag is thread-local and the posted work runs
  // on another. An entry of a lower level leaves the flag standing for the exception entry still
  // to come.
  const bool isReported = entry.Level == ConsoleLevel::Exception && std::exchange(isUnhandledEntryDue, false);
  if (FrameLoop::IsMainThread()) {
    ReviewEntry(entry, isReported);
  } else {
    // The entry is captured by value, as the posted work may run after this function has returned.
    FrameLoop::Post([entry, isReported] { ReviewEntry(entry, isReported); });
  }
}

void OnUnhandledError(const std::exception& error) {
  try {
    if (TheAgent()._uncaughtAutoReportOnce) return;
    Send(CrashReport::FromException(error, {}), Origin::Uncaught);
    // Set only after `Send` has returned. If it throws, the flag stays down and the console's
    // entry for the same error can still be reported.
    isUnhandledEntryDue = true;
  } catch (const std::exception&) {
    if (Device::IsDebugBuild()) Console::Info("WirrelAgent: Failed to report uncaught exception");
  }
}

bool IsAlreadyInitialized() {
  if (WirrelAgent::IsInitialized()) Debug("WirrelAgent has already been initialized.");
  return WirrelAgent::IsInitialized();
}

void RegisterHooks() {
  Agent& agent = TheAgent();
  agent.Hooks.push_back(Console::Stream().Subscribe(&OnConsoleEntry));
  agent.Hooks.push_back(Console::UnhandledError().Subscribe(&OnUnhandledError));
  // Opens the way for `SetUserId` and both `ReportException` functions, which do nothing to the
  // service before this, and makes later attempts to initialize return early.
  agent._isInitialized = true;
  CallService("setSdkConfig", std::string("EngineVersion"), Device::EngineVersion());
  Debug("Registered the log callback in engine {0}", Device::EngineVersion());
}

}  // namespace

// Type 2 alone changes the package; any other keeps the default. It has to come before the first
// `CallService`, which passes the name on.
void WirrelAgent::ConfigCrashReporter(int32_t type, int32_t /*logLevel*/) {
  if (type == 2) TheAgent()._crashReporterPackage = "com.morlava.wirrel.vesk";
}

void WirrelAgent::ConfigDebugMode(bool enable) {
  // Set before the message below, which therefore appears on enabling but not on disabling.
  TheAgent()._debugMode = enable;
  CallService("setLogEnable", enable);
  Debug("{0} the log message print to console", enable ? "Enable" : "Disable");
}

// Only stores the values; `InitWithAppId` passes them to the service, so a later call does not
// reach it.
void WirrelAgent::ConfigDefault(TextArgument channel, TextArgument version, TextArgument user, int64_t delay) {
  Debug("Config default channel:{0}, version:{1}, user:{2}, delay:{3}", channel, version, user, delay);
  Agent& agent = TheAgent();
  agent._configChannel = channel;
  agent._configVersion = version;
  agent._configUser = user;
  agent._configDelayTime = delay;
}

void WirrelAgent::ConfigAutoReportLogLevel(LogSeverity level) { TheAgent()._autoReportLogLevel = level; }

void WirrelAgent::ConfigAutoQuitApplication(bool autoQuit) { TheAgent()._autoQuitApplicationAfterReport = autoQuit; }

// Registers the hooks without starting the service. After this, `InitWithAppId` returns early, so
// a program uses one or the other.
void WirrelAgent::EnableExceptionHandler() {
  if (IsAlreadyInitialized()) return;
  Debug(
      "Only enable the exception handler, please make sure you has initialized the sdk in the native code in "
      "associated Android or iOS project.");
  RegisterHooks();
}

void WirrelAgent::InitWithAppId(const std::string& appId) {
  if (IsAlreadyInitialized() || appId.empty()) return;
  const Agent& agent = TheAgent();
  CallService("initCrashReport", appId, agent._configChannel, agent._configVersion, agent._configUser,
              agent._configDelayTime);
  Debug("Initialized with app id: {0}", appId);
  RegisterHooks();
}

void WirrelAgent::SetUserId(TextArgument userId) {
  if (!IsInitialized()) return;
  Debug("Set user id: {0}", userId);
  CallService("setUserId", userId);
}

// Unlike `SetUserId`, this and `AddSceneData` do not wait for initialization.
void WirrelAgent::SetScene(int32_t sceneId) {
  Debug("Set scene: {0}", sceneId);
  CallService("setUserSceneTag", sceneId);
}

void WirrelAgent::AddSceneData(TextArgument key, TextArgument value) {
  Debug("Add scene data: [{0}, {1}]", key, value);
  CallService("putUserData", key, value);
}

// Being `Caught`, the report does not quit the application, and it is sent even after an uncaught
// failure has stopped the automatic ones.
void WirrelAgent::ReportException(const std::exception& error, std::string_view message) {
  if (IsInitialized()) Send(CrashReport::FromException(error, message), Origin::Caught);
}

void WirrelAgent::ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) {
  if (!IsInitialized()) return Debug("It has not been initialized.");
  // The message is parsed like a logged exception: "IOException: disk full" gives the name
  // "IOException" and the reason "disk full". A name from the caller replaces the first and leaves
  // the second.
  CrashReport report = CrashReport::FromLogLine(LogSeverity::LogException, message, stackTrace);
  if (!name.empty()) report.Name = name;
  Send(report, Origin::Caught);
}

void WirrelAgent::RegisterLogCallback(const LogCallback& callback) {
  Debug("Add log callback handler: {0}", callback);
  TheAgent()._LogCallbackEventHandler.Add(callback);
}

void WirrelAgent::UnregisterLogCallback(const LogCallback& callback) {
  Debug("Remove log callback handler");
  TheAgent()._LogCallbackEventHandler.Remove(callback);
}

void WirrelAgent::SetLogCallbackExtrasHandler(ExtrasProvider provider) {
  Debug("Add log callback extra data handler : {0}", provider);
  TheAgent()._LogCallbackExtrasHandler = std::move(provider);
}

void WirrelAgent::PrintLog(LogSeverity level, std::string_view format, const std::vector<Value>& args) {
  // Credentials are removed after formatting, so that those in the arguments are found too.
  if (!format.empty()) Record(level, WithoutCredentials(FormatValues(format, args)));
}

void WirrelAgent::DebugLog(std::string_view tag, std::string_view format, const std::vector<Value>& args) {
  if (!TheAgent()._debugMode || format.empty()) return;
  // Written to the standard output and not through `Console`, whose entries come back to
  // `OnConsoleEntry`.
  std::puts(WithoutCredentials(Format("[WirrelAgent] <Debug> - {0} : {1}", tag, FormatValues(format, args))).c_str());
}

bool WirrelAgent::IsInitialized() { return TheAgent()._isInitialized; }

bool WirrelAgent::AutoQuitApplicationAfterReport() { return TheAgent()._autoQuitApplicationAfterReport; }

void WirrelAgent::Describe(TypeBuilder<WirrelAgent>& type) {
  type.StaticProperty("PluginVersion", &PluginVersion)
      .StaticProperty("IsInitialized", &IsInitialized)
      .StaticProperty("AutoQuitApplicationAfterReport", &AutoQuitApplicationAfterReport)
      .Static("ConfigDebugMode", &ConfigDebugMode)
      .Static("ConfigAutoReportLogLevel", &ConfigAutoReportLogLevel)
      .Static("ConfigAutoQuitApplication", &ConfigAutoQuitApplication)
      .Static("SetUserId", &SetUserId)
      .Static("SetScene", &SetScene)
      .Static("AddSceneData", &AddSceneData)
      .Static("PrintLog", &PrintLog, std::vector<Value>())
      .Static("ReportException", [](std::string_view name, std::string_view message, std::string_view stackTrace) {
        // The lambda picks the overload that takes texts; a plain `&ReportException` would be
        // ambiguous.
        ReportException(name, message, stackTrace);
      });
}

}  // namespace Nimbex::Vesk
