// DisplayObject: a box's view (Display), brought up to date after new content.
#pragma once

#include "richtext/BoxModel.h"

#include <memory>

namespace zeltapj::richtext {

class DisplayObject {
 public:
  explicit DisplayObject(std::shared_ptr<BoxModel> model) : model_(std::move(model)) {}

  // Brings the view up to date: draws the box as it is now unless the view already shows it.
  void Update() const { model_->updateDisplay(); }

 private:
  std::shared_ptr<BoxModel> model_;
};

}  // namespace zeltapj::richtext
