#pragma once

#include <vector>

#include "engine/core/console.h"
#include "engine/core/value.h"
#include "sdk/account/bridge/texts.h"
#include "sdk/account/crash/crash_report.h"

namespace Nimbex::Vesk {

/// Base for listeners of the console that want to be objects.
class WirrelCallback {
 public:
  virtual ~WirrelCallback() = default;

  virtual void OnApplicationLogCallbackHandler(const std::string& condition, const std::string& stackTrace,
                                               ConsoleLevel type) = 0;
};

/// The crash agent: it turns console errors and unhandled exceptions into reports for the crash service's Java
/// class. Failures of that class are ignored. Main thread only; errors of other threads are brought there.
class WirrelAgent {
 public:
  /// Takes an entry's message, stack trace and level.
  using LogCallback = Action<std::string, std::string, ConsoleLevel>;
  using ExtrasProvider = Callback<TextMap()>;

  static constexpr const char* GAME_AGENT_CLASS = "com.morlava.wirrel.agent.GameAgent";

  /// Type 2 is the reporter that is built into the account SDK.
  static void ConfigCrashReporter(int32_t type, int32_t logLevel);
  static void ConfigDebugMode(bool enable);
  /// What `InitWithAppId` starts the service with.
  static void ConfigDefault(TextArgument channel, TextArgument version, TextArgument user, int64_t delay);
  /// The least severity of a console entry that is reported; `LogError` at first.
  static void ConfigAutoReportLogLevel(LogSeverity level);
  /// Asks the service to end the program after the first uncaught failure, which is then the only one reported.
  static void ConfigAutoQuitApplication(bool autoQuit);

  /// Starts reporting to a service that native code has started.
  static void EnableExceptionHandler();
  /// Starts the service too.
  static void InitWithAppId(const std::string& appId);

  static void SetUserId(TextArgument userId);
  static void SetScene(int32_t sceneId);
  static void AddSceneData(TextArgument key, TextArgument value);
  /// The service takes no such data on this platform.
  static void AddExtraDataWithException(TextArgument /*key*/, TextArgument /*value*/) {}

  /// Report a failure that was caught.
  static void ReportException(const std::exception& error, std::string_view message);
  static void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace);

  static void RegisterLogCallback(const LogCallback& callback);
  static void UnregisterLogCallback(const LogCallback& callback);
  static void SetLogCallbackExtrasHandler(ExtrasProvider provider);

  /// Adds a line to the log that the service attaches to reports.
  static void PrintLog(LogSeverity level, std::string_view format, const std::vector<Value>& args = {});
  /// Writes to standard output, in debug mode only.
  static void DebugLog(std::string_view tag, std::string_view format, const std::vector<Value>& args = {});

  static std::string PluginVersion() { return "1.5.1"; }
  static bool IsInitialized();
  static bool AutoQuitApplicationAfterReport();

  static void Describe(TypeBuilder<WirrelAgent>& type);
};

}  // namespace Nimbex::Vesk
