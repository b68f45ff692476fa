// HeapCounter: the bytes a benchmark program holds on the heap now and at its peak.
#pragma once

#include <cstddef>

namespace zeltapj::bench {

// Counts every allocation made through operator new in the program that links HeapCounter.cpp.
struct HeapCounter {
  [[nodiscard]] static std::size_t current();
  [[nodiscard]] static std::size_t peak();
  // Starts a new peak from what is held now.
  static void resetPeak();
};

}  // namespace zeltapj::bench
