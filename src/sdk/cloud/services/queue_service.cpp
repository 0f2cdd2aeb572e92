/*
 * Drives the login queue through the native library and turns its encoded answers into typed
 * events. Requests return the library's immediate verdict, while status and completion arrive
 * through the two handlers registered in `Describe`.
 */
#include "sdk/cloud/services/queue_service.h"

#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {
namespace {

template <class Info, auto Answered>
void Receive(QueueService& queue, int32_t error, const std::optional<Bytes>& data) {
  // Listeners get a record whatever happens: without data it keeps its defaults, and the error
  // code travels beside it in the result.
  Info info;
  if (data) info.Decode(*data);
  (queue.*Answered)(Result(static_cast<ErrorCode>(error)), info);
}

}  // namespace

bool QueueService::Initialize(const std::optional<QueueInitInfo>& initInfo) {
  const auto bytes = initInfo ? initInfo->Encode() : std::nullopt;
  // Absent settings, or settings that do not encode, give false without reaching the library.
  return bytes && NIMBEX_ENTRY(nimbex_queue_initialize)(bytes->data(), LengthOf(*bytes));
}

bool QueueService::JoinQueue(const std::string& zoneId, const std::string& queflag) {
  return NIMBEX_ENTRY(nimbex_queue_join)(zoneId.c_str(), queflag.c_str());
}

bool QueueService::ExitQueue() { return NIMBEX_ENTRY(nimbex_queue_exit)(); }

void QueueService::Update() { NIMBEX_ENTRY(nimbex_queue_update)(); }

bool QueueService::IsServiceEnabled() { return NIMBEX_ENTRY(nimbex_queue_is_service_enabled)(); }

void QueueService::Describe(TypeBuilder<QueueService>& type) {
  type.Base<IQueueService>()
      .Method("OnQueueStatusProc", &Receive<QueueStatusInfo, &IQueueService::QueueStatusEvent>)
      .Method("OnQueueFinishedProc", &Receive<QueueFinishedInfo, &IQueueService::QueueFinishedEvent>);
}

}  // namespace Nimbex
