// DocumentChanges: the part of a document that edits touched since a layout last looked, so that
// the layout can lay out only that part again.
#pragma once

#include <algorithm>
#include <cstddef>

namespace zeltapj::richtext {

// Edits merge into one range of items in the document as it is now: items [from, to) are new or
// changed, and the document has `delta` more items than when the changes were last forgotten (fewer
// when negative); everything outside the range is as it was, shifted by delta after it. `whole`
// stands for changes that no range describes (new content).
struct DocumentChanges {
  bool whole = true;
  bool any = false;
  std::size_t from = 0;
  std::size_t to = 0;
  std::ptrdiff_t delta = 0;

  void inserted(std::size_t position, std::size_t count) {
    if (!any) {
      from = position;
      to = position;
    }
    if (to < position) to = position;
    to += count;
    from = std::min(from, position);
    delta += static_cast<std::ptrdiff_t>(count);
    any = true;
  }
  void erased(std::size_t position, std::size_t count) {
    if (!any) {
      from = position;
      to = position;
    }
    to = to >= position + count ? to - count : position;
    from = std::min(from, position);
    delta -= static_cast<std::ptrdiff_t>(count);
    any = true;
  }
  void touched(std::size_t position) {
    if (!any) {
      from = position;
      to = position;
    }
    from = std::min(from, position);
    to = std::max(to, position + 1);
    any = true;
  }
  void everything() { whole = true; }
  void forget() { *this = DocumentChanges{false, false, 0, 0, 0}; }
};

}  // namespace zeltapj::richtext
