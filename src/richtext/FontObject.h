// FontObject: one of the two fonts of a live format object (AsianFont, WesternFont).
#pragma once

#include "automation/BStr.h"
#include "richtext/FormatRef.h"

#include <cstdint>
#include <utility>

namespace zeltapj::richtext {

class FontObject {
 public:
  enum class Which { Asian, Western };
  FontObject(FormatRef ref, Which which) : ref_(std::move(ref)), which_(which) {}

  [[nodiscard]] automation::BStr Name() const;
  void setName(const automation::BStr& name) const;
  [[nodiscard]] std::int16_t Charset() const;
  void setCharset(std::int16_t charset) const;

 private:
  FormatRef ref_;
  Which which_;
};

}  // namespace zeltapj::richtext
