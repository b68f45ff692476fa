// FormatRef: what a live format object points at: a box and the format within it.
#pragma once

#include "richtext/BoxModel.h"
#include "richtext/Format.h"

#include <functional>
#include <memory>

namespace zeltapj::richtext {

// Format objects and their font and colour parts read and write through this, so that a
// change made through any of them reaches the box at once, as with the control's own objects.
struct FormatRef {
  std::shared_ptr<BoxModel> model;
  FormatTarget target;

  [[nodiscard]] Format read() const { return model->format(target); }
  void change(const std::function<void(Format&)>& edit) const { model->changeFormat(target, edit); }
};

}  // namespace zeltapj::richtext
