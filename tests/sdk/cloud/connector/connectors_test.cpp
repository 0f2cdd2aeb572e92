#include "sdk/cloud/cloud_test.h"
#include "sdk/cloud/connector/nimbex_connector.h"
#include "sdk/cloud/connector/nimbex_vx9_connector.h"
#include "sdk/cloud/core/zentor_object_manager.h"

namespace Nimbex {
namespace {

using Manager = ZentorObjectManager;

class ConnectorsTest : public CloudTest {
 protected:
  ConnectorsTest() {
    connector->ConnectEvent.Add(Noting("connect"));
    connector->RelayConnectEvent.Add(Noting("relay"));
    connector->DisconnectEvent.Add(Noting("disconnect"));
    connector->RecvedDataEvent.Add([this] { events.emplace_back("data"); });
    connector->RecvedUDPDataEvent.Add([this] { events.emplace_back("datagram"); });
    connector->RouteChangedEvent.Add([this](uint64_t server) { events.push_back(Format("route {0}", server)); });
    connector->PingEvent.Add([this](int seq, uint64_t rtt) { events.push_back(Format("ping {0} {1}", seq, rtt)); });
  }

  Action<const ConnectorResult&> Noting(std::string name) {
    return [this, name](const ConnectorResult& result) { events.push_back(Format("{0} {1}", name, result.ErrorCode)); };
  }

  std::vector<std::string> TakeEvents() {
    Step();
    return std::exchange(events, {});
  }

  void Connect() {
    connector->Initialize(PlimsyInitInfo());
    connector->Connect(0, "tcp://echo", true);
    ASSERT_THAT(TakeEvents(), ElementsAre("connect Success"));
  }

  std::string Read() {
    Bytes buffer(16);
    int length = -1;
    return connector->Read(buffer, length) ? HexEncode(ByteView(buffer).first(length)) : "nothing";
  }

  const std::shared_ptr<IConnector> connector =
      INimbex::Instance().CreateConnector(ConnectorType::Plimsy, false, false, 0);
  const Bytes data = Hex("010203");
  std::vector<std::string> events;
};

TEST_F(ConnectorsTest, ConnectsExchangesMessagesAndDisconnects) {
  EXPECT_EQ(connector->Connect(0, "tcp://echo", true), ErrorCode::NotInitialized);
  EXPECT_TRUE(connector->Initialize(PlimsyInitInfo()).IsSuccess());
  EXPECT_EQ(connector->Connect(0, std::vector<std::string>(), true), ErrorCode::InvalidArgument);
  EXPECT_TRUE(connector->Connect(0, std::vector<std::string>{"tcp://first", "tcp://second"}, true).IsSuccess());
  EXPECT_FALSE(connector->Write(data, -1));
  EXPECT_THAT(TakeEvents(), ElementsAre("connect Success"));

  // Initialising again must not make a new native connector.
  EXPECT_TRUE(connector->Initialize(PlimsyInitInfo()).IsSuccess());
  EXPECT_TRUE(connector->WriteUDP(data, 1));
  EXPECT_TRUE(connector->WriteRoute(data, 2, ServerRouteInfo(1ULL << 63)));
  EXPECT_EQ(connector->SendPing(), 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("datagram", "route 9223372036854775808", "data", "ping 1 0"));

  ConnectedInfo info;
  EXPECT_TRUE(connector->GetConnectedInfo(info));
  EXPECT_EQ(info.currentIP, "tcp://first");

  connector->Disconnect();
  EXPECT_THAT(TakeEvents(), ElementsAre("disconnect Success"));
  EXPECT_FALSE(connector->Connected());
  EXPECT_EQ(Read(), "0102");
  Bytes buffer(4);
  int length = 0;
  EXPECT_TRUE(connector->ReadUDP(buffer, length));
  EXPECT_EQ(length, 1);

  connector->RelayConnect();
  EXPECT_THAT(TakeEvents(), ElementsAre("relay Success"));
  EXPECT_TRUE(connector->Connected());
}

TEST_F(ConnectorsTest, AConnectorThatCannotBeMadeStaysUnknown) {
  const auto odd = INimbex::Instance().CreateConnector(static_cast<ConnectorType>(99), false, false, 0);
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(odd->Initialize(PlimsyInitInfo()), ErrorCode::Unknown);
}

TEST_F(ConnectorsTest, NoLengthExceedsItsData) {
  Connect();
  for (const auto& [length, echo] : {std::pair{-1, "010203"}, {0, "nothing"}, {2, "0102"}, {4, "010203"}}) {
    EXPECT_TRUE(connector->Write(data, length));
    EXPECT_EQ(Read(), echo) << length;
  }
  EXPECT_FALSE(connector->Write(std::nullopt, 0));

  nativeLog.clear();
  connector->SetSyncInfo(8, data, 1000);
  connector->SetAuthInfo(AuthType::Veskv5, 2, "app", "open", "token", "");
  EXPECT_THAT(TakeNativeLog(),
              ElementsAre("connector 1: sync 8, 3 bytes", "connector 1: auth 4096, app app, channel 2"));
}

TEST_F(ConnectorsTest, ResultBytesDecideTheCodeAndTheConnection) {
  const struct {
    const char *Receiver, *Hex, *Event;
    bool IsConnected;
  } answers[] = {
      {"OnConnected", "00000000", "connect Success", true},
      {"OnDisconnectProc", "00000003", "disconnect Timeout", true},
      {"OnConnected", "000000", "connect InvalidArgument", false},
      {"OnRelayConnectedProc", "00000000 7FFF", "relay Success", true},
      {"OnConnected", "", "connect InvalidArgument", false},
      {"OnRelayConnectedProc", "00000000", "relay Success", true},
      {"OnConnected", "000000C9 7FFF", "connect ConnectFailed", false},
  };
  for (const auto& answer : answers) {
    const Bytes bytes = Hex(answer.Hex);
    Manager::onSendBuffer(connector->ObjectId(), answer.Receiver, bytes.data(), LengthOf(bytes));
    EXPECT_THAT(TakeEvents(), ElementsAre(answer.Event));
    EXPECT_EQ(connector->Connected(), answer.IsConnected) << answer.Event;
  }

  const Bytes success = Hex("00000000");
  for (const ConnectorState state : {ConnectorState::Reconnected, ConnectorState::Reconnecting}) {
    Manager::onSendResultBuffer(connector->ObjectId(), "OnStateChangedProc", static_cast<int>(state), success.data(),
                                LengthOf(success));
    EXPECT_EQ(connector->Connected(), state == ConnectorState::Reconnected);
  }
  Manager::onSendResultBuffer(connector->ObjectId(), "OnStateChangedProc",
                              static_cast<int>(ConnectorState::Reconnected), nullptr, 0);
  EXPECT_FALSE(connector->Connected());
}

TEST_F(ConnectorsTest, APingIsDecodedFromItsOwnBytesAndMalformedNoticesAreIgnored) {
  Bytes answer = Hex("00000005 0000000000000009");
  answer.resize(33);
  for (const int length : {12, 4, 0, 33})
    Manager::onSendVoidMethodBuffer(connector->ObjectId(), 1003, answer.data(), length);
  Manager::onSendMessage(connector->ObjectId(), "OnRouteChangedProc", "-1");
  EXPECT_THAT(TakeEvents(), ElementsAre("ping 5 9", "ping 5 0"));
}

TEST_F(ConnectorsTest, AListenersFailureIsDroppedAndADestroyedConnectorHearsNoMore) {
  Connect();
  connector->RecvedDataEvent.Add([] { throw Error("bad listener"); });
  connector->Write(data, -1);
  connector->Write(data, -1);
  EXPECT_THAT(TakeEvents(), ElementsAre("data", "data"));

  INimbex::Instance().DestroyConnector(connector);
  EXPECT_EQ(Read(), "nothing");
  Step();
  Manager::onSendVoidMethod(connector->ObjectId(), 1001);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ConnectorsTest, TheSecondGenerationSendsAHeaderBesideTheBody) {
  const auto vx9 = INimbex::Instance().CreateVx9Connector(false);
  vx9->ConnectEvent.Add(Noting("connect"));
  vx9->RecvedDataEvent.Add([this] { events.emplace_back("message"); });
  Vx9ConnMessage sent;
  sent.Msg = data;
  sent.Len = 100;
  sent.ServiceName = "chat";
  sent.MD = {{"k", "v"}};

  EXPECT_TRUE(vx9->Initialize({}).IsSuccess());
  EXPECT_FALSE(vx9->CanRelayConnect());
  vx9->Connect("tcp://echo", true);
  EXPECT_FALSE(vx9->Write(sent));
  Step();
  EXPECT_TRUE(vx9->Write(sent));
  EXPECT_EQ(sent.Len, 3);
  Manager::onSendVoidMethod(vx9->ObjectId(), 1002);
  EXPECT_THAT(TakeEvents(), ElementsAre("connect Success", "message"));

  Vx9ConnMessage received(4);
  ASSERT_TRUE(vx9->Read(received));
  EXPECT_EQ(received.Msg, Hex("01020300"));
  EXPECT_EQ(received.Encode(), sent.Encode());
  EXPECT_FALSE(vx9->Read(received));
}

}  // namespace
}  // namespace Nimbex
