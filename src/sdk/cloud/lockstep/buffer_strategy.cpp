/*
 * Sends inputs straight on to the service and reads each frame into an object that the subclass
 * supplies. Once the service is gone, inputs fail and pops give null.
 */
#include "sdk/cloud/lockstep/buffer_strategy.h"

namespace Nimbex::LockStep {

bool DirectBufferStrategy::OnInput(OptionalBytes data, int len, bool rawUdp, LockStepInputFlag flag) {
  const auto steper = Steper.lock();
  return steper && steper->Write(data, len, rawUdp, flag);
}

std::shared_ptr<FrameInfo> DirectBufferStrategy::OnPopFrame() {
  const auto steper = Steper.lock();
  if (!steper) return nullptr;
  const auto frame = EmptyFrame();
  return steper->ReadFrame(*frame) ? frame : nullptr;
}

std::shared_ptr<FrameInfo> DefaultBufferStrategy::EmptyFrame() {
  // The last pop's frame is the same object, so its contents go first.
  _frame->Clear();
  return _frame;
}

}  // namespace Nimbex::LockStep
