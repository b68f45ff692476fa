// ImageList: pictures by key, each a picture file, for the buttons of a toolbar.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeltapj::ui {

// Holds the file of each picture, not its pixels: a realisation that draws loads them. An
// unknown key raises 35601 ("Element not found"), a key given twice 35602 ("Key is not
// unique in collection"), as the common controls do.
class ImageList final : public Control {
 public:
  using Control::Control;

  struct Image {
    automation::BStr key;
    std::string file;
  };

  // Pixels of each picture, 16 x 16 unless set; MaskColor is the colour drawn transparent.
  [[nodiscard]] int imageWidth() const { return imageWidth_; }
  [[nodiscard]] int imageHeight() const { return imageHeight_; }
  void setImageSize(int width, int height) {
    imageWidth_ = width;
    imageHeight_ = height;
  }
  [[nodiscard]] std::uint32_t maskColor() const { return maskColor_; }
  void setMaskColor(std::uint32_t colour) { maskColor_ = colour; }

  void add(automation::BStrView key, std::string file);
  [[nodiscard]] bool has(automation::BStrView key) const;
  [[nodiscard]] const std::string& file(automation::BStrView key) const;
  [[nodiscard]] const std::vector<Image>& images() const { return images_; }

 private:
  int imageWidth_ = 16;
  int imageHeight_ = 16;
  std::uint32_t maskColor_ = 0xC0C0C0;
  std::vector<Image> images_;
};

}  // namespace zeltapj::ui
