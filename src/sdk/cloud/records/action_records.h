#pragma once

#include "sdk/cloud/records/record.h"

// Inside `Nimbex`, the record `Action` hides the engine's callback of that name. Keep this header out of others.

namespace Nimbex {

namespace ServiceAction {
constexpr int32_t AccountInitialize = 101;
constexpr int32_t PayInitialize = 201;
}  // namespace ServiceAction

/// Base of the records that start with an action code.
struct ActionBufferBase : ZentorBufferBase {
  explicit ActionBufferBase(int32_t action = 0) : Action(action) {}

  int32_t Action;

  OBEL_RECORD_HEADER(Action);
};

/// An action code and nothing else. The class hides the field, which is reached as `ActionBufferBase::Action`.
struct Action : ActionBufferBase {
  OBEL_RECORD();
};

}  // namespace Nimbex
