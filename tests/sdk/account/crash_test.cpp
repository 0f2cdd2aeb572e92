#include <thread>

#include "account_test.h"
#include "engine/core/text.h"
#include "sdk/account/crash/vesk_crash.h"
#include "sdk/account/crash/wirrel_agent.h"
#include "sdk/account/vesk.h"

namespace Nimbex::Vesk {
namespace {

class CrashTest : public AccountTest {
 protected:
  void Start(const std::string& config) {
    WriteContent("streaming/VeskConfig.ini", config);
    Vesk::SetDebug(false);
    Vesk::Init();
  }

  /// One member of each report that the service has written. The errors behind them are taken off the console.
  std::vector<std::string> Reported(const char* member = "name") {
    TakeErrors();
    std::vector<std::string> texts;
    while (true) {
      const Path file = Paths::PersistentData() / Format("crashes/{0:D4}.json", texts.size() + 1);
      if (!exists(file)) return texts;
      texts.push_back(Json::Parse(Files::ReadText(file))[member].AsText());
    }
  }
};

struct Reef {
  static ArgumentError Break(int) { return ArgumentError("The reef broke."); }
};

TEST_F(CrashTest, StaysOffUnlessTheConfigurationSaysOne) {
  Start("CRASH_REPORT_ENABLE = true");
  Console::Error("Lost");
  EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(CrashTest, StartsKnownChannelsAndReportsFromTheirThreshold) {
  Start("CRASH_REPORT_ENABLE = 1\nCRASH_REPORT_CHANNEL = Other,,wirrel");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Vesk : InitCrash failed ")));

  Console::Warning("Too slight");
  Console::Error("An error");
  WirrelAgent::ConfigAutoReportLogLevel(LogSeverity::LogWarning);
  Console::Warning("A warning");
  EXPECT_THAT(Reported(), ElementsAre("ObelLogError", "ObelLogWarning"));
}

TEST_F(CrashTest, TheSilentLevelReportsOnlyExceptionsAlsoOfOtherThreads) {
  Start("CRASH_REPORT_ENABLE = 1");
  VeskCrash::SetAutoReportLogLevel(0);
  Console::Error("An error");
  std::thread([] { Console::Exception(Reef::Break(1)); }).join();
  Step();
  EXPECT_THAT(Reported(), ElementsAre("ArgumentError"));
  EXPECT_THAT(Reported("reason"), ElementsAre("The reef broke."));
}

TEST_F(CrashTest, ReportsUnhandledErrorsOfAnyKindOnceEachFromAnyThreads) {
  Start("CRASH_REPORT_ENABLE = 1");
  const auto heard = std::make_shared<int>();
  WirrelAgent::RegisterLogCallback([heard](std::string, std::string, ConsoleLevel) { ++*heard; });
  std::thread([] { Console::ReportUnhandled(Reef::Break(1)); }).join();
  Console::ReportUnhandled(std::bad_alloc());
  Step();
  EXPECT_EQ(*heard, 2);
  EXPECT_THAT(Reported(), ElementsAre("ArgumentError", "bad_alloc"));
  // The second has no stack of its own, so the current one serves.
  EXPECT_THAT(Reported("stackTrace"), ElementsAre(StartsWith("Reef.Break (int) (at crash_test.cpp."),
                                                  AllOf(StartsWith("at "), HasSubstr("+0x"))));
}

TEST_F(CrashTest, WithAutomaticQuitTheFirstUncaughtReportIsTheLast) {
  OpenScene(R"([{"name": "Crashes", "behaviours": [{"type": "WirrelInit"}]}])");
  WirrelAgent::ConfigAutoQuitApplication(true);
  WirrelAgent::ReportException(Reef::Break(1), "while diving");
  EXPECT_FALSE(Application::IsQuitRequested());
  Console::Error("First");
  Console::Error("Second");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_THAT(Reported("reason"), ElementsAre("The reef broke.\n***while diving", "First"));
}

TEST_F(CrashTest, NoPartOfAReportCarriesACredential) {
  Start("CRASH_REPORT_ENABLE = 1");
  WirrelAgent::PrintLog(LogSeverity::LogInfo, "Opened ?token=SECRET");
  Console::Error(R"(Unhandled Exception: LoginException: refused at Check {"token":"SECRET"})");
  WirrelAgent::ReportException("", R"({"pfKey":"SECRET","kind":"Exception"})", "");
  WirrelAgent::ReportException(FormatError("token=SECRET"), "pfKey=SECRET");

  ASSERT_EQ(Reported().size(), 3);
  for (const auto& file : std::filesystem::directory_iterator(Paths::PersistentData() / "crashes")) {
    EXPECT_THAT(Files::ReadText(file), Not(HasSubstr("SECRET")));
  }
}

TEST_F(CrashTest, ReadsNameReasonAndFramesFromALogLine) {
  const auto read = [](const char* message, const char* stackTrace = "") {
    const auto report = CrashReport::FromLogLine(LogSeverity::LogError, message, stackTrace);
    return std::vector{report.Name, report.Reason, report.CleanStackTrace()};
  };
  EXPECT_THAT(
      read("Unhandled Exception: Sea.DeepException: too deep at A:Dive [0x00000] in <filename unknown>:0 at B:Go"),
      ElementsAre("DeepException", "too deep", "A.Dive\nB.Go\n"));
  EXPECT_THAT(read("Unhandled Exception: LuaScriptException: a.lua:3: nil stack traceback: [C]: in f [a]: in g"),
              ElementsAre("LuaScriptException", "a.lua:3: nil ", "[C]. in f\n[a]. in g\n"));
  EXPECT_THAT(read("Plain: text", " \nWirrelAgent:Send\nA..ctor\n A:Go () (at C:/game/Assets/a.cs:7)"),
              ElementsAre("ObelLogError", "Plain: text", "A.Go () (at /Assets/a.cs:7)\n"));
}

}  // namespace
}  // namespace Nimbex::Vesk
