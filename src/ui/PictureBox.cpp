// PictureBox: the inner size in the panel's drawing units.
#include "ui/PictureBox.h"

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace zeltapj::ui {

float PictureBox::scaleWidth() const {
  if (scaleMode_ == ScaleMode::Pixels) return width() / static_cast<float>(form().desktop().screen().twipsPerPixelX());
  return width();
}

float PictureBox::scaleHeight() const {
  if (scaleMode_ == ScaleMode::Pixels) return height() / static_cast<float>(form().desktop().screen().twipsPerPixelY());
  return height();
}

}  // namespace zeltapj::ui
