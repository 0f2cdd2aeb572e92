#pragma once

#include <memory>

#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/records/frame_records.h"
#include "sdk/cloud/records/lock_step_records.h"

namespace Nimbex::LockStep {

/// The unbuffered side of the lock-step service, as a strategy sees it.
class ILockStep {
 public:
  virtual ~ILockStep() = default;

  /// Fails without data. A `len` that is negative or beyond the data sends all of it.
  virtual bool Write(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) = 0;
  /// Takes the next frame, if there is one.
  virtual bool ReadFrame(FrameInfo& frame) = 0;
};

/// Decides how inputs are sent and frames handed out.
class IBufferStrategy {
 public:
  virtual ~IBufferStrategy() = default;

  virtual bool OnInput(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) = 0;
  /// Null when no frame is waiting.
  virtual std::shared_ptr<FrameInfo> OnPopFrame() = 0;
  /// Once a frame.
  virtual void Update() {}

  /// The service sets it when it takes the strategy.
  std::weak_ptr<ILockStep> Steper;
};

/// Holds nothing back in either direction.
class DirectBufferStrategy : public IBufferStrategy {
 public:
  bool OnInput(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) override;
  std::shared_ptr<FrameInfo> OnPopFrame() override;

 protected:
  /// What the next frame is read into.
  virtual std::shared_ptr<FrameInfo> EmptyFrame() = 0;
};

/// Every pop returns the same object, which is valid until the next pop.
class DefaultBufferStrategy : public DirectBufferStrategy {
  std::shared_ptr<FrameInfo> EmptyFrame() override;

  std::shared_ptr<FrameInfo> _frame = std::make_shared<FrameInfo>();
};

/// Every pop returns a new object, which the caller may keep.
class JitterBufferStrategy : public DirectBufferStrategy {
  std::shared_ptr<FrameInfo> EmptyFrame() override { return std::make_shared<FrameInfo>(); }
};

}  // namespace Nimbex::LockStep
