// Shape and Line: drawn figures of a form that take no input — an outlined or filled
// rectangle, and a straight line between two points.
#pragma once

#include "ui/Control.h"

#include <cstdint>

namespace zeltapj::ui {

enum class ShapeKind : std::int16_t { Rectangle = 0, Square = 1, Oval = 2, Circle = 3 };

class Shape final : public Control {
 public:
  using Control::Control;

  [[nodiscard]] ShapeKind kind() const { return kind_; }
  void setKind(ShapeKind kind) {
    kind_ = kind;
    changed();
  }
  [[nodiscard]] std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t colour) {
    borderColor_ = colour;
    changed();
  }
  // Filled when filled() is true, otherwise only outlined.
  [[nodiscard]] bool filled() const { return filled_; }
  [[nodiscard]] std::uint32_t fillColor() const { return fillColor_; }
  void setFill(bool filled, std::uint32_t colour) {
    filled_ = filled;
    fillColor_ = colour;
    changed();
  }

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  std::uint32_t borderColor_ = 0;
  bool filled_ = false;
  std::uint32_t fillColor_ = 0;
};

// Its geometry is the two end points, in twips within its container.
class Line final : public Control {
 public:
  using Control::Control;

  [[nodiscard]] float x1() const { return x1_; }
  [[nodiscard]] float y1() const { return y1_; }
  [[nodiscard]] float x2() const { return x2_; }
  [[nodiscard]] float y2() const { return y2_; }
  void setPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
  }
  [[nodiscard]] std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t colour) {
    borderColor_ = colour;
    changed();
  }

 private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  std::uint32_t borderColor_ = 0;
};

}  // namespace zeltapj::ui
