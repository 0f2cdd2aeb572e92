/*
 * Follows objects through the manager that gives them ids, pumps them and routes the library's
 * callbacks to them. A probe writes the calls it gets into a list owned by the fixture, and the
 * tests compare that list and the library's log with the exact order expected. Whether an object
 * has an id and whether it is pumped are separate choices. Taking the library's log pumps a frame,
 * so it can add updates to the list.
 */
#include "sdk/cloud/core/zentor_object_manager.h"

#include "sdk/cloud/cloud_test.h"

namespace Nimbex {
namespace {

using Manager = ZentorObjectManager;
using Calls = std::vector<std::string>;

/// Notes every call that it gets.
class Probe : public ZentorObject {
 public:
  // A probe that is not reflectible gets no id and reports itself as 0.
  explicit Probe(Calls& calls, bool reflectible = true, bool isPumped = false)
      : ZentorObject(reflectible, isPumped), _calls(calls) {}

  void Destroy() override {
    Note("destroy");
    ZentorObject::Destroy();
  }

  // Registers one Take per argument shape, so the note tells which receiver a callback chose. Wide
  // takes 64 bits and serves as a near miss for a 32-bit code.
  static void Describe(TypeBuilder<Probe>& type) {
    type.Base<ZentorObject>()
        .Method("Take", [](Probe& self, const std::string& text) { self.Note("text " + text); })
        .Method("Take", [](Probe& self, int32_t code) { self.Note(Format("code {0}", code)); })
        .Method("Take", [](Probe& self, NativePointer text) { self.Note(static_cast<char*>(text.Address)); })
        .Method("Take", [](Probe& self, const std::optional<Bytes>& bytes) { self.Note("bytes " + Hex(bytes)); })
        .Method("Take", [](Probe& self, const Result& result) { self.Note(result.ToString()); })
        .Method("Take", [](Probe& self, int32_t code,
                           const std::optional<Bytes>& bytes) { self.Note(Format("{0}+{1}", code, Hex(bytes))); })
        .Method("Take", [](Probe& self, const Result& result,
                           const std::optional<Bytes>& bytes) { self.Note(Format("{0}+{1}", result, Hex(bytes))); })
        .Method("Wide", [](Probe& self, int64_t) { self.Note("wide"); });
  }

  std::function<void()> AtNextUpdate;

 private:
  // Writes absent bytes as "none", so that they differ from an empty run. Inside this class the
  // name hides the helper that turns text into bytes.
  static std::string Hex(const std::optional<Bytes>& bytes) { return bytes ? HexEncode(*bytes) : "none"; }

  void Note(std::string call) { _calls.push_back(std::move(call)); }

  void OnUpdate(float) override {
    Note(Format("update {0}", ObjectId()));
    // The hook is emptied before it runs, so it runs once even if it leads to another update.
    if (AtNextUpdate) std::exchange(AtNextUpdate, nullptr)();
  }
  void OnTimeOut() override { Note("time-out"); }
  void OnApplicationQuit() override { Note(Format("quit {0}", ObjectId())); }
  void OnApplicationPause(bool isPaused) override { Note(Format("pause {0}", isPaused)); }
  void OnDisable() override { Note("disable"); }
  void PerformVoidMethodWithParam(int method, const std::string& text) override {
    Note(Format("{0} {1}", method, text));
  }

  Calls& _calls;
};

class ZentorObjectManagerTest : public CloudTest {
 protected:
  Calls TakeCalls() { return std::exchange(calls, {}); }

  Calls calls;
};

TEST_F(ZentorObjectManagerTest, KeepsAnObjectUntilThePumpAfterItsDestruction) {
  // A weak pointer leaves the ownership to the manager; a shared one would keep the probe alive,
  // and expired() could not become true.
  const std::weak_ptr<Probe> probe = ZentorObject::Make<Probe>(calls, true, true);
  OpenScene("[]");
  EXPECT_THAT(TakeNativeLog(), ElementsAre("add 1 Nimbex.Probe"));
  EXPECT_THAT(TakeCalls(), ElementsAre("update 1"));

  probe.lock()->Destroy();
  Step(2);
  EXPECT_TRUE(probe.expired());
  // Destroy runs a second time while the probe is let go, so an override has to bear being
  // repeated.
  EXPECT_THAT(TakeCalls(), ElementsAre("destroy", "destroy"));
  EXPECT_THAT(TakeNativeLog(), ElementsAre("remove 1"));
}

TEST_F(ZentorObjectManagerTest, AnObjectInitialisedAgainAnswersToBothIdsAndLeavesUnderBoth) {
  const auto probe = ZentorObject::Make<Probe>(calls, true, true);
  // The second start adds id 2 beside id 1. ObjectId then gives 2, and the probe still gets just
  // one update a frame.
  probe->Initialize(true, true);
  Manager::onSendResult(1, "Take", 1);
  Manager::onSendResult(2, "Take", 2);
  TakeNativeLog();
  EXPECT_THAT(TakeCalls(), ElementsAre("code 1", "code 2", "update 2"));

  probe->Destroy();
  Step();
  EXPECT_THAT(TakeNativeLog(), ElementsAre("remove 1", "remove 2"));
}

TEST_F(ZentorObjectManagerTest, PumpsNewcomersAtOnceAndTimesOutOnce) {
  const auto probe = ZentorObject::Make<Probe>(calls, false, true);
  // With 1.5 frames left, step 1 leaves 0.5 and step 2 runs it out, so the time-out falls in step
  // 2 and does not repeat in step 3. The newcomer made in step 1 is updated in that same step,
  // after its maker.
  probe->UpdateTimeLeft = 1.5 * FrameLength.count();
  probe->AtNextUpdate = [&] { ZentorObject::Make<Probe>(calls, true, true); };
  Step(3);
  EXPECT_THAT(calls, ElementsAre("update 0", "update 1", "update 0", "time-out", "update 1", "update 0", "update 1"));
}

TEST_F(ZentorObjectManagerTest, CallsTheReceiverOfExactlyTheCallbacksShape) {
  const uint64_t id = ZentorObject::Make<Probe>(calls)->ObjectId();
  const Bytes timeout = *Result(ErrorCode::Timeout, 1, 2, "r").Encode();
  const int length = static_cast<int>(timeout.size());
  const Bytes data = Hex("0102");
  char pointed[] = "pointer";

  Manager::onSendMessage(id, "Take", "hello");
  Manager::onSendResult(id, "Take", -4);
  Manager::onSendStruct(id, "Take", pointed);
  Manager::onSendBuffer(id, "Take", data.data(), 2);
  // A length below 0 means no bytes at all, whereas the null pointer with length 1 in the next
  // call arrives as one zero byte.
  Manager::onSendBuffer(id, "Take", data.data(), -1);
  Manager::onSendResultBuffer(id, "Take", 5, nullptr, 1);
  Manager::onSendResultStruct(id, "Take", timeout.data(), length);
  // An empty result is delivered as Unknown here, but the form with a buffer, at the end of the
  // test, delivers nothing for it.
  Manager::onSendResultStruct(id, "Take", timeout.data(), 0);
  Manager::onSendResultStructBuffer(id, "Take", timeout.data(), length, data.data(), 2);
  Manager::onSendVoidMethodParam(id, 9, "param");
  EXPECT_THAT(TakeCalls(), ElementsAre("text hello", "code -4", "pointer", "bytes 0102", "bytes none", "5+00",
                                       "Timeout, 1, 2r", "Unknown, 0, 0", "Timeout, 1, 2r+0102", "9 param"));

  // None of these reaches a receiver: an unknown id, no name, a name in the wrong case, a 64-bit
  // parameter, a result cut off after 3 bytes and an empty one before a buffer.
  Manager::onSendResult(id + 1, "Take", 1);
  Manager::onSendResult(id, nullptr, 1);
  Manager::onSendResult(id, "take", 1);
  Manager::onSendResult(id, "Wide", 1);
  Manager::onSendResultStruct(id, "Take", timeout.data(), 3);
  Manager::onSendResultStructBuffer(id, "Take", timeout.data(), 0, data.data(), 2);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ZentorObjectManagerTest, PauseAndQuitReachOnlyPumpedObjectsAndIdsGoBeforeTheLibraryQuits) {
  const auto mapped = ZentorObject::Make<Probe>(calls);
  const auto pumped = ZentorObject::Make<Probe>(calls, true, true);
  TakeNativeLog();
  TakeCalls();

  Application::SetPaused(true);
  Shutdown();
  EXPECT_THAT(calls, ElementsAre("pause True", "quit 2"));
  EXPECT_THAT(nativeLog, ElementsAre("remove 1", "remove 2", "quit"));
}

TEST_F(ZentorObjectManagerTest, DisablingItEndsThePumpingForGood) {
  const auto probe = ZentorObject::Make<Probe>(calls, false, true);
  // Disabling tells the probe once; after enabling again the step brings it no update.
  Manager::Instance().SetEnabled(false);
  Manager::Instance().SetEnabled(true);
  Step();
  EXPECT_THAT(calls, ElementsAre("disable"));
}

}  // namespace
}  // namespace Nimbex
