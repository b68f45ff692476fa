// CharactersObject: the live collection of a box's items (Characters), the end mark last.
#pragma once

#include "richtext/BoxModel.h"
#include "richtext/CharacterObject.h"

#include <cstdint>
#include <memory>

namespace zeltapj::richtext {

class CharactersObject {
 public:
  explicit CharactersObject(std::shared_ptr<BoxModel> model) : model_(std::move(model)) {}

  // Items including the end mark: 1 for an empty box.
  [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(model_->document().count()); }
  // 1-based; Item(Count()) is the end mark. Any other index raises error 9.
  [[nodiscard]] CharacterObject Item(std::int32_t oneBased) const;

 private:
  std::shared_ptr<BoxModel> model_;
};

}  // namespace zeltapj::richtext
