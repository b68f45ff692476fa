// Runs: a value for every position of a sequence, kept as runs of equal values.
#pragma once

#include "richtext/GapBuffer.h"
#include "richtext/Partitioning.h"

#include <algorithm>
#include <cstddef>

namespace zeltapj::richtext {

// How Runs stores a value: as it is, unless a specialisation packs it into fewer bytes
// (`Stored pack(Value)` and `Value unpack(Stored)`).
template <typename Value>
struct RunPacking {
  using Stored = Value;
  static Stored pack(Value value) { return value; }
  static Value unpack(Stored stored) { return stored; }
};

// Neighbouring runs never hold equal values, and no run is empty unless the sequence is (then
// one empty run holds the value given last). Finding the run of a position costs a binary
// search over the runs; edits near one place cost amortised constant time besides.
template <typename Value>
class Runs {
 public:
  Runs() { values_.insert(0, pack(Value{})); }

  [[nodiscard]] std::size_t length() const { return starts_.length(); }
  [[nodiscard]] std::size_t runs() const { return starts_.partitions(); }
  [[nodiscard]] std::size_t runOf(std::size_t position) const { return starts_.partitionOf(position); }
  [[nodiscard]] std::size_t runStart(std::size_t run) const { return starts_.start(run); }
  [[nodiscard]] std::size_t runEnd(std::size_t run) const { return starts_.start(run + 1); }
  [[nodiscard]] Value runValue(std::size_t run) const { return Packing::unpack(values_[run]); }
  // For position < length(); the last value at length().
  [[nodiscard]] Value valueAt(std::size_t position) const { return runValue(runOf(position)); }

  // Inserts `count` positions holding `value` before `position` (<= length()).
  void insert(std::size_t position, std::size_t count, Value given) {
    if (count == 0) return;
    const Stored value = pack(given);
    if (length() == 0) {
      values_[0] = value;
      starts_.changeLength(0, count);
      return;
    }
    // Inside a run or at the end of the last one, with the same value: that run grows.
    if (const std::size_t holder = runOf(position); position > runStart(holder) && values_[holder] == value) {
      starts_.changeLength(holder, count);
      return;
    }
    const std::size_t run = splitAt(position);  // the run that starts at position, or runs()
    if (run > 0 && values_[run - 1] == value) {
      starts_.changeLength(run - 1, count);
    } else if (run < runs() && values_[run] == value) {
      starts_.changeLength(run, count);
    } else {
      starts_.insertPartition(run, position);
      values_.insert(run, value);
      starts_.changeLength(run, count);
    }
  }

  // Adds `count` positions holding `value` at the end: insert() at length(), without the search.
  void append(std::size_t count, Value given) {
    if (count == 0) return;
    const Stored value = pack(given);
    const std::size_t last = runs() - 1;
    if (length() == 0) values_[0] = value;
    else if (!(values_[last] == value)) {
      starts_.insertPartition(runs(), length());
      values_.insert(runs() - 1, value);
      starts_.changeLength(runs() - 1, count);
      return;
    }
    starts_.changeLength(last, count);
  }

  // Removes the positions in [position, position + count).
  void erase(std::size_t position, std::size_t count) {
    if (count == 0) return;
    const std::size_t first = splitAt(position);
    removeRuns(first, splitAt(position + count));
    starts_.changeLength(first, std::size_t{0} - count);
    // The run is empty now: drop it, unless it is the only one.
    if (runs() > 1 && first > 0) {
      starts_.removePartition(first);
      values_.erase(first, 1);
    } else if (runs() > 1) {
      values_[0] = values_[1];
      starts_.removePartition(1);
      values_.erase(1, 1);
    }
    joinAt(position);
  }

  // Gives the positions in [position, position + count) the value.
  void fill(std::size_t position, std::size_t count, Value given) {
    if (count == 0) return;
    const Stored value = pack(given);
    const std::size_t first = splitAt(position);
    removeRuns(first, splitAt(position + count));
    values_[first] = value;
    joinAt(position + count);
    joinAt(position);
  }

  // Room for this many runs in all without growing, and how many there is room for.
  void reserve(std::size_t runs) {
    starts_.reserve(runs);
    values_.reserve(runs);
  }
  [[nodiscard]] std::size_t capacity() const { return std::min(starts_.capacity(), values_.capacity()); }

  void clear() {
    starts_.clear();
    values_.clear();
    values_.insert(0, pack(Value{}));
  }

 private:
  using Packing = RunPacking<Value>;
  using Stored = typename Packing::Stored;
  static Stored pack(Value value) { return Packing::pack(value); }

  // Makes a run start at position (< length()) and returns it; runs() for the length.
  std::size_t splitAt(std::size_t position) {
    if (position >= length()) return runs();
    const std::size_t run = runOf(position);
    if (runStart(run) == position) return run;
    starts_.insertPartition(run + 1, position);
    values_.insert(run + 1, values_[run]);
    return run + 1;
  }

  // Joins runs first + 1 to last - 1 into run `first`.
  void removeRuns(std::size_t first, std::size_t last) {
    for (std::size_t run = last - 1; run > first; --run) {
      starts_.removePartition(run);
      values_.erase(run, 1);
    }
  }

  // Joins the run that starts at position with the one before it when their values are equal.
  void joinAt(std::size_t position) {
    if (position == 0 || position >= length()) return;
    const std::size_t run = runOf(position);
    if (run > 0 && runStart(run) == position && values_[run] == values_[run - 1]) {
      starts_.removePartition(run);
      values_.erase(run, 1);
    }
  }

  Partitioning starts_;
  GapBuffer<Stored> values_;
};

}  // namespace zeltapj::richtext
