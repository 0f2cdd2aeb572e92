/*
 * Holds the layouts of the bridge's records against bytes written in hex, field by field. The
 * helpers work both ways: a record is encoded and compared, and for what can be read back the
 * bytes are decoded and encoded again, so a field that is skipped or swapped shows up. The later
 * tests cover behaviour beyond the plain layout: comparing results, copying routes, choosing the
 * node of a wrapper and reusing a frame's pool.
 */
#include "sdk/cloud/cloud_test.h"
#include "sdk/cloud/records/action_records.h"
#include "sdk/cloud/records/connector_records.h"
#include "sdk/cloud/records/core_records.h"
#include "sdk/cloud/records/directory_records.h"
#include "sdk/cloud/records/frame_records.h"
#include "sdk/cloud/records/lock_step_records.h"
#include "sdk/cloud/records/network_records.h"
#include "sdk/cloud/records/queue_records.h"
#include "sdk/cloud/records/quorl_records.h"
#include "sdk/cloud/records/route_records.h"
#include "sdk/cloud/records/vx9_records.h"

// The bridge and the stand-ins share these records, so only bytes written out by hand show a wrong layout.

namespace Nimbex {
namespace {

using namespace LockStep;

void ExpectBytes(const ZentorBufferBase& record, std::string_view hex) {
  // Both sides are compared as hex text, so the spaces in the literal do not count and a failure
  // prints readable bytes.
  EXPECT_EQ(HexEncode(record.Encode().value()), HexEncode(Hex(hex)));
}

/// Decodes bytes that must also be what the record encodes to.
template <class T>
T Decoded(std::string_view hex) {
  T record;
  EXPECT_TRUE(record.Decode(Hex(hex)));
  // Encoding again shows that no byte was passed over while decoding.
  ExpectBytes(record, hex);
  return record;
}

/// Bytes that the record encodes to and decodes from alike.
template <class T>
void ExpectLayout(const T& record, std::string_view hex) {
  ExpectBytes(record, hex);
  Decoded<T>(hex);
}

TEST(RecordLayoutsTest, WhatGoesToTheLibrary) {
  // The three connector records begin with the same 33 bytes: eight groups of 4 and one single
  // byte. What each adds for itself follows in its own line.
  constexpr std::string_view ConnectorDefaults =
      "00000000 00000000 00000000 00000000 00000000 00000000 0000000A 00000000 00";
  ExpectBytes(PlimsyInitInfo(), Format("{0} 00000000", ConnectorDefaults));
  ExpectBytes(Vx9InitInfo(), Format("{0} 00000017", ConnectorDefaults));
  ExpectBytes(VellixInitInfo(2, "s"), Format("{0} 00000001 0000000000000002 00000001 73", ConnectorDefaults));
  ExpectBytes(Vx9ConnMessage(8), "00000000 00000002 00000000 00000000 FFFFFFFFFFFFFFFF 00000000");
  ExpectBytes(InitializeInfo(258, "k"), "00000000 0000000000000102 00000001 6B");
  ExpectBytes(UserInfo(3, "o"), "00000003 00000001 6F");
  // A route writes its type and then a byte for AllowLost, here 01, before its own fields.
  ExpectBytes(ZoneRouteInfo(7, 9), "00000001 01 00000007 00000009");
  ExpectBytes(NameDataRouteInfo("a", "b"), "00000005 01 00000001 61 00000001 62");
  ExpectBytes(SevrinInitInfo(), "00000000 00000000 00 00000003 00000000");
  ExpectBytes(LockStepInitializeInfo(), "00019000 00000000 00000000 00 00000000");
  ExpectBytes(LockStepCreateRoomInitInfo(), "00000000 00000042 00000000 00 00000000 00000000");
  ExpectBytes(RelayData(), "00000000 00000000 00000000 00000000 00000000");
  ExpectBytes(Quorl::CustomInfo({{"k", "v"}}), "00000001 00000001 6B 00000001 76");

  Action action;
  // Inside the class Action its own name is found first, so the field of the same name has to be
  // reached through the base.
  action.ActionBufferBase::Action = 5;
  ExpectBytes(action, "00000005");
}

TEST(RecordLayoutsTest, WhatComesFromTheLibrary) {
  // 0xC9 is 201, the code that prints as ConnectFailed. The empty reason follows it, then two
  // numbers of 4 bytes and one of 8.
  EXPECT_EQ(Decoded<ConnectorResult>("000000C9 00000000 00000001 00000002 0000000000000003").ToString(),
            "ConnectFailed, 1, 2, 3");
  // The reason "r" stands second on the wire but last in the text.
  EXPECT_EQ(Decoded<LockStepResult>("00000002 00000001 72 00000001 00000002").ToString(), "NetowrkException, 1, 2, r");

  // The code shown is the second number, 0xD1; the first is checked only by encoding it again.
  // 0x64 is 100 and 0x1E is 30.
  const auto status = Decoded<QueueStatusInfo>("00000003 000000D1 00000001 6D 00000005 00000064 0000001E");
  EXPECT_EQ(Format("{0} {1} {2}/{3} {4}", status.ErrCode, status.ErrMsg, status.CurPosition, status.TotalCount,
                   status.EstimatedTime),
            "StayInQueue m 5/100 30");
  const auto dns = Decoded<NimbexDNSResult>("00000007 00000000 00000002 00000001 64 00000001 69");
  EXPECT_EQ(Format("{0} {1} {2} {3}", dns.Sequence, dns.IPNum, dns.Domain, dns.IPList), "7 2 d i");
  // The 2 after the player's id reads as not online, and 0x21 as a delay of 33 ms. The payload's
  // length, 2, comes before its bytes AABB.
  const auto input = Decoded<RelayData>("00000009 00000002 00000021 00000002 AABB 00000004");
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", input.PlayerId, input.IsPlayerOnline(), input.DelayMS, input.dataLength,
                   input.SequenceId),
            "9 False 33 2 4");
}

// Each field holds a value of its own, so that two fields in each other's place show.
TEST(RecordLayoutsTest, ConnectorAndNetworkRecords) {
  ConnectedInfo connected;
  connected.currentIP = "ip";
  connected.currentServerID = 2;
  ExpectLayout(connected, "00000002 6970 0000000000000002");

  PingResult ping;
  ping.Sequence = 1;
  ping.RTT = 2;
  ExpectLayout(ping, "00000001 0000000000000002");

  ExpectLayout(StringList({"a", "bc"}), "00000002 00000001 61 00000002 6263");

  DetailNetworkInfo network;
  network.DetailState = DetailNetworkState::ReachableViaWiFi;
  network.Carrier = Carrier::ChinaUnicom;
  network.CarrierCode = "c";
  network.SSID = "s";
  network.BSSID = "b";
  network.CurrentAPN = "a";
  ExpectLayout(network, "00000002 00000003 00000001 63 00000001 73 00000001 62 00000001 61");

  // The wire has twelve fields and eleven are set here, so one appears with its default value.
  Vx9ConnectorInitInfo vx9;
  vx9.GameID = 1;
  vx9.OpenID = "o";
  vx9.RealmURL = "r";
  vx9.AuthType = Vx9AuthType::Oversel;
  vx9.Channel = Vx9Channel::Kwai;
  vx9.PlatformType = Vx9PlatformType::Switch;
  vx9.Token = "t";
  vx9.TokenExpire = 5;
  vx9.LoginService = "l";
  vx9.EncMethod = Vx9EncryptMethod::Aes;
  vx9.CompType = Vx9CompressionType::LZ4;
  ExpectLayout(vx9,
               "0000000000000001 00000001 6F 00000001 72 00000004 00000011 00000006 00000001 74 0000000000000005"
               "00000001 6C 00080000 00000003 00000002");

  Token token;
  token.Type = TokenType::Pay;
  token.Value = "v";
  token.Expire = 4;
  ExpectLayout(token, "00000003 00000001 76 0000000000000004");

  WaitingInfo waiting;
  waiting.Position = 1;
  waiting.QueueLen = 2;
  waiting.EstimateTime = 3;
  ExpectLayout(waiting, "00000001 00000002 00000003");

  ExpectLayout(Result(ErrorCode::Timeout, 1, 2, "r"), "00000003 00000001 72 00000001 00000002");
}

TEST(RecordLayoutsTest, DirectoryRecords) {
  // Two classes share this layout, the role in a directory leaf and the account of a friend, so
  // the string is put into the expected bytes of both.
  constexpr std::string_view Role =
      "00000001 6F 00000001 00000002 0000000000000003 0000000000000004 00000005 00000001 6E 00000001 75";
  SevrinRoleInfo role;
  role.OpenId = "o";
  role.TreeId = 1;
  role.LeafId = 2;
  role.LastLoginTime = 3;
  role.RoleId = 4;
  role.RoleLevel = 5;
  role.RoleName = "n";
  role.UserData = "u";
  ExpectLayout(role, Role);

  SevrinCustomData custom;
  custom.Attr1 = 1;
  custom.Attr2 = 2;
  custom.UserData = "u";
  ExpectLayout(custom, "00000001 00000002 00000001 75");

  // A leaf starts with the number of its kind, 1, which the test does not set; the id 5 comes
  // after it.
  LeafNode leaf;
  leaf.Id = 5;
  leaf.ParentId = 1;
  leaf.Name = "n";
  leaf.Tag = TreeNodeTag::Recommend;
  leaf.CustomData = custom;
  leaf.Flag = TreeNodeFlag::Crown;
  leaf.Url = "w";
  leaf.RoleCollection.emplace().RoleInfos = {role};
  ExpectLayout(leaf, Format("00000001 00000005 00000001 00000001 6E 00000002 00000001 00000002 00000001 75"
                            "00000020 00000001 77 00000001 {0}",
                            Role));

  TreeCollection trees;
  // References from emplace_back hold only until their list grows; each list gets just one entry
  // here.
  NodeWrapper& root = trees.TreeList.emplace_back().NodeList.emplace_back();
  root.Category = std::make_shared<CategoryNode>();
  root.Category->Id = 7;
  root.Category->ParentId = -1;
  root.Category->CustomData = custom;
  // The two zeros after the counts are the wrapper's type and the category's own; the parent -1 is
  // FFFFFFFF.
  ExpectLayout(trees,
               "00000001 00000001 00000000 00000000 00000007 FFFFFFFF 00000000 00000000"
               "00000001 00000002 00000001 75");

  SevrinFriendInfo buddy;
  SevrinAccountInfo& account = buddy.acc.emplace();
  account.openid = "o";
  account.tree_id = 1;
  account.leaf_id = 2;
  account.login_time = 3;
  account.role_id = 4;
  account.role_level = 5;
  account.role_name = "n";
  account.user_data = "u";
  buddy.user_info = "i";
  QueryFriendsResult friends;
  friends.result = 1;
  friends.reason = "r";
  friends.friends = {buddy};
  friends.app_id = "a";
  ExpectLayout(friends, Format("00000001 00000001 72 00000001 {0} 00000001 69 00000001 61", Role));
}

TEST(RecordLayoutsTest, LockStepQueueAndReportRecords) {
  // The widths differ: a byte each for alreadyPeeked and inputCount, 4 bytes from minInputSeqID to
  // peekIntervalMS, and 2 bytes for the ten fields from recvTimeMS on. The -8 shows that
  // inputIntervalMS keeps its sign, as FFFFFFF8.
  FrameProfile profile;
  profile.frameID = 1;
  profile.alreadyPeeked = true;
  profile.inputCount = 3;
  profile.minInputSeqID = 4;
  profile.maxInputSeqID = 5;
  profile.lostInputCount = 6;
  profile.lostFrameCount = 7;
  profile.inputIntervalMS = -8;
  profile.recvIntervalMS = 9;
  profile.peekIntervalMS = 10;
  profile.recvTimeMS = 11;
  profile.peekTimeMS = 12;
  profile.inputQueueLen = 13;
  profile.inputQueueValidLen = 14;
  profile.recvQueueLen = 15;
  profile.recvQueueValidLen = 16;
  profile.peekQueueLen = 17;
  profile.peekQueueValidLen = 18;
  profile.inputSpeedMS = 19;
  profile.recvSpeedMS = 20;
  ExpectLayout(profile,
               "00000001 01 03 00000004 00000005 00000006 00000007 FFFFFFF8 00000009 0000000A"
               "000B 000C 000D 000E 000F 0010 0011 0012 0013 0014");

  FrameCollection frames;
  FrameInfo& frame = frames.Frames.emplace_back();
  frame.FrameId = 1;
  frame.RecvTickMS = 2;
  ExpectLayout(frames, "00000001 00000001 00000002 00000000");

  LockStepRoomUserCollection users;
  users.RoomUserCollection = {"a", "bc"};
  ExpectLayout(users, "00000002 00000001 61 00000002 6263");

  QueueInitInfo queue;
  queue.Url = "u";
  queue.AppId = "a";
  queue.OpenId = "o";
  queue.Token = "t";
  queue.AuthType = AuthType::Veskv5;
  queue.Channel = ChannelType::Guest;
  queue.EnableManualUpdate = true;
  ExpectLayout(queue, "00000001 75 00000001 61 00000001 6F 00000001 74 00001000 00000003 01");

  QueueFinishedInfo finished;
  finished.ErrCode = ErrorCode::Timeout;
  finished.ErrMsg = "m";
  finished.Token = "t";
  finished.PassTime = "p";
  finished.JoinTime = "j";
  ExpectLayout(finished, "00000003 00000001 6D 00000001 74 00000001 70 00000001 6A");

  Quorl::UserInfo player;
  player.UserID = "u";
  player.NickName = "n";
  player.Region = "r";
  player.AccountType = 1;
  player.Gender = Quorl::UserGender::Female;
  player.Age = 3;
  player.Level = 4;
  ExpectLayout(player, "00000001 75 00000001 6E 00000001 72 00000001 00000002 00000003 00000004");
}

TEST(RecordLayoutsTest, ConnectorResultsCompareByCodeAndAreEqualByTheirNumbers) {
  const ConnectorResult result(ErrorCode::Timeout, 1, "one");
  // Equals looks at the code and the numbers and passes over the reason, so "one" and "another"
  // are equal, but a result without the 1 is not.
  EXPECT_TRUE(result.Equals(ConnectorResult(ErrorCode::Timeout, 1, "another")));
  EXPECT_FALSE(result.Equals(ConnectorResult(ErrorCode::Timeout)));
  // The operator looks at the code alone: the 1 in the result makes no difference here.
  EXPECT_TRUE(result == ConnectorResult(ErrorCode::Timeout) && result != ErrorCode::Success);
  // Others prints as its number, 10000, and the reason follows the last number without a gap.
  EXPECT_EQ(ConnectorResult(ErrorCode::Others, "r").ToString(), "10000, 0, 0, 0r");
}

TEST(RecordLayoutsTest, ARoutesCopyIsOfItsKindAndComplete) {
  ServerRouteInfo route(1);
  route.AllowLost = false;
  // The copy has to carry the route's type 2, the changed flag and the id 1.
  ExpectBytes(*route.CopyInstance(), "00000002 00 0000000000000001");
  ExpectBytes(*RouteInfoBase::CreateRouteInfo(RouteType::Name), "00000004 01 00000000");
  // No route is made for this type, so a caller has to expect null.
  EXPECT_EQ(RouteInfoBase::CreateRouteInfo(RouteType::LoginPosition), nullptr);
}

TEST(RecordLayoutsTest, AWrapperCarriesOnlyTheNodeOfItsType) {
  NodeWrapper wrapper;
  wrapper.Type = TreeNodeType::Leaf;
  // The category is set too, but the type says leaf, so it stays off the wire. The first 1 there
  // is the wrapper's type, the second the leaf's own.
  wrapper.Category = std::make_shared<CategoryNode>();
  wrapper.Leaf = std::make_shared<LeafNode>();
  wrapper.Leaf->Id = 5;
  wrapper.Leaf->ParentId = 1;
  ExpectBytes(wrapper, "00000001 00000001 00000005 00000001 00000000 00000000 00000000 00000000");

  // A node of an unknown type, a category below 0, and the root 7.
  const auto tree = Decoded<TreeInfo>(
      "00000003 00000009"
      "00000000 00000000 00000004 00000000 00000000 00000000 00000000 00000000 00000000"
      "00000000 00000000 00000007 FFFFFFFF 00000000 00000000 00000000 00000000 00000000");
  // The search has to pass a wrapper of type 9, which carries no node, and category 4, whose
  // parent is 0, before it finds category 7 with parent -1. A tree without nodes gives -1.
  EXPECT_EQ(tree.TreeId(), 7);
  EXPECT_EQ(TreeInfo().TreeId(), -1);
}

TEST(RecordLayoutsTest, AFrameReadsIntoItsPoolAndWritesOnlyWhatIsValid) {
  const std::string wire = "00000001 00000002 00000001  00000009 00000001 00000000 00000003 AABBCC 00000004";
  FrameInfo frame;
  // The five records act as a pool: decoding fills the first and leaves the size at 5, and
  // ValidDataCount says how many count.
  frame.DataCollection.resize(5);
  ASSERT_TRUE(frame.Decode(Hex(wire)));
  EXPECT_EQ(frame.DataCollection.size(), 5);
  ExpectBytes(frame, wire);

  FrameInfo copy;
  frame.CopyTo(copy);
  ASSERT_EQ(copy.DataCollection.size(), 1);
  ExpectBytes(copy, wire);

  Bytes room(2);
  // The payload has 3 bytes; PeekData gives what fits and returns that number.
  EXPECT_EQ(copy.DataCollection[0].PeekData(room), 2);
  EXPECT_EQ(room, Hex("AABB"));

  // The pool's old records must not pass for the ones that a count only promises.
  EXPECT_FALSE(frame.Decode(Hex("00000001 00000002 00000002  00000009 00000001 00000000 00000000 00000004")));
  // The first input was complete, yet it does not count either.
  EXPECT_EQ(frame.ValidDataCount, 0);
}

TEST(RecordLayoutsTest, APayloadOf1024BytesIsSkipped) {
  // A payload of 1023 bytes still arrives. One of 1024 leaves the length at 0, but the reader
  // moves past it, as the sequence id behind it still reads 4.
  for (const int length : {1023, 1024}) {
    RelayData sent;
    sent.dataLength = length;
    sent.SequenceId = 4;
    RelayData received;
    EXPECT_TRUE(received.Decode(*sent.Encode()));
    EXPECT_EQ(received.dataLength, length == 1023 ? 1023 : 0);
    EXPECT_EQ(received.SequenceId, 4);
  }
}

}  // namespace
}  // namespace Nimbex
