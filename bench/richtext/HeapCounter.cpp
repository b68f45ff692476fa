// HeapCounter: replaces the global operator new and delete to count the bytes held.
#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Replaces the global allocation operators so that each block passes through one allocate and
// release pair, which keeps a running total and a high-water mark. A header in front of each block
// remembers its size and offset, so every form of delete can undo any form of new without using
// its own size or alignment arguments. Both totals are atomics with constant initial values,
// usable from any thread and before other static objects are constructed.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> highest{0};

// Every block carries its size in front, at the block's alignment so that the caller's part
// keeps it.
void* allocate(std::size_t size, std::size_t alignment) {
  // The header must hold two size_t values and also be a multiple of the alignment, or the
  // caller's address would lose it.
  const std::size_t header = alignment < sizeof(std::max_align_t) ? sizeof(std::max_align_t) : alignment;
  void* raw = alignment <= sizeof(std::max_align_t)
                  ? std::malloc(size + header)
                  : std::aligned_alloc(alignment, (size + header + alignment - 1) / alignment * alignment);
  if (raw == nullptr) return nullptr;
  auto* bytes = static_cast<unsigned char*>(raw) + header;
  reinterpret_cast<std::size_t*>(bytes)[-1] = size;
  reinterpret_cast<std::size_t*>(bytes)[-2] = header;
  // Counts the requested size, without header or padding. fetch_add returns the old total, hence
  // the second addition.
  const std::size_t now = held.fetch_add(size) + size;
  std::size_t peak = highest.load();
  // A failed exchange reloads peak, so the loop stops once another thread has recorded a value at
  // least as high.
  while (now > peak && !highest.compare_exchange_weak(peak, now)) {
  }
  return bytes;
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  auto* bytes = static_cast<unsigned char*>(block);
  const std::size_t size = reinterpret_cast<std::size_t*>(bytes)[-1];
  const std::size_t header = reinterpret_cast<std::size_t*>(bytes)[-2];
  held.fetch_sub(size);
  // Steps back by the stored header to the address that malloc or aligned_alloc returned, the one
  // free accepts.
  std::free(bytes - header);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
  void* block = allocate(size, alignment);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

namespace zeltapj::bench {

std::size_t HeapCounter::current() { return held.load(); }
std::size_t HeapCounter::peak() { return highest.load(); }
// Lowers the peak to the present total, so a later peak minus that total is the extra memory used
// since.
void HeapCounter::resetPeak() { highest.store(held.load()); }

}  // namespace zeltapj::bench

// Alignment 0 stands for no special request and selects the malloc path.
void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
