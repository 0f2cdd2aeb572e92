#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>

#include "engine/core/errors.h"

namespace StandIns::Update {

/// What a long operation is given by whoever runs it.
struct Job {
  std::stop_token Stop;
  std::function<void(uint64_t done, uint64_t total)> OnProgress;

  /// Throws `OperationCancelled` once a stop has been asked for.
  void ThrowIfStopped() const {
    if (Stop.stop_requested()) throw Engine::OperationCancelled();
  }

  void Report(uint64_t done, uint64_t total) const {
    ThrowIfStopped();
    if (OnProgress) OnProgress(done, total);
  }

  /// The job of one piece of this work, which begins at `start` of `total`. It must not outlive this one.
  Job Part(uint64_t start, uint64_t total) const {
    return {Stop, [=, this](uint64_t done, uint64_t) { Report(start + done, total); }};
  }
};

}  // namespace StandIns::Update
