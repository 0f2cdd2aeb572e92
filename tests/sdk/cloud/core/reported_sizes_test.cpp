/*
 * Makes the native library report sizes that need not match the bytes it hands over, and checks
 * that reads of messages, frames, room users and archives accept a size only within their own
 * buffer. Each test sets an answer first and then reads; the answer stays in force for the reads
 * that follow.
 */
#include "sdk/cloud/cloud_test.h"
#include "sdk/cloud/connector/nimbex_connector.h"
#include "sdk/cloud/connector/nimbex_vx9_connector.h"
#include "sdk/cloud/lockstep/lock_step_rooms.h"
#include "sdk/cloud/lockstep/lock_steper.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/update/data/data_manager.h"
#include "support/unreliable_nimbex.h"

namespace Nimbex {
namespace {

/// Runs the bridge on a library that answers every read as the test tells it to.
class ReportedSizesTest : public EngineTest {
 protected:
  // The folder has to be set before Restart, since the library is opened anew after it. Without
  // the settings given last, ReadFrame would fail whatever the size.
  ReportedSizesTest() {
    Sandbox::Setup.LibraryFolder = BuildFolder() / "tests/unreliable";
    Restart();
    INimbex::Instance().Initialize(InitializeInfo(7, ""));
    Service().Initialize(LockStep::LockStepInitializeInfo());
  }

  static LockStep::LockSteper& Service() { return LockStep::LockSteper::Instance(); }
  static void Answer(const Bytes& bytes, int32_t reportedSize) {
    NIMBEX_ENTRY(unreliable_set_answer)(bytes.data(), LengthOf(bytes), reportedSize);
  }
};

TEST_F(ReportedSizesTest, ASizeOutsideTheBufferFailsTheRead) {
  const auto connector = INimbex::Instance().CreateConnector(ConnectorType::Plimsy, false, false, 0);
  const auto vx9 = INimbex::Instance().CreateVx9Connector(false);
  // Four zero bytes decode as an empty message, frame or list, so only the size decides: 4 fits,
  // -1 and 200'000 do not.
  for (const int32_t size : {4, -1, 200'000}) {
    SCOPED_TRACE(size);
    Answer(Hex("00000000"), size);
    Bytes buffer(8);
    int length = 0;
    Vx9ConnMessage message(8);
    LockStep::FrameInfo frame;
    EXPECT_EQ(connector->Read(buffer, length), size == 4);
    EXPECT_EQ(vx9->Read(message), size == 4);
    EXPECT_EQ(Service().ReadFrame(frame), size == 4);
    EXPECT_EQ(LockStep::LockStepTest::GetRoomUserCollection().has_value(), size == 4);
  }

  Answer(Hex("00000009"), 4);  // A header whose `Len` is beyond the body.
  Vx9ConnMessage message(8);
  EXPECT_FALSE(vx9->Read(message));
}

TEST_F(ReportedSizesTest, AFrameIsDecodedFromTheReportedBytesAlone) {
  // The 8 bytes reported end after the frame's id 1 and tick 2. The count of 1 and the input
  // behind it must be ignored.
  Answer(Hex("00000001 00000002 00000001  00000009 00000001 00000000 00000000 00000004"), 8);
  LockStep::FrameInfo frame;
  EXPECT_TRUE(Service().ReadFrame(frame));
  EXPECT_EQ(frame.RecvTickMS, 2);
  EXPECT_EQ(frame.ValidDataCount, 0);
}

TEST_F(ReportedSizesTest, AnArchiveReadThatClaimsMoreThanItsBufferFails) {
  UbrelMobile::DataReader reader(std::make_shared<int>());
  Bytes buffer(2);
  // The caller asks for 100 bytes with room for 2. The 3 bytes reported would overrun it, so the
  // read fails and the length becomes 0.
  uint32_t length = 100;
  Answer({1, 2, 3}, 3);
  EXPECT_FALSE(reader.Read(0, 0, buffer, length));
  EXPECT_EQ(length, 0u);
}

}  // namespace
}  // namespace Nimbex
