#include "standins/nimbex/pump.h"

#include <map>

#include "engine/core/text.h"
#include "sdk/cloud/native/nimbex.h"
#include "standins/host/host.h"

namespace StandIns {
namespace {

struct Program {
  std::vector<std::function<void()>> Posted;
  std::vector<std::function<void()>> Spare;
  std::map<uint64_t, std::string> Objects;

  LogPriority LogLevel = LogPriority::None;
  NimbexLogDelegate Log = nullptr;

  NimbexSendMessageDelegate SendMessage = nullptr;
  NimbexSendResultDelegate SendResult = nullptr;
  NimbexSendBufferDelegate SendBuffer = nullptr;
  NimbexSendResultBufferDelegate SendResultBuffer = nullptr;
  NimbexSendVoidMethodDelegate SendVoidMethod = nullptr;
  NimbexSendVoidMethodBufferDelegate SendVoidMethodBuffer = nullptr;
};

Program& Peer() { return Global<Program>::Get(); }

Bytes Encoded(const ZentorBufferBase& record) { return record.Encode().value_or(Bytes()); }

void Send(auto callback, uint64_t id, auto... arguments) {
  if (callback && Peer().Objects.contains(id)) callback(id, arguments...);
}

void RunPosted() {
  // The two lists trade their memory back and forth, so that an idle pump allocates nothing.
  auto due = std::move(Peer().Spare);
  due.swap(Peer().Posted);
  for (const auto& work : due) Guarded(work);
  due.clear();
  Peer().Spare = std::move(due);
}

}  // namespace

void Pump::Post(std::function<void()> work) { Peer().Posted.push_back(std::move(work)); }

void Pump::Log(LogPriority priority, std::string text) {
  if (priority < Peer().LogLevel) return;
  Post([priority, text = std::move(text)] {
    if (Peer().Log) Peer().Log(static_cast<int32_t>(priority), text.c_str());
  });
}

uint64_t Pump::FindObject(std::string_view className) {
  for (const auto& [id, name] : Peer().Objects) {
    if (name == className) return id;
  }
  return 0;
}

void Pump::Notify(uint64_t id, const char* function, const ZentorBufferBase& record) {
  Post([=, bytes = Encoded(record)] { Send(Peer().SendBuffer, id, function, bytes.data(), LengthOf(bytes)); });
}

void Pump::Notify(uint64_t id, const char* function, int32_t code, const ZentorBufferBase& record) {
  Post([=, bytes = Encoded(record)] {
    Send(Peer().SendResultBuffer, id, function, code, bytes.data(), LengthOf(bytes));
  });
}

void Pump::Notify(uint64_t id, const char* function, int32_t code) {
  Post([=] { Send(Peer().SendResult, id, function, code); });
}

void Pump::Notify(uint64_t id, const char* function, std::string text) {
  Post([=, text = std::move(text)] { Send(Peer().SendMessage, id, function, text.c_str()); });
}

void Pump::Signal(uint64_t id, int32_t method) {
  Post([=] { Send(Peer().SendVoidMethod, id, method); });
}

void Pump::Signal(uint64_t id, int32_t method, const ZentorBufferBase& record) {
  Post([=, bytes = Encoded(record)] { Send(Peer().SendVoidMethodBuffer, id, method, bytes.data(), LengthOf(bytes)); });
}

bool HandOut(ByteView bytes, uint8_t* buffer, int32_t& size) {
  if (LengthOf(bytes) > size) return false;
  std::ranges::copy(bytes, buffer);
  size = LengthOf(bytes);
  return true;
}

bool HandOut(const ZentorBufferBase& record, uint8_t* buffer, int32_t& size) {
  return HandOut(Encoded(record), buffer, size);
}

}  // namespace StandIns

using namespace StandIns;

void nimbex_target_engine_enable_ui_update() {
  StandIns::Host::Entry([&] {});
}

void nimbex_target_engine_update() {
  StandIns::Host::Entry([&] { RunPosted(); });
}

void nimbex_quit() {
  StandIns::Host::Entry([&] {
    Pump::Log(LogPriority::Info, "quit");
    RunPosted();
    Peer() = {};
  });
}

void nimbex_setLogLevel(int32_t priority) {
  StandIns::Host::Entry([&] { Peer().LogLevel = static_cast<LogPriority>(priority); });
}

void nimbex_setZentorLogger(int32_t priority, NimbexLogDelegate callback) {
  StandIns::Host::Entry([&] {
    nimbex_setLogLevel(priority);
    Peer().Log = callback;
  });
}

void nimbex_add_PlatformObject(uint64_t id, const char* className) {
  StandIns::Host::Entry([&] {
    Peer().Objects[id] = ReceivedText(className);
    Pump::Log(LogPriority::Debug, Format("add {0} {1}", id, className));
  });
}

void nimbex_remove_PlatformObject(uint64_t id) {
  StandIns::Host::Entry([&] {
    Peer().Objects.erase(id);
    Pump::Log(LogPriority::Debug, Format("remove {0}", id));
  });
}

void nimbex_set_SendMessageCallback(NimbexSendMessageDelegate callback) {
  StandIns::Host::Entry([&] { Peer().SendMessage = callback; });
}
void nimbex_set_SendResultCallback(NimbexSendResultDelegate callback) {
  StandIns::Host::Entry([&] { Peer().SendResult = callback; });
}
void nimbex_set_SendBufferCallback(NimbexSendBufferDelegate callback) {
  StandIns::Host::Entry([&] { Peer().SendBuffer = callback; });
}
void nimbex_set_SendResultBufferCallback(NimbexSendResultBufferDelegate callback) {
  StandIns::Host::Entry([&] { Peer().SendResultBuffer = callback; });
}
void nimbex_set_SendVoidMethodCallback(NimbexSendVoidMethodDelegate callback) {
  StandIns::Host::Entry([&] { Peer().SendVoidMethod = callback; });
}
void nimbex_set_SendVoidMethodBufferCallback(NimbexSendVoidMethodBufferDelegate callback) {
  StandIns::Host::Entry([&] { Peer().SendVoidMethodBuffer = callback; });
}

// No service here has a notification of these shapes.
void nimbex_set_SendStructCallback(NimbexSendStructDelegate) {
  StandIns::Host::Entry([&] {});
}
void nimbex_set_SendResultStructCallback(NimbexSendResultStructDelegate) {
  StandIns::Host::Entry([&] {});
}
void nimbex_set_SendResultStructBufferCallback(NimbexSendResultStructBufferDelegate) {
  StandIns::Host::Entry([&] {});
}
void nimbex_set_SendVoidMethodParamCallback(NimbexSendVoidMethodParamDelegate) {
  StandIns::Host::Entry([&] {});
}
