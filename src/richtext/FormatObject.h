// FormatObject: a live format: the box's CurrentFormat or the Format of one character item.
#pragma once

#include "richtext/ColourObject.h"
#include "richtext/FontObject.h"
#include "richtext/Format.h"
#include "richtext/FormatRef.h"

#include <cstdint>
#include <utility>

namespace zeltapj::richtext {

// Every read goes to the box and every write changes the box at once: writing the format of
// an item changes that item (the item at that position when the write happens); writing the
// CurrentFormat changes the selected items (only the attribute written) and the format of
// text typed or inserted next. A format object of an item that no longer exists raises
// error 9 (subscript out of range). The two fonts follow FontObject's rule: AsianFont is the
// font of the text (writing it sets both fonts), WesternFont that of its Latin text alone.
class FormatObject {
 public:
  explicit FormatObject(FormatRef ref) : ref_(std::move(ref)) {}

  [[nodiscard]] bool Bold() const { return ref_.read().bold; }
  void setBold(bool value) const;
  [[nodiscard]] bool Italic() const { return ref_.read().italic; }
  void setItalic(bool value) const;
  [[nodiscard]] bool Underline() const { return ref_.read().underline; }
  void setUnderline(bool value) const;
  [[nodiscard]] bool Emboss() const { return ref_.read().emboss; }
  void setEmboss(bool value) const;
  [[nodiscard]] bool Shadow() const { return ref_.read().shadow; }
  void setShadow(bool value) const;
  [[nodiscard]] std::int32_t Attribute4() const { return ref_.read().attribute4; }
  void setAttribute4(std::int32_t value) const;
  [[nodiscard]] std::int32_t Attribute3() const { return ref_.read().attribute3; }
  void setAttribute3(std::int32_t value) const;
  [[nodiscard]] float Offset() const { return ref_.read().offset; }
  // An offset that is not a finite number raises error 5 and changes nothing.
  void setOffset(float percent) const;
  [[nodiscard]] ColourObject FontColour() const { return ColourObject(ref_); }
  [[nodiscard]] FontObject AsianFont() const { return FontObject(ref_, FontObject::Which::Asian); }
  [[nodiscard]] FontObject WesternFont() const { return FontObject(ref_, FontObject::Which::Western); }
  [[nodiscard]] float Size() const { return ref_.read().size; }
  // A size that is not a positive finite number raises error 5 and changes nothing.
  void setSize(float points) const;

  // All fourteen attributes at once, as they are now.
  [[nodiscard]] Format value() const { return ref_.read(); }

 private:
  FormatRef ref_;
};

// Copies a format attribute by attribute in the fixed order: Bold, Italic, Underline, Emboss,
// Shadow, Attribute4, Attribute3, Offset, FontColour.RGB, AsianFont.Name, AsianFont.Charset,
// WesternFont.Name, WesternFont.Charset, Size. Each is read from `from` just before it is
// written to `to`, so that copying between two objects of the same box sees earlier writes.
// From an item the copy is exact. From a CurrentFormat it takes as Asian font the font its
// text is drawn in, which for Latin text is the Western font.
void copyFormat(const FormatObject& from, const FormatObject& to);

}  // namespace zeltapj::richtext
