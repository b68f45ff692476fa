// CharacterObject: one item of a box's Characters collection, live at its position.
#pragma once

#include "automation/BStr.h"
#include "richtext/BoxModel.h"
#include "richtext/FormatObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zeltapj::richtext {

// Stands for whatever item is at its position when it is used: after the text changes it may
// be another item, and once the position lies beyond the end mark every member raises error 9.
class CharacterObject {
 public:
  CharacterObject(std::shared_ptr<BoxModel> model, std::size_t zeroBased)
      : model_(std::move(model)), position_(zeroBased) {}

  // One character, CR LF for a paragraph break, code 11 for a line break; CR LF for the end mark.
  [[nodiscard]] automation::BStr Text() const { return model_->document().item(position_).text; }
  [[nodiscard]] FormatObject Format() const { return FormatObject(FormatRef{model_, FormatTarget{position_}}); }
  [[nodiscard]] std::int32_t FormatIndex() const { return model_->document().item(position_).formatIndex; }
  // An index the box's format table does not hold raises error 9.
  void setFormatIndex(std::int32_t formatIndex) const { model_->setItemFormatIndex(position_, formatIndex); }
  [[nodiscard]] bool AsianText() const { return model_->document().item(position_).asianText; }

 private:
  std::shared_ptr<BoxModel> model_;
  std::size_t position_;
};

}  // namespace zeltapj::richtext
