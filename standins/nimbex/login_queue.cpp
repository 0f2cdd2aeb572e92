// A login queue that counts down, one place a pump, or one an update call when it is driven by hand. The token that it
// ends with opens no real server.

#include <ctime>

#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/queue_records.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"

using namespace StandIns;

namespace {

constexpr int32_t QueueLength = 3;

struct LoginQueue {
  bool IsEnabled = false;
  bool IsManual = false;
  bool IsStepPosted = false;
  /// 0 while the player is not waiting.
  int32_t Position = 0;
  QueueFinishedInfo Pass;
};

LoginQueue& Queue() { return Global<LoginQueue>::Get(); }

std::string Now() { return std::to_string(std::time(nullptr)); }

void Tell(const char* receiver, const ZentorBufferBase& info) {
  Pump::Notify(Pump::FindObject("Nimbex.QueueService"), receiver, static_cast<int32_t>(ErrorCode::Success), info);
}

void TellStatus(QueueStatusType type) {
  QueueStatusInfo status;
  status.Type = type;
  status.CurPosition = Queue().Position;
  status.TotalCount = QueueLength;
  Tell("OnQueueStatusProc", status);
}

void Advance() {
  LoginQueue& queue = Queue();
  if (queue.Position == 0) return;
  if (--queue.Position > 0) return TellStatus(QueueStatusType::Status);
  queue.Pass.PassTime = Now();
  Tell("OnQueueFinishedProc", queue.Pass);
}

void KeepAdvancing() {
  if (Queue().Position == 0 || Queue().IsManual || std::exchange(Queue().IsStepPosted, true)) return;
  Pump::Post([] {
    Queue().IsStepPosted = false;
    if (!Queue().IsManual) Advance();
    KeepAdvancing();
  });
}

}  // namespace

int32_t nimbex_queue_initialize(const uint8_t* info, int32_t length) {
  return StandIns::Host::Entry([&]() -> int32_t {
    QueueInitInfo settings;
    if (!settings.Decode(ReceivedBytes(info, length))) return false;
    Queue().IsEnabled = true;
    Queue().IsManual = settings.EnableManualUpdate;
    Queue().Position = 0;
    return true;
  });
}

int32_t nimbex_queue_join(const char* zoneId, const char*) {
  return StandIns::Host::Entry([&]() -> int32_t {
    LoginQueue& queue = Queue();
    if (!queue.IsEnabled || queue.Position > 0) return false;
    queue.Position = QueueLength;
    queue.Pass.Token = "local-" + ReceivedText(zoneId);
    queue.Pass.JoinTime = Now();
    TellStatus(QueueStatusType::JoinQueue);
    KeepAdvancing();
    return true;
  });
}

int32_t nimbex_queue_exit() {
  return StandIns::Host::Entry([&]() -> int32_t {
    if (std::exchange(Queue().Position, 0) == 0) return false;
    TellStatus(QueueStatusType::ExitQueue);
    return true;
  });
}

void nimbex_queue_update() {
  StandIns::Host::Entry([&] {
    if (Queue().IsManual) Advance();
  });
}

int32_t nimbex_queue_is_service_enabled() {
  return StandIns::Host::Entry([&]() -> int32_t { return Queue().IsEnabled; });
}
