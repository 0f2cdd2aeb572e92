/*
 * Replaces the global `operator new` and `operator delete` with `malloc` and `free` and counts per
 * thread, so that a counter can report the difference between its start and its end.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocationCount = 0;

}  // namespace

void* operator new(size_t size) {
  ++allocationCount;
  // `malloc(0)` may return null, which would pass for exhausted memory.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _countAtStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
  const auto allocations = static_cast<double>(allocationCount - _countAtStart);
  _state.counters["allocs_per_frame"] = {allocations, benchmark::Counter::kAvgIterations};
}
