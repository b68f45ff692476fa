// Chunks: work over many units shared out to threads in runs of neighbouring units.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

// mingw-w64's win32 thread model has no std::thread: there the work runs in one run on the
// caller's thread.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_HAS_GTHREADS)
#define ZELTAPJ_LEXARO_ONE_THREAD 1
#else
#define ZELTAPJ_LEXARO_ONE_THREAD 0
#endif

namespace zeltapj::peers::lexaro {

// Fewer units than this per thread are not worth a thread of their own.
inline constexpr std::size_t kUnitsPerThread = 8192;
inline constexpr std::size_t kMostThreads = 8;

// How many runs `units` are cut into: 1 for small memories.
[[nodiscard]] inline std::size_t chunkCount(std::size_t units) {
  if (ZELTAPJ_LEXARO_ONE_THREAD) return 1;
  return std::clamp<std::size_t>(
      std::min<std::size_t>(units / kUnitsPerThread, std::thread::hardware_concurrency()), 1,
      kMostThreads);
}

// Calls work(chunk, from, to) for each of `chunks` runs of [0, units), each on its own thread
// but the first, which runs on the caller's; returns when all are done. work must not throw.
template <class Work>
void forEachChunk(std::size_t units, std::size_t chunks, Work work) {
#if ZELTAPJ_LEXARO_ONE_THREAD
  for (std::size_t c = 0; c < chunks; ++c) work(c, units * c / chunks, units * (c + 1) / chunks);
#else
  std::vector<std::jthread> threads;
  threads.reserve(chunks);
  for (std::size_t c = 1; c < chunks; ++c)
    threads.emplace_back([&work, c, units, chunks] { work(c, units * c / chunks, units * (c + 1) / chunks); });
  work(std::size_t{0}, std::size_t{0}, units / chunks);
#endif
}

}  // namespace zeltapj::peers::lexaro
