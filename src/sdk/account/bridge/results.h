#pragma once

#include "engine/core/text.h"
#include "sdk/account/records/vesk_base_ret.h"
#include "sdk/account/vesk_log.h"

namespace Nimbex::Vesk {

/// One result callback: logs the JSON and, when anybody listens, raises `event` with its record. JSON that makes no
/// record throws; what a subscriber throws is logged, and ends the raise.
template <class Record, class Answer>
Answer Deliver(const Multicast<Callback<Answer(std::shared_ptr<Record>), VeskRetHandlerTag>>& event,
               std::string_view json, std::string_view logPrefix, std::string_view unheardError) {
  VeskLog::Log(Format("{0}{1}", logPrefix, json));
  if (event.IsEmpty()) {
    VeskLog::LogError(unheardError);
    return Answer();
  }

  const auto record = Record::FromText(json);
  try {
    return event(record);
  } catch (const std::exception& error) {
    const std::string stackTrace = StackTraceOf(error);
    VeskLog::LogError(stackTrace.empty() ? ErrorSummary(error) : stackTrace);
    return Answer();
  }
}

}  // namespace Nimbex::Vesk
