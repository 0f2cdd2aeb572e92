#include <future>

#include "sdk/cloud/cloud_test.h"
#include "sdk/cloud/cloud_types.h"
#include "sdk/cloud/core/nimbex_core.h"
#include "sdk/cloud/core/zentor_object_manager.h"
#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/services/http_dns.h"
#include "sdk/cloud/services/nimbex_dns.h"
#include "sdk/cloud/services/orlix_engine.h"
#include "sdk/cloud/services/queue_service.h"
#include "sdk/cloud/services/remote_config.h"
#include "sdk/cloud/services/sevrin.h"
#include "standins/java/java_standins.h"

namespace Nimbex {
namespace {

class ServicesTest : public CloudTest {
 protected:
  std::vector<std::string> TakeEvents(int frames = 1) {
    Step(frames);
    return std::exchange(events, {});
  }

  void ListenToDns() {
    NimbexDNS::Instance().OnLocalDNSEvent.Add(
        [this](int seq, int code, const std::string& url, const std::vector<std::string>& list) {
          events.push_back(Format("{0} {1} {2} [{3}]", seq, code, url, Join(list, "|")));
        });
  }

  std::vector<std::string> events;
};

TEST_F(ServicesTest, TheDirectoryAnswersWithTreesOrWithACodeAlone) {
  WriteContent("streaming/servers.json", R"([
    {"id": 7, "name": "海洋", "children": [
      {"id": 1, "name": "Reef", "url": "tcp://reef", "tag": 4, "flag": 64}, {"id": 2, "name": "Deep", "url": "tcp://deep"}]},
    {"id": 8, "name": "Land"}])");
  Sevrin& directory = Sevrin::Instance();
  directory.QueryAllEvent.Add([&](const Result&, std::shared_ptr<TreeCollection> all) {
    for (const TreeInfo& tree : all->TreeList)
      events.push_back(Format("{0} has {1}", tree.TreeId(), tree.NodeList.size()));
  });
  directory.QueryTreeEvent.Add(
      [&](const Result&, std::shared_ptr<TreeInfo> tree) { events.push_back(tree->NodeList.at(0).GetNode()->Name); });
  directory.QueryLeafEvent.Add([&](const Result& result, std::shared_ptr<NodeWrapper> node) {
    events.push_back(node ? Format("{0} {1} {2}", node->Leaf->Url, node->Leaf->Tag, node->Leaf->Flag)
                          : result.ToString());
  });
  directory.QueryFriendsEvent.Add([&](const Result& result, auto) { events.push_back(result.ToString()); });

  SevrinInitInfo settings;
  settings.Url = "servers.json";
  settings.EnableManualUpdate = true;
  EXPECT_FALSE(directory.Initialize(std::nullopt));
  ASSERT_TRUE(directory.Initialize(settings) && directory.IsConnected());
  directory.QueryAll();
  directory.QueryTree(7);
  directory.QueryLeaf(7, 1);
  directory.QueryLeaf(8, 1);
  directory.QueryFriends(7, "token", "");
  EXPECT_THAT(TakeEvents(), IsEmpty());

  directory.Update();
  EXPECT_THAT(TakeEvents(), ElementsAre("7 has 3", "8 has 1", "海洋", "tcp://reef New Fine", "LeafNotFound, 0, 0",
                                        "NotSupported, 0, 0"));
  directory.Close();
  EXPECT_NE(directory.QueryAll(), 0);
}

TEST_F(ServicesTest, TheQueueCountsDownToAPass) {
  IQueueService& queue = QueueServiceFactory::CreateInstance();
  queue.QueueStatusEvent.Add([&](const Result& result, const QueueStatusInfo& status) {
    events.push_back(Format("{0} {1}/{2}", result.ErrorCode, status.CurPosition, status.TotalCount));
  });
  queue.QueueFinishedEvent.Add([&](const Result&, const QueueFinishedInfo& pass) { events.push_back(pass.Token); });

  EXPECT_FALSE(queue.Initialize(std::nullopt) || queue.JoinQueue("sea", ""));
  ASSERT_TRUE(queue.Initialize(QueueInitInfo()) && queue.JoinQueue("sea", ""));
  EXPECT_THAT(TakeEvents(6), ElementsAre("Success 3/3", "Success 2/3", "Success 1/3", "local-sea"));
  EXPECT_FALSE(queue.ExitQueue());

  const Bytes damaged = Hex("00000003 00000000 00000000 00000005 00");
  ZentorObjectManager::onSendResultBuffer(queue.ObjectId(), "OnQueueStatusProc", 209, damaged.data(),
                                          LengthOf(damaged));
  EXPECT_THAT(events, ElementsAre("StayInQueue 5/0"));
}

TEST_F(ServicesTest, AListenersFailureIsLoggedAndLaterAnswersStillCome) {
  IQueueService& queue = QueueService::Instance();
  queue.QueueStatusEvent.Add([](const Result&, const QueueStatusInfo&) { throw Error("bad listener"); });
  queue.QueueFinishedEvent.Add([&](const Result&, const QueueFinishedInfo&) { events.emplace_back("passed"); });
  queue.Initialize(QueueInitInfo());
  queue.JoinQueue("sea", "");

  EXPECT_THAT(TakeEvents(6), ElementsAre("passed"));
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("bad listener"))));
}

TEST_F(ServicesTest, LocalDnsResolvesOnOtherThreadsAndAnswersInThePump) {
  ListenToDns();
  EXPECT_EQ(NimbexDNS::Instance().LocalDNS(NimbexDNSProto::TCP, NimbexDNSIPVersion::V4, "localhost"), 1);
  EXPECT_THAT(events, IsEmpty());
  StepUntil([&] { return !events.empty(); });
  EXPECT_THAT(events, ElementsAre("1 0 localhost [127.0.0.1]"));
}

TEST_F(ServicesTest, ADnsAnswerHasAddressesOnlyOnSuccess) {
  ListenToDns();
  for (const char* hex :
       {"00000001 00000000 00000001 00000001 64 00000002 613B", "00000002 00000000 00000000 00000001 64 00000001 61",
        "00000003 00000009 00000001 00000001 64 00000001 61", "00000004 0000", ""}) {
    const Bytes answer = Hex(hex);
    ZentorObjectManager::onSendBuffer(NimbexDNS::Instance().ObjectId(), "OnLocalDNSNotify", answer.data(),
                                      LengthOf(answer));
  }
  EXPECT_THAT(events, ElementsAre("1 0 d [a|]", "2 0 d []", "3 9 d []"));
}

TEST_F(ServicesTest, HttpDnsNeedsItsJavaServiceAndThenServesOtherThreads) {
  HttpDnsService service;
  service.Init("app", false, 1000);
  EXPECT_THAT(TakeInfos(), ElementsAre("currentActivityObj == null"));
  EXPECT_FALSE(service.SetOpenId("child"));
  EXPECT_EQ(service.GetAddrByName("127.0.0.1"), std::nullopt);

  StandIns::RegisterJavaClasses();
  service.Init("app", false, 1000);
  auto lookUp = std::async(std::launch::async, [&] { return service.GetAddrByName("127.0.0.1"); });
  service.Init("app", false, 1000);
  EXPECT_TRUE(service.SetOpenId("child"));
  EXPECT_EQ(lookUp.get(), "127.0.0.1");
}

TEST_F(ServicesTest, RemoteConfigurationGivesValuesOrDefaults) {
  WriteContent("streaming/config.json",
               R"({"lives": 3, "big": 8589934592, "title": "生命", "on": true, "rate": 0.5, "long": ")" +
                   std::string(1280, 'x') + "\"}");
  ASSERT_TRUE(
      NimbexCore::Instance().SetRemoteConfigUrl("file://" + (Paths::StreamingAssets() / "config.json").string()));

  RemoteConfig& config = RemoteConfig::Instance();
  EXPECT_EQ(config.GetInt("lives", 1), 3);
  EXPECT_EQ(config.GetLong("big", 1), 1LL << 33);
  EXPECT_EQ(config.GetLong("missing", 1LL << 40), 1LL << 40);
  EXPECT_TRUE(config.GetBool("on", false));
  EXPECT_EQ(config.GetDouble("rate", 1), 0.5);
  EXPECT_EQ(config.GetString("title", "default"), "生命");
  EXPECT_EQ(config.GetString("long", "default"), "");

  EXPECT_TRUE(NimbexCore::Instance().ClearRemoteConfigCache());
  EXPECT_EQ(config.GetString("title", "default"), "default");
}

TEST_F(ServicesTest, TheRobotsUrlReachesOnlyTheNewestCallback) {
  ObelModel::OrlxCallBack::OrlxURL("too early");
  ObelModel::OrlxCallBack::Init([&](const std::string&) { events.emplace_back("replaced"); });
  ObelModel::OrlxCallBack::Init([&](const std::string& url) { events.push_back(url); });
  OrlixEngine::SetOrlixCloseCallback([] { Console::Info("closed"); });

  OrlixEngine::Show(R"({"url": "game://help"})");
  OrlixEngine::Close();
  EXPECT_THAT(events, ElementsAre("game://help"));
  EXPECT_THAT(TakeInfos(), ElementsAre("closed"));
}

TEST_F(ServicesTest, ScriptCodeReachesTheServicesByName) {
  AddCloudTypes(Assembly::Model());
  const Type& dns = *Assembly::Model().Find("Nimbex.HttpDnsService");
  EXPECT_FALSE(dns.FindMethod("SetOpenId", 1)->Invoke(dns.Create(), std::array{Value::Of("child")}).As<bool>());

  const Value agent = Assembly::Model().Find("Quorl.IQuorlAgent")->FindField("Instance")->Get({});
  EXPECT_EQ(agent.GetType().FindMethod("GetSDKVersion", 0)->Invoke(agent).ToString(), "stand-in");
}

}  // namespace
}  // namespace Nimbex
