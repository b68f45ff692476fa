// TextArena: many texts kept end to end in one buffer, each reached by its number.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::peers::lexaro {

// A memory holds several texts per unit; one buffer for all of them costs two numbers a text
// instead of a string's header and heap block each. Replacing a text adds it at the end and
// leaves its old characters unused: translations are replaced one at a time in a session.
class TextArena {
 public:
  void reserve(std::size_t texts, std::size_t units) {
    starts_.reserve(texts);
    lengths_.reserve(texts);
    units_.reserve(units);
  }
  void add(automation::BStrView text) {
    starts_.push_back(units_.size());
    lengths_.push_back(static_cast<std::uint32_t>(text.size()));
    units_.insert(units_.end(), text.begin(), text.end());
  }
  void replace(std::size_t number, automation::BStrView text) {
    starts_[number] = units_.size();
    lengths_[number] = static_cast<std::uint32_t>(text.size());
    units_.insert(units_.end(), text.begin(), text.end());
  }
  void clear() {
    starts_.clear();
    lengths_.clear();
    units_.clear();
  }
  [[nodiscard]] std::size_t size() const { return starts_.size(); }
  [[nodiscard]] automation::BStrView operator[](std::size_t number) const {
    return {units_.data() + starts_[number], lengths_[number]};
  }

 private:
  std::vector<std::size_t> starts_;
  std::vector<std::uint32_t> lengths_;
  std::vector<char16_t> units_;
};

}  // namespace zeltapj::peers::lexaro
