#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

/// Counts the calls of `operator new` on this thread during its lifetime, and reports them per iteration as the
/// counter "allocs_per_frame". Make it right before the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& _state;
  uint64_t _countAtStart;
};
