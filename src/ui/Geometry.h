// Geometry: a rectangle in twips, as VB's Left, Top, Width and Height hold it (single precision).
#pragma once

namespace zeltapj::ui {

struct Rect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  [[nodiscard]] float right() const { return left + width; }
  [[nodiscard]] float bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace zeltapj::ui
