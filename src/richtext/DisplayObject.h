// DisplayObject: a box's view (Display), brought up to date after new content.
#pragma once

#include "richtext/BoxModel.h"

#include <memory>

namespace zeltapj::richtext {

class DisplayObject {
 public:
  explicit DisplayObject(std::shared_ptr<BoxModel> model) : model_(std::move(model)) {}

  // Draws the content as it is now; until then the view shows the state of the last update.
  void Update() const { model_->markDisplayed(); }

 private:
  std::shared_ptr<BoxModel> model_;
};

}  // namespace zeltapj::richtext
