// Chunks: work over many units shared out to threads in runs of neighbouring units.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace zeltapj::peers::lexaro {

// Fewer units than this per thread are not worth a thread of their own.
inline constexpr std::size_t kUnitsPerThread = 8192;
inline constexpr std::size_t kMostThreads = 8;

// How many runs `units` are cut into: 1 for small memories.
[[nodiscard]] inline std::size_t chunkCount(std::size_t units) {
  return std::clamp<std::size_t>(
      std::min<std::size_t>(units / kUnitsPerThread, std::thread::hardware_concurrency()), 1,
      kMostThreads);
}

// Calls work(chunk, from, to) for each of `chunks` runs of [0, units), each on its own thread
// but the first, which runs on the caller's; returns when all are done. work must not throw.
template <class Work>
void forEachChunk(std::size_t units, std::size_t chunks, Work work) {
  std::vector<std::jthread> threads;
  threads.reserve(chunks);
  for (std::size_t c = 1; c < chunks; ++c)
    threads.emplace_back([&work, c, units, chunks] { work(c, units * c / chunks, units * (c + 1) / chunks); });
  work(std::size_t{0}, std::size_t{0}, units / chunks);
}

}  // namespace zeltapj::peers::lexaro
