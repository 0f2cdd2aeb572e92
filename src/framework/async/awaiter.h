/*
 * Defines the states of an awaitable operation, predicates over them, and the interface through
 * which a caller polls an operation and takes its result.
 */
#pragma once

#include "engine/core/enum.h"
#include "framework/model.h"

namespace ObelModel {

enum class AwaiterStatus { Pending, Succeeded, Faulted, Canceled };
OBEL_ENUM(AwaiterStatus, Pending, Succeeded, Faulted, Canceled);

struct AwaiterStatusExtensions {
  // Also true for `Faulted` and `Canceled`, so completion alone does not mean that there is a
  // result; `IsCompletedSuccessfully` tells that.
  static constexpr bool IsCompleted(AwaiterStatus status) { return status != AwaiterStatus::Pending; }
  static constexpr bool IsCompletedSuccessfully(AwaiterStatus status) { return status == AwaiterStatus::Succeeded; }
  static constexpr bool IsCanceled(AwaiterStatus status) { return status == AwaiterStatus::Canceled; }
  static constexpr bool IsFaulted(AwaiterStatus status) { return status == AwaiterStatus::Faulted; }
};

/// An operation whose state can be asked for, with a result of type `T`.
template <class T = void>
class IAwaiter {
 public:
  virtual ~IAwaiter() = default;

  virtual AwaiterStatus Status() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual T GetResult() = 0;
};

}  // namespace ObelModel
