/*
 * Checks the addresses, contents and chunk counts of a pool that hands out blocks from shared
 * chunks. Blocks are filled with a known byte and compared later, which shows whether two of them
 * overlap, on one thread and on four. Each test gives its blocks back with the size and alignment
 * they were requested with.
 */
#include "engine/core/block_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "support/engine_test.h"

namespace Engine {
namespace {

// Dividing an address by this tells which chunk it lies in, which relies on chunks starting at
// multiples of their size.
constexpr size_t ChunkSize = 64 * 1024;

uintptr_t Address(const void* block) { return reinterpret_cast<uintptr_t>(block); }

std::vector<void*> AllocateMany(BlockPool& pool, size_t count, size_t size, size_t alignment) {
  std::vector<void*> blocks;
  for (size_t i = 0; i < count; ++i) blocks.push_back(pool.Allocate(size, alignment));
  return blocks;
}

TEST(BlockPool, BlocksMadeAfterTheirChunksEmptiedLieInOrderAgain) {
  BlockPool pool;
  constexpr size_t Size = 448;
  auto blocks = AllocateMany(pool, 500, Size, 64);  // Over three chunks.
  // Freeing in a random but repeatable order would leave a scrambled free list, if emptied chunks
  // kept theirs.
  std::ranges::shuffle(blocks, std::mt19937(3));
  for (void* block : blocks) pool.Free(block, Size, 64);
  // Of the emptied chunks one is kept for the next request.
  EXPECT_EQ(pool.ChunkCount(), 1u);

  blocks = AllocateMany(pool, 500, Size, 64);
  for (size_t i = 1; i < blocks.size(); ++i) {
    EXPECT_EQ(Address(blocks[i]) % 64, 0u);
    // Only neighbours in one chunk must follow each other directly; the step from one chunk to the
    // next can be of any length.
    if (Address(blocks[i]) / ChunkSize == Address(blocks[i - 1]) / ChunkSize) {
      ASSERT_EQ(Address(blocks[i]), Address(blocks[i - 1]) + Size) << i;
    }
  }
  for (void* block : blocks) pool.Free(block, Size, 64);
}

TEST(BlockPool, GivesEachRequestAnAlignedBlockOfItsOwn) {
  BlockPool pool;
  // Sizes of one block size share chunks; large and over-aligned ones come from the heap.
  const std::pair<size_t, size_t> requests[] = {{1, 1},   {16, 8},   {24, 8},   {40, 16},  {100, 32},
                                                {64, 64}, {120, 64}, {1024, 8}, {1025, 8}, {48, 128}};
  std::vector<std::pair<char*, size_t>> live;
  for (int round = 0; round < 50; ++round) {
    for (const auto& [size, alignment] : requests) {
      auto* block = static_cast<char*>(pool.Allocate(size, alignment));
      EXPECT_EQ(Address(block) % alignment, 0u) << size << " " << alignment;
      // Fills block i with i % 251, which fits a byte and differs between blocks made close
      // together. The check waits until all 500 blocks are live, so a later block that overlaps an
      // earlier one shows up.
      std::memset(block, static_cast<int>(live.size() % 251), size);
      live.emplace_back(block, size);
    }
  }
  for (size_t i = 0; i < live.size(); ++i) {
    const auto [block, size] = live[i];
    EXPECT_EQ(std::count(block, block + size, static_cast<char>(i % 251)), static_cast<long>(size)) << i;
  }
  for (size_t i = 0; i < live.size(); ++i) {
    // The ten requests were made in the same order in each round, so the remainder finds the one
    // that block i came from.
    const auto& [size, alignment] = requests[i % std::size(requests)];
    pool.Free(live[i].first, size, alignment);
  }
  EXPECT_LE(pool.ChunkCount(), 6u);  // One for each pooled block size.
}

TEST(BlockPool, ServesThreadsAtOnce) {
  BlockPool pool;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&pool, thread] {
      // Seeding with the thread's number gives each thread its own sequence, the same in every
      // run; only the interleaving varies.
      std::mt19937 random(thread);
      std::vector<std::pair<uint8_t*, size_t>> live;
      for (int step = 0; step < 20000; ++step) {
        // Two draws out of three allocate until 64 blocks are live; otherwise the newest block is
        // checked and freed. The list thus keeps growing and shrinking and the threads meet in
        // both calls.
        if (live.size() < 64 && random() % 3 != 0) {
          const size_t size = 16 + random() % 200;
          auto* block = static_cast<uint8_t*>(pool.Allocate(size, 8));
          std::memset(block, thread, size);
          live.emplace_back(block, size);
        } else if (!live.empty()) {
          const auto [block, size] = live.back();
          live.pop_back();
          // Another thread writing into this block would have changed it.
          EXPECT_EQ(std::count(block, block + size, thread), static_cast<long>(size));
          pool.Free(block, size, 8);
        }
      }
      // Returns what is left, so that the chunk count after the joins is that of an empty pool.
      for (const auto& [block, size] : live) pool.Free(block, size, 8);
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_LE(pool.ChunkCount(), 14u);  // At most the one in use of each block size.
}

}  // namespace
}  // namespace Engine
