// PictureBox: a panel that holds other controls and keeps what is drawn on it.
#pragma once

#include "ui/Control.h"

#include <cstdint>
#include <vector>

namespace zeltapj::ui {

enum class ScaleMode : std::int16_t { Twips = 1, Pixels = 3 };

// A line drawn with line(), in the drawing units that were in force.
struct DrawnLine {
  float x1, y1, x2, y2;
  std::uint32_t colour;
  ScaleMode units;
  bool operator==(const DrawnLine&) const = default;
};

// Children keep their geometry in twips whatever the scale mode; the mode applies to the
// drawing, to scaleWidth/scaleHeight and to the coordinates MouseDown reports.
class PictureBox : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool canContain() const override { return true; }
  [[nodiscard]] bool canHoldFocus() const override { return true; }
  [[nodiscard]] bool hasFont() const override { return true; }

  [[nodiscard]] std::uint32_t backColor() const { return backColor_; }
  void setBackColor(std::uint32_t colour) {
    backColor_ = colour;
    changed();
  }
  [[nodiscard]] ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  // The inner size in the drawing units (the panel has no border of its own).
  [[nodiscard]] float scaleWidth() const;
  [[nodiscard]] float scaleHeight() const;

  // AutoRedraw: whether drawings persist; the headless realisation keeps them either way.
  [[nodiscard]] bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  // VB's Line (x1, y1)-(x2, y2), colour, in the current drawing units.
  void line(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    drawing_.push_back(DrawnLine{x1, y1, x2, y2, colour, scaleMode_});
    changed();
  }
  // VB's Cls: clears the drawing.
  void cls() {
    drawing_.clear();
    changed();
  }
  [[nodiscard]] const std::vector<DrawnLine>& drawing() const { return drawing_; }

 private:
  std::uint32_t backColor_ = 0x8000000F;
  ScaleMode scaleMode_ = ScaleMode::Twips;
  bool autoRedraw_ = false;
  std::vector<DrawnLine> drawing_;
};

}  // namespace zeltapj::ui
