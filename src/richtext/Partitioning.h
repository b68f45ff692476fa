// Partitioning: consecutive partitions of a sequence by their start positions, cheap to edit near one place.
#pragma once

#include "richtext/GapBuffer.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zeltapj::richtext {

// The starts are kept in a gap buffer together with a pending shift: the starts after
// `stepPartition_` are all `stepLength_` further on than stored. Growing or shrinking one
// partition moves that step instead of every later start, so that edits at or near one place
// (typing, a reader appending) cost amortised constant time however many partitions follow.
// There is always at least one partition; start(partitions()) is the length of the whole.
// Starts are held in 32 bits, so that a document whose every character starts a run of its
// own costs four bytes a start: the whole is at most maxLength long (callers check).
class Partitioning {
 public:
  static constexpr std::size_t maxLength = std::numeric_limits<std::uint32_t>::max();

  Partitioning() {
    starts_.insert(0, 0);
    starts_.insert(1, 0);
  }

  [[nodiscard]] std::size_t partitions() const { return starts_.size() - 1; }
  [[nodiscard]] std::size_t length() const { return start(partitions()); }

  // For partition in [0, partitions()].
  [[nodiscard]] std::size_t start(std::size_t partition) const {
    std::uint32_t position = starts_[partition];
    if (partition > stepPartition_) position += stepLength_;
    return position;
  }

  // The partition that holds `position`: the last one starting at or before it; the last
  // partition for the length and beyond.
  [[nodiscard]] std::size_t partitionOf(std::size_t position) const {
    if (partitions() <= 1) return 0;
    if (position >= start(partitions() - 1)) return partitions() - 1;
    std::size_t low = 0;
    std::size_t high = partitions() - 1;  // start(high) > position
    while (high - low > 1) {
      const std::size_t middle = low + (high - low) / 2;
      if (start(middle) <= position) low = middle;
      else high = middle;
    }
    return low;
  }

  // A new partition `partition` (in [1, partitions()]) starting at `position`, which lies in
  // the partition that now holds it.
  void insertPartition(std::size_t partition, std::size_t position) {
    if (stepPartition_ < partition) applyStep(partition - 1);
    starts_.insert(partition, static_cast<std::uint32_t>(position));
    ++stepPartition_;
  }

  // Joins partition `partition` (in [1, partitions() - 1]) to the one before it.
  void removePartition(std::size_t partition) {
    if (partition > stepPartition_) applyStep(partition);
    --stepPartition_;
    starts_.erase(partition, 1);
  }

  // Partition `partition` grows by `delta` (shrinks when the unsigned value wraps, as a
  // negative delta does): every later start moves by it.
  void changeLength(std::size_t partition, std::size_t delta) {
    if (stepLength_ != 0) {
      if (partition >= stepPartition_) {
        applyStep(partition);
      } else if (partition + partitions() / 10 >= stepPartition_) {
        backStep(partition);
      } else {
        applyStep(partitions());
        stepPartition_ = partition;
      }
    } else {
      stepPartition_ = partition;
    }
    stepLength_ += static_cast<std::uint32_t>(delta);  // modulo 2^32, as the starts are
    if (stepPartition_ >= partitions()) stepLength_ = 0;
  }

  void clear() { *this = Partitioning(); }
  // Room for this many partitions in all without growing, and how many there is room for.
  void reserve(std::size_t partitions) { starts_.reserve(partitions + 1); }
  [[nodiscard]] std::size_t capacity() const { return starts_.capacity() - 1; }

 private:
  // Adds the pending shift to the stored starts up to and including `partition`.
  void applyStep(std::size_t partition) {
    if (partition > partitions()) partition = partitions();
    if (stepLength_ != 0) {
      for (std::size_t p = stepPartition_ + 1; p <= partition; ++p) starts_[p] += stepLength_;
    }
    stepPartition_ = partition;
    if (stepPartition_ >= partitions()) {
      stepPartition_ = partitions();
      stepLength_ = 0;
    }
  }

  // Takes the pending shift back out of the starts after `partition` up to the step.
  void backStep(std::size_t partition) {
    if (stepLength_ != 0) {
      for (std::size_t p = partition + 1; p <= stepPartition_; ++p) starts_[p] -= stepLength_;
    }
    stepPartition_ = partition;
  }

  GapBuffer<std::uint32_t> starts_;
  std::size_t stepPartition_ = 0;
  std::uint32_t stepLength_ = 0;
};

}  // namespace zeltapj::richtext
