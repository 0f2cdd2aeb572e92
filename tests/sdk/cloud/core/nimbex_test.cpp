/*
 * Checks start-up, logging and plug-in look-up of the bridge through its singletons, and what the
 * native library is told. The library's own lines do not arrive at once: they wait until a frame
 * is pumped, which TakeNativeLog does before it hands them over. The singletons hold the settings,
 * so the order of calls within a test matters.
 */
#include "sdk/cloud/cloud_test.h"
#include "sdk/cloud/core/nimbex_common.h"
#include "sdk/cloud/core/nimbex_core.h"
#include "sdk/cloud/core/plugin.h"
#include "sdk/cloud/core/wuzz.h"
#include "sdk/cloud/core/zentor_debug.h"

namespace Nimbex {
namespace {

using NimbexTest = CloudTest;
using testing::MatchesRegex;

TEST_F(NimbexTest, StartUpGivesTheLibrarysCodeAndItsLogComesInThePump) {
  INimbex& sdk = INimbex::Instance();
  EXPECT_EQ(NimbexCore::Instance().Initialize(), 0);
  // A game id of 0 is refused with a result, not an exception. The id 1 << 40 below, 1099511627776
  // in the log, shows that ids are not cut to 32 bits.
  EXPECT_EQ(sdk.Initialize(InitializeInfo(0, GameKey)).ToString(), "InvalidGameId, 0, 0");
  EXPECT_TRUE(sdk.Initialize(InitializeInfo(1LL << 40, GameKey)).IsSuccess());
  sdk.SetUserInfo(UserInfo(3, "child"));

  EXPECT_THAT(nativeLog, IsEmpty());
  EXPECT_THAT(TakeNativeLog(), ElementsAre("start game 1099511627776", "user on channel 3"));
}

TEST_F(NimbexTest, StartingWithoutARecordThrowsAndForgetsTheEarlierOne) {
  INimbex& sdk = INimbex::Instance();
  EXPECT_THAT([&] { sdk.Initialize(std::nullopt); }, ThrowsWith("ZentorInfo could not be null!!"));

  const auto complains = ThrowsWith("INimbex.Instance.Initialize must be called before using Nimbex!");
  // The failed start above leaves no settings to work with, so both ways to create a connector
  // throw.
  EXPECT_THAT([&] { sdk.CreateConnector(ConnectorType::Plimsy, false, false, true); }, complains);
  EXPECT_THAT([&] { sdk.CreateVx9Connector(false); }, complains);
}

TEST_F(NimbexTest, ANewLoggerReplacesTheOldAndItsFailureIsLogged) {
  // The error thrown here must not escape to the caller; it ends up in the error log instead.
  INimbex::Instance().SetLogger(LogPriority::Info, [](LogPriority, const std::string&) { throw Error("bad logger"); });
  INimbex::Instance().SetUserInfo(UserInfo(3, "child"));

  EXPECT_THAT(TakeNativeLog(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad logger")));
  INimbex::Instance().SetLogger(LogPriority::None, nullptr);
}

TEST_F(NimbexTest, TheLoggersPrioritySetsWhatTheBridgeWrites) {
  // Log and LogEvent count as infos, LogError and LogException as errors. At Event the plain Log
  // is dropped, which leaves 1 info; None silences the errors too.
  const struct {
    LogPriority Priority;
    size_t Infos, Errors;
  } cases[] = {
      {LogPriority::Warning, 2, 2}, {LogPriority::Event, 1, 2}, {LogPriority::Error, 0, 2}, {LogPriority::None, 0, 0}};
  for (const auto& [priority, infos, errors] : cases) {
    INimbex::Instance().SetLogger(priority, nullptr);
    ZentorDebug::Log("text");
    ZentorDebug::LogEvent("text");
    ZentorDebug::LogError("text");
    ZentorDebug::LogException(Error("text"));

    const auto written = TakeInfos();
    EXPECT_EQ(written.size(), infos) << EnumName(priority);
    EXPECT_THAT(written, testing::Each(MatchesRegex(R"(\[[0-9-]{10} [0-9:]{8}:[0-9]{3}\] text)")));
    EXPECT_EQ(TakeErrors().size(), errors) << EnumName(priority);
  }
}

TEST_F(NimbexTest, PluginsAreFoundByTheirLatestName) {
  struct Plugin : PluginBase {
    explicit Plugin(std::string name) : Name(std::move(name)) {}
    bool Install() override { return true; }
    std::string GetPluginName() const override { return Name; }
    std::string Name;
  };
  ZentorObject::Make<Plugin>("");
  ZentorObject::Make<Plugin>("pay");
  const auto later = ZentorObject::Make<Plugin>("pay");
  // A plug-in becomes current through the name in the initialize info, so there is none before
  // that is set.
  EXPECT_EQ(PluginManager::Instance().GetCurrentPlugin(), nullptr);

  InitializeInfo info(7, GameKey);
  info.PluginName = "pay";
  NimbexCommon::SetInitializeInfo(info);
  EXPECT_EQ(PluginManager::Instance().GetCurrentPlugin(), later);
}

TEST_F(NimbexTest, TheTwoViewsOfTheNetworkAgree) {
  Wuzz& wuzz = Wuzz::Instance();
  // Comparing the two answers, not a fixed state, lets the test pass with or without a network.
  EXPECT_EQ(wuzz.GetDetailNetworkInfo().DetailState == DetailNetworkState::NotReachable,
            wuzz.GetNetworkState() == NetworkState::NotReachable);
}

}  // namespace
}  // namespace Nimbex
