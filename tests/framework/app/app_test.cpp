/*
 * Checks how versions compare, which server address the configuration gives, what the log prints,
 * and how the version is fetched over HTTP. The first tests change shared settings such as Define
 * and LaunchState and read the result. The last ones run a small server on a loopback address and
 * ask it through AppVersion.
 */
#include <unistd.h>

#include "engine/device/build_settings.h"
#include "engine/device/web_request.h"
#include "framework/app/app_version.h"
#include "framework/app/define.h"
#include "framework/app/game_server_config.h"
#include "framework/launch_state.h"
#include "framework/log.h"
#include "support/framework_test.h"
#include "support/loopback_server.h"

namespace ObelModel {
namespace {

using AppTest = FrameworkTest;

TEST_F(AppTest, TheFirstDifferenceOrdersVersionsAndTheBuildDoesNotCount) {
  // The first entry has the larger third and fourth numbers, yet it comes first because its second
  // one is smaller.
  const Version rising[] = {{1, 0, 5, 9}, {1, 2, 0, 0}, {"1", "2", "3", "0"}, {2, 0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_EQ(rising[i] <=> rising[j], i <=> j) << i << j;
  }
  // Neither smaller nor larger: versions that differ only in the build are equivalent.
  EXPECT_TRUE(Version(1, 2, 3, 9) <= rising[2] && Version(1, 2, 3, 9) >= rising[2]);
  EXPECT_EQ(AppVersion::LocalVersion()->ToString(), "1.0.0.0");
}

TEST_F(AppTest, TheGameServerFollowsTheChannelAndTheLaunchFlags) {
  // Asked before the configuration is loaded, this reports an error and returns an address without
  // host or port instead of throwing.
  EXPECT_EQ(AppConfigHelper::HttpUri(), "http://:");
  EXPECT_THAT(TakeErrors(), ElementsAre("should call  GameServerConfigHelper GetConfig First"));
  CopySampleContent();
  const auto config = Await(GameServerConfigHelper::GetConfig());
  // A second request is already finished and gives the same object, so the result is kept.
  EXPECT_EQ(GameServerConfigHelper::GetConfig().Result(), config);

  using enum AppConfig::Channel;
  const struct {
    AppConfig::Channel Channel;
    bool IsPrePublish, IsAudit, IsIOS;
    // Audit goes before pre-publishing and before the channel, and it alone depends on the
    // platform. Pre-publishing changes Release to "preview" but leaves Dev as it is.
    const char* Host;
  } cases[] = {{Release, false, false, false, "game"},
               {Dev, true, false, false, "dev"},
               {Release, true, false, false, "preview"},
               {Release_Out, true, true, false, "audit-android"},
               {Dev, false, true, true, "audit-ios"}};
  for (const auto& each : cases) {
    AppConfigHelper::App().AppChannel = each.Channel;
    LaunchState::Get() = {true, each.IsPrePublish, each.IsAudit};
    Define::Get().IsIOS = each.IsIOS;
    EXPECT_EQ(AppConfigHelper::HttpUri(), Format("https://{0}.obel.invalid:443", each.Host));
  }

  AppConfigHelper::App().ConfigDic.clear();
  EXPECT_THROW(AppConfigHelper::Ferrow(), KeyNotFoundError);
}

TEST_F(AppTest, TheLogFormatsOnlyWhenItHasArguments) {
  Log::Debug("a {0} c", "b");
  // Without arguments the text is printed as it stands, so its braces are not taken for a
  // placeholder.
  Log::Trace("{braces}");
  Log::Fatal("unheard {0}", 1);
  TypeOf<Log>().FindMethod("Info", 2)->Invoke({}, std::array{Value::Of("{0:F1}"), Value::Of(std::vector{2.0})});
  // The list is exact, so the Fatal line must not appear among the infos.
  EXPECT_THAT(TakeInfos(), ElementsAre("a b c", "{braces}", "2.0"));
}

class ServerVersionThreadsTest : public FrameworkTest {
 protected:
  ServerVersionThreadsTest() { BuildSettings::Set("version_host", host); }

  auto Ask(const LoopbackServer::Reply& reply) {
    // The old server is destroyed before the new one is made, which frees the fixed port. The new
    // one outlives this call, so tests can read its requests.
    server.emplace([reply](const auto&) { return reply; }, LoopbackServer::Options{.Host = host, .Port = 20201});
    return Await(AppVersion::GetServerVersion());
  }

  /// The port is fixed, so each process takes a loopback address of its own.
  const std::string host = Format("127.{0}.{1}.{2}", (getpid() >> 16) + 1, getpid() >> 8 & 255, getpid() & 255);
  std::optional<LoopbackServer> server;
};

TEST_F(ServerVersionThreadsTest, AsksUntilOneAnswerIsGood) {
  // No server has been started yet, so the connection itself fails.
  EXPECT_THROW(Await(AppVersion::GetServerVersion()), HttpError);
  EXPECT_THROW(Ask({503, R"({"Value": "9.9.9"})"}), HttpError);
  // Text that cannot be read as a version throws, while a wrong count of numbers, as in the next
  // line, gives null and a reported error. Neither is kept, so the next call asks again.
  for (const char* body : {"<html>", R"({"Value": "1.2.3."})", "{}"}) EXPECT_THROW(Ask({200, body}), Error) << body;
  for (const char* body : {R"({"Value": "1.2"})", R"({"Value": "1.2.3.4.5"})"}) EXPECT_EQ(Ask({200, body}), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("wrong server version", "wrong server version"));

  const auto version = Ask({200, R"({"Value": "1.2.3"})"});
  // A missing fourth number becomes 0.
  EXPECT_EQ(version->ToString(), "1.2.3.0");
  // A good answer is kept: this call is finished at once with the same object.
  EXPECT_EQ(AppVersion::GetServerVersion().Result(), version);
  EXPECT_EQ(server->Requests().at(0).Target, "/v1/pobb/tarsel_Android_version");
}

TEST_F(ServerVersionThreadsTest, IOSHasAPathOfItsOwn) {
  // The path is chosen when the request is made, so the platform has to be set first.
  Define::Get().IsIOS = true;
  EXPECT_EQ(Ask({200, R"({"Value": "1.2.3.4"})"})->Build, 4);
  EXPECT_EQ(server->Requests().at(0).Target, "/v1/pobb/tarsel_iOS_version");
}

}  // namespace
}  // namespace ObelModel
