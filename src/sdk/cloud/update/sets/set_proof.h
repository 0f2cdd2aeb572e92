#pragma once

#include "engine/core/task.h"

namespace Nimbex {

/// The pass over every byte of the resource sets in use, on a worker thread from the start of the launch. It runs
/// while the update screens talk to the site, so that a set that has been damaged since it was checked is let go
/// before the resource update asks for the version in use, and the update fetches that version again.
class SetProof {
 public:
  /// Starts a pass over the sets of this device, in place of any before it.
  static void Begin();
  /// Completes once the pass has ended and the sets that it found damaged have been let go; at once without a pass.
  /// Throws `IoError` when the state cannot be written.
  static Engine::Task<> End();
};

}  // namespace Nimbex
