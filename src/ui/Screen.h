// Screen: the display the forms stand on — its size and how many twips make one pixel.
#pragma once

namespace zeltapj::ui {

// Geometry is kept in twips (1440 per inch); distances given in pixels are multiplied by the
// screen's twips per pixel, 15 at 96 dots per inch. The headless screen is 1280 x 1024 px. A realisation sets the real values of its
// display; tests change them to see that pixel distances follow.
class Screen {
 public:
  [[nodiscard]] int twipsPerPixelX() const { return twipsPerPixelX_; }
  [[nodiscard]] int twipsPerPixelY() const { return twipsPerPixelY_; }
  void setTwipsPerPixel(int x, int y) {
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
  }

  // The whole screen in twips.
  [[nodiscard]] float width() const { return static_cast<float>(widthPixels_ * twipsPerPixelX_); }
  [[nodiscard]] float height() const { return static_cast<float>(heightPixels_ * twipsPerPixelY_); }
  void setSizeInPixels(int width, int height) {
    widthPixels_ = width;
    heightPixels_ = height;
  }

 private:
  int twipsPerPixelX_ = 15;
  int twipsPerPixelY_ = 15;
  int widthPixels_ = 1280;
  int heightPixels_ = 1024;
};

}  // namespace zeltapj::ui
