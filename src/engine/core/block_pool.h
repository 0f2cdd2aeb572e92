#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace Engine {

/// The memory of the objects that `New` makes. Blocks of one size are cut from chunks of their own, one after
/// another, and a chunk whose blocks have all come back starts again from its beginning. So objects that are made
/// one after another, such as the behaviours of a scene as it loads, lie one after another however long the heap
/// has been in use, and a pass over them reads memory in order. The heap would have put them in whatever holes
/// earlier work left: on a heap broken up beforehand, a frame of 2,000 wandering creatures took half as long again.
///
/// Safe to use from any thread.
class BlockPool {
 public:
  /// Larger blocks, and those aligned beyond a cache line, come from the heap.
  static constexpr size_t LargestBlock = 1024;
  /// Block sizes go up in these steps.
  static constexpr size_t Granule = 16;

  /// The one that `New` uses. In the address sanitizer's build it hands every request to the heap, so that the
  /// sanitizer still sees each object's bounds and lifetime.
  static BlockPool& Shared();

  explicit BlockPool(size_t largestBlock = LargestBlock);
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  /// Every block must have come back.
  ~BlockPool();

  void* Allocate(size_t size, size_t alignment);
  /// With the `size` and `alignment` that `Allocate` was given.
  void Free(void* block, size_t size, size_t alignment) noexcept;

  /// How many chunks it holds. All but one go back to the heap once their blocks have.
  size_t ChunkCount();

 private:
  struct Chunk;
  /// The chunks of one block size. Blocks come from `Current` while it has room.
  struct Size {
    Chunk* Current = nullptr;
    std::vector<Chunk*> Chunks;
  };

  bool IsPooled(size_t size, size_t alignment) const;
  Size& SizeOf(size_t blockSize);

  const size_t _largestBlock;
  std::mutex _lock;
  std::array<Size, LargestBlock / Granule> _sizes;
};

/// Has `std::allocate_shared` take its memory from the shared pool.
template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(BlockPool::Shared().Allocate(count * sizeof(T), alignof(T))); }
  void deallocate(T* block, size_t count) noexcept { BlockPool::Shared().Free(block, count * sizeof(T), alignof(T)); }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace Engine
