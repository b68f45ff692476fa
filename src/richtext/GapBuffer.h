// GapBuffer: a sequence with a movable gap, so that runs of edits at one place cost constant time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>

namespace zeltapj::richtext {

// Typing and pasting insert and remove at or near the same position over and over; keeping
// the free space at that position makes each such edit amortised O(1) whatever the length.
// Moving the gap costs the distance moved. Elements are plain values (units, positions,
// indices): growing copies the two halves in one piece each into storage that is not
// initialised first, and inserting a run is one copy.
template <typename T>
class GapBuffer {
  static_assert(std::is_trivially_copyable_v<T>, "elements are copied as plain bytes");

 public:
  GapBuffer() = default;
  GapBuffer(const GapBuffer& other) { *this = other; }
  GapBuffer& operator=(const GapBuffer& other) {
    if (this == &other) return *this;
    GapBuffer copy;
    copy.reserve(other.size());
    other.copyTo(0, other.size(), copy.store_.get());
    copy.gapBegin_ = other.size();
    *this = std::move(copy);
    return *this;
  }
  GapBuffer(GapBuffer&& other) noexcept { swap(other); }
  GapBuffer& operator=(GapBuffer&& other) noexcept {
    GapBuffer moved;
    moved.swap(other);
    swap(moved);
    return *this;
  }

  [[nodiscard]] std::size_t size() const { return capacity_ - gapLength(); }
  [[nodiscard]] bool empty() const { return size() == 0; }
  [[nodiscard]] std::size_t capacity() const { return capacity_; }

  [[nodiscard]] const T& operator[](std::size_t index) const { return store_[physical(index)]; }
  [[nodiscard]] T& operator[](std::size_t index) { return store_[physical(index)]; }

  void insert(std::size_t index, T value) {
    prepareInsert(index, 1);
    store_[gapBegin_++] = value;
  }

  // Inserts copies of [first, last); contiguous ranges are copied in one piece.
  template <typename Iterator>
  void insert(std::size_t index, Iterator first, Iterator last) {
    const auto count = static_cast<std::size_t>(std::distance(first, last));
    if (count == 0) return;
    prepareInsert(index, count);
    std::copy(first, last, store_.get() + gapBegin_);
    gapBegin_ += count;
  }

  // Removes `count` elements from `index` on.
  void erase(std::size_t index, std::size_t count) {
    if (count == 0) return;
    moveGap(index);
    gapEnd_ += count;
  }

  // Copies the elements in [index, index + count) to `out`, in at most two pieces.
  void copyTo(std::size_t index, std::size_t count, T* out) const {
    const std::size_t end = index + count;
    if (index < gapBegin_) {
      const std::size_t before = std::min(end, gapBegin_) - index;
      std::copy_n(store_.get() + index, before, out);
      out += before;
      index += before;
    }
    if (index < end) std::copy_n(store_.get() + index + gapLength(), end - index, out);
  }

  // Calls `visit(const T* first, std::size_t count)` for the elements in [index, index + count),
  // in at most two contiguous pieces.
  template <typename Visit>
  void forEachPiece(std::size_t index, std::size_t count, Visit visit) const {
    const std::size_t end = index + count;
    if (index < gapBegin_ && index < end) {
      const std::size_t before = std::min(end, gapBegin_) - index;
      visit(store_.get() + index, before);
      index += before;
    }
    if (index < end) visit(store_.get() + index + gapLength(), end - index);
  }

  // Makes room for `count` elements in all without growing again.
  void reserve(std::size_t count) {
    if (count > capacity_) reallocate(count);
  }

  // Gives back the free space beyond the elements.
  void shrinkToFit() {
    if (capacity_ == size()) return;
    moveGap(size());  // no gap left inside
    reallocate(size());
  }

  void clear() {
    store_.reset();
    capacity_ = gapBegin_ = gapEnd_ = 0;
  }

  void swap(GapBuffer& other) noexcept {
    std::swap(store_, other.store_);
    std::swap(capacity_, other.capacity_);
    std::swap(gapBegin_, other.gapBegin_);
    std::swap(gapEnd_, other.gapEnd_);
  }

 private:
  [[nodiscard]] std::size_t gapLength() const { return gapEnd_ - gapBegin_; }
  [[nodiscard]] std::size_t physical(std::size_t index) const {
    return index < gapBegin_ ? index : index + gapLength();
  }

  void moveGap(std::size_t index) {
    T* store = store_.get();
    if (index < gapBegin_) {
      std::copy_backward(store + index, store + gapBegin_, store + gapEnd_);
      gapEnd_ -= gapBegin_ - index;
      gapBegin_ = index;
    } else if (index > gapBegin_) {
      const std::size_t shift = index - gapBegin_;
      std::copy(store + gapEnd_, store + gapEnd_ + shift, store + gapBegin_);
      gapBegin_ += shift;
      gapEnd_ += shift;
    }
  }

  void prepareInsert(std::size_t index, std::size_t count) {
    if (gapLength() < count) {
      // Grow geometrically (by half) so that a long run of insertions stays amortised constant.
      reallocate(std::max(capacity_ + capacity_ / 2, size() + count + 16));
    }
    moveGap(index);
  }

  // New storage of `capacity` with the gap kept where it is.
  void reallocate(std::size_t capacity) {
    auto grown = std::make_unique_for_overwrite<T[]>(capacity);
    const std::size_t tail = capacity_ - gapEnd_;
    std::copy_n(store_.get(), gapBegin_, grown.get());
    std::copy_n(store_.get() + gapEnd_, tail, grown.get() + capacity - tail);
    store_ = std::move(grown);
    capacity_ = capacity;
    gapEnd_ = capacity - tail;
  }

  std::unique_ptr<T[]> store_;
  std::size_t capacity_ = 0;
  std::size_t gapBegin_ = 0;
  std::size_t gapEnd_ = 0;
};

}  // namespace zeltapj::richtext
