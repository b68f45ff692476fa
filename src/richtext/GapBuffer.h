// GapBuffer: a sequence with a movable gap, so that runs of edits at one place cost constant time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace zeltapj::richtext {

// Typing and pasting insert and remove at or near the same position over and over; keeping
// the free space at that position makes each such edit amortised O(1) whatever the length.
// Moving the gap costs the distance moved.
template <typename T>
class GapBuffer {
 public:
  [[nodiscard]] std::size_t size() const { return store_.size() - gapLength(); }
  [[nodiscard]] bool empty() const { return size() == 0; }

  [[nodiscard]] const T& operator[](std::size_t index) const { return store_[physical(index)]; }
  [[nodiscard]] T& operator[](std::size_t index) { return store_[physical(index)]; }

  void insert(std::size_t index, T value) {
    prepareInsert(index, 1);
    store_[gapBegin_++] = std::move(value);
  }

  template <typename Iterator>
  void insert(std::size_t index, Iterator first, Iterator last) {
    const auto count = static_cast<std::size_t>(std::distance(first, last));
    prepareInsert(index, count);
    for (; first != last; ++first) store_[gapBegin_++] = *first;
  }

  // Removes `count` elements from `index` on.
  void erase(std::size_t index, std::size_t count) {
    if (count == 0) return;
    moveGap(index);
    for (std::size_t i = 0; i < count; ++i) store_[gapEnd_ + i] = T{};  // release what they hold
    gapEnd_ += count;
  }

  void clear() {
    store_.clear();
    gapBegin_ = gapEnd_ = 0;
  }

 private:
  [[nodiscard]] std::size_t gapLength() const { return gapEnd_ - gapBegin_; }
  [[nodiscard]] std::size_t physical(std::size_t index) const {
    return index < gapBegin_ ? index : index + gapLength();
  }

  void moveGap(std::size_t index) {
    if (index < gapBegin_) {
      std::move_backward(store_.begin() + static_cast<std::ptrdiff_t>(index),
                         store_.begin() + static_cast<std::ptrdiff_t>(gapBegin_),
                         store_.begin() + static_cast<std::ptrdiff_t>(gapEnd_));
      gapEnd_ -= gapBegin_ - index;
      gapBegin_ = index;
    } else if (index > gapBegin_) {
      const std::size_t shift = index - gapBegin_;
      std::move(store_.begin() + static_cast<std::ptrdiff_t>(gapEnd_),
                store_.begin() + static_cast<std::ptrdiff_t>(gapEnd_ + shift),
                store_.begin() + static_cast<std::ptrdiff_t>(gapBegin_));
      gapBegin_ += shift;
      gapEnd_ += shift;
    }
  }

  void prepareInsert(std::size_t index, std::size_t count) {
    moveGap(index);
    if (gapLength() >= count) return;
    // Grow geometrically so that a long run of insertions stays amortised constant.
    const std::size_t tail = store_.size() - gapEnd_;
    const std::size_t newCapacity = std::max(store_.size() * 2, size() + count + 16);
    std::vector<T> grown(newCapacity);
    std::move(store_.begin(), store_.begin() + static_cast<std::ptrdiff_t>(gapBegin_), grown.begin());
    std::move(store_.begin() + static_cast<std::ptrdiff_t>(gapEnd_), store_.end(),
              grown.end() - static_cast<std::ptrdiff_t>(tail));
    store_ = std::move(grown);
    gapEnd_ = store_.size() - tail;
  }

  std::vector<T> store_;
  std::size_t gapBegin_ = 0;
  std::size_t gapEnd_ = 0;
};

}  // namespace zeltapj::richtext
