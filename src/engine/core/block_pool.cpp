#include "engine/core/block_pool.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace Engine {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool IsChecked = true;
#else
constexpr bool IsChecked = false;
#endif

constexpr size_t LineSize = 64;
/// A chunk is aligned to its size, so that a block finds its chunk from its address.
constexpr size_t ChunkSize = 64 * 1024;

/// A multiple of the alignment, so that blocks laid end to end after a chunk's first line are all aligned.
size_t BlockSize(size_t size, size_t alignment) {
  const size_t step = std::max(alignment, BlockPool::Granule);
  return std::max((size + step - 1) / step * step, step);
}

}  // namespace

/// At the start of each chunk, which gives out the lines after it.
struct BlockPool::Chunk {
  /// Blocks given out and not yet back.
  size_t Live = 0;
  /// Where the blocks that were never given out begin.
  size_t Untouched = LineSize;
  /// Blocks that came back while others were out, each holding the next.
  void* Returned = nullptr;

  bool HasRoom(size_t blockSize) const { return Returned || Untouched + blockSize <= ChunkSize; }

  void* Take(size_t blockSize) {
    ++Live;
    if (void* block = Returned) {
      Returned = *static_cast<void**>(block);
      return block;
    }
    return reinterpret_cast<char*>(this) + std::exchange(Untouched, Untouched + blockSize);
  }
};

BlockPool& BlockPool::Shared() {
  // Never destroyed, since objects are still freed while statics are destroyed.
  static auto* shared = new BlockPool(IsChecked ? 0 : LargestBlock);
  return *shared;
}

BlockPool::BlockPool(size_t largestBlock) : _largestBlock(std::min(largestBlock, LargestBlock)) {
  static_assert(sizeof(Chunk) <= LineSize);
}

BlockPool::~BlockPool() {
  for (const Size& size : _sizes) {
    for (Chunk* chunk : size.Chunks) ::operator delete(chunk, std::align_val_t(ChunkSize));
  }
}

bool BlockPool::IsPooled(size_t size, size_t alignment) const { return size <= _largestBlock && alignment <= LineSize; }

BlockPool::Size& BlockPool::SizeOf(size_t blockSize) { return _sizes[blockSize / Granule - 1]; }

void* BlockPool::Allocate(size_t size, size_t alignment) {
  if (!IsPooled(size, alignment)) return ::operator new(size, std::align_val_t(alignment));
  const size_t blockSize = BlockSize(size, alignment);
  const std::scoped_lock lock(_lock);
  Size& kind = SizeOf(blockSize);
  if (!kind.Current || !kind.Current->HasRoom(blockSize)) {
    const auto room = std::ranges::find_if(kind.Chunks, [&](const Chunk* chunk) { return chunk->HasRoom(blockSize); });
    kind.Current = room != kind.Chunks.end()
                       ? *room
                       : kind.Chunks.emplace_back(new (::operator new(ChunkSize, std::align_val_t(ChunkSize))) Chunk);
  }
  return kind.Current->Take(blockSize);
}

void BlockPool::Free(void* block, size_t size, size_t alignment) noexcept {
  if (!IsPooled(size, alignment)) return ::operator delete(block, std::align_val_t(alignment));
  const std::scoped_lock lock(_lock);
  auto& chunk = *reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(ChunkSize - 1));
  if (--chunk.Live > 0) {
    *static_cast<void**>(block) = std::exchange(chunk.Returned, block);
    return;
  }
  // An empty chunk starts afresh, so that what is made next lies in order again. All but the one in use go back to
  // the heap.
  Size& kind = SizeOf(BlockSize(size, alignment));
  if (&chunk == kind.Current) {
    chunk = Chunk();
    return;
  }
  std::erase(kind.Chunks, &chunk);
  ::operator delete(&chunk, std::align_val_t(ChunkSize));
}

size_t BlockPool::ChunkCount() {
  const std::scoped_lock lock(_lock);
  size_t count = 0;
  for (const Size& size : _sizes) count += size.Chunks.size();
  return count;
}

}  // namespace Engine
