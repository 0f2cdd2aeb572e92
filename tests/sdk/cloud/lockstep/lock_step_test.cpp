/*
 * Runs the lock-step service against the native library: settings, login and ready come first,
 * then inputs go out and come back in numbered frames. Answers and frames arrive only while the
 * engine is stepped, so a test steps before it looks. The fixture's handler collects the results,
 * and the last test covers the helper that creates rooms.
 */
#include "sdk/cloud/cloud_test.h"
#include "sdk/cloud/core/zentor_object_manager.h"
#include "sdk/cloud/lockstep/lock_step_impl.h"
#include "sdk/cloud/lockstep/lock_step_rooms.h"

namespace Nimbex::LockStep {
namespace {

constexpr auto NoFlag = LockStepInputFlag::None;

std::vector<std::string> Payloads(const FrameInfo& frame) {
  std::vector<std::string> payloads;
  // DataCollection may hold more records than are valid, and data more bytes than dataLength, so
  // both are cut to their counts.
  for (int i = 0; i < frame.ValidDataCount; ++i) {
    const RelayData& input = frame.DataCollection[i];
    payloads.push_back(HexEncode(ByteView(input.data).first(input.dataLength)));
  }
  return payloads;
}

class LockSteperTest : public CloudTest {
 protected:
  void EnterRoom() {
    service.Login(Hex("AA"), note);
    service.Ready(note);
    Step();
    // Empties the results for the test that follows. A failed ASSERT leaves only this helper, not
    // the calling test.
    ASSERT_THAT(std::exchange(results, {}), ElementsAre("Success, 0, 0, ", "Success, 0, 0, "));
  }

  LockStepImpl& service = dynamic_cast<LockStepImpl&>(LockSteper::Instance());
  const Bytes data = Hex("010203");
  std::vector<std::string> results;
  const LoginEventHandler note = [this](const LockStepResult& result) { results.push_back(result.ToString()); };
};

TEST_F(LockSteperTest, NothingFlowsWithoutAcceptedSettings) {
  LockStepInitializeInfo refused;
  refused.MaxBufferSize = -1;
  // A null record is accepted but starts nothing: the status stays Uninitialized.
  EXPECT_TRUE(service.Initialize(std::nullopt));
  EXPECT_FALSE(service.Initialize(refused));

  FrameInfo frame;
  EXPECT_FALSE(service.Input(data, false, NoFlag) || service.PopFrame() || service.ReadFrame(frame));
  EXPECT_EQ(service.GetStatus(), LockStepStatus::Uninitialized);
}

TEST_F(LockSteperTest, InputsComeBackInFramesAtTheRelaysPace) {
  ASSERT_TRUE(service.Initialize(LockStepInitializeInfo()));
  EnterRoom();
  // The payload has 3 bytes. A length below 0 or beyond them sends all 3, and 2 sends the first
  // two.
  for (const int length : {-1, -7, 2, 1000}) EXPECT_TRUE(service.Input(data, length, false, NoFlag));
  EXPECT_FALSE(service.Input(std::nullopt, false, NoFlag));
  EXPECT_EQ(service.PopFrame(), nullptr);

  StepFor(1s);
  // One frame every 66 ms makes 15 whole frames in a second.
  EXPECT_EQ(service.GetCurrentMaxFrameId(), 1000 / 66);
  const auto frame = service.PopFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_THAT(Payloads(*frame), ElementsAre("010203", "010203", "0102", "010203"));
  // The default strategy fills the same frame object again at each pop, so the pointer now shows
  // frame 2 and the inputs of frame 1 are gone.
  EXPECT_EQ(service.PopFrame(), frame);
  EXPECT_EQ(frame->FrameId, 2);
  EXPECT_THAT(Payloads(*frame), IsEmpty());

  Application::SetPaused(true);
  StepFor(1s);
  EXPECT_EQ(service.GetCurrentMaxFrameId(), 1000 / 66);
}

TEST_F(LockSteperTest, TheJitterStrategysFramesMayBeKept) {
  service.Initialize(std::nullopt);
  ASSERT_TRUE(service.Initialize(LockStepInitializeInfo(), std::make_shared<JitterBufferStrategy>()));
  EnterRoom();
  StepFor(200ms);
  // This strategy hands out separate frames: the first still reads 1 after the second was popped.
  const auto first = service.PopFrame();
  EXPECT_EQ(service.PopFrame()->FrameId, 2);
  EXPECT_EQ(first->FrameId, 1);
}

TEST_F(LockSteperTest, FramesWaitForTheLastReadyToSucceed) {
  service.Initialize(LockStepInitializeInfo());
  EnterRoom();
  StepFor(200ms);
  service.Ready(note);
  // A refusal, a result too short to decode and an empty one all keep the frames back. Only the
  // refusal, code 8, reaches the handler, with its other fields read as 0 or empty.
  for (const char* hex : {"00000008", "0000", ""}) {
    const Bytes result = Hex(hex);
    ZentorObjectManager::onSendBuffer(service.ObjectId(), "OnReadyProc", result.data(), LengthOf(result));
    EXPECT_EQ(service.PopFrame(), nullptr);
  }
  EXPECT_THAT(results, ElementsAre("RoomNotFound, 0, 0, "));
  // The library's own answer to the second Ready arrives here and releases the frames.
  Step();
  EXPECT_NE(service.PopFrame(), nullptr);
}

TEST_F(LockSteperTest, BroadcastsAndChangesOfStateAreEvents) {
  std::vector<LockStepState> states;
  std::vector<std::string> payloads;
  service.StateChangedEvent.Add([&](LockStepState state, const LockStepResult&) { states.push_back(state); });
  service.BroadcastEvent.Add([&](const FrameCollection& frames) { payloads = Payloads(frames.Frames.at(0)); });
  service.Initialize(LockStepInitializeInfo());
  EnterRoom();

  EXPECT_TRUE(service.SendBroadcast(data, 1000, false, LockStepBroadcastFlag::None));
  EXPECT_TRUE(service.ReconnectManually());
  service.Logout(note);
  Step();
  EXPECT_THAT(payloads, ElementsAre("010203"));
  EXPECT_THAT(states, ElementsAre(LockStepState::Reconnecting, LockStepState::Reconnected));
  EXPECT_THAT(results, ElementsAre("Success, 0, 0, "));
  EXPECT_FALSE(service.HasLogined());
}

TEST_F(LockSteperTest, ARoomHasUsersOnceItIsCreated) {
  LockStepCreateRoomInitInfo settings;
  settings.UserCount = 1;
  LockStepTest::Initialize("tcp://rooms", settings);
  EXPECT_TRUE(LockStepTest::IsCreatingRoom());
  EXPECT_FALSE(LockStepTest::GetRoomUserCollection());

  // The creation finishes in Update, which the caller has to run; until then there is no list of
  // users.
  LockStepTest::Update();
  EXPECT_TRUE(LockStepTest::IsFinishedCreated());
  EXPECT_THAT(LockStepTest::GetRoomUserCollection().value().RoomUserCollection, ElementsAre("local"));
}

}  // namespace
}  // namespace Nimbex::LockStep
