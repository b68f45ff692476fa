// The font part of a live format object.
#include "richtext/FontObject.h"

namespace zeltapj::richtext {

namespace {

FontSpec& fontOf(Format& format, FontObject::Which which) {
  return which == FontObject::Which::Asian ? format.asianFont : format.westernFont;
}

const FontSpec& fontOf(const Format& format, FontObject::Which which) {
  return which == FontObject::Which::Asian ? format.asianFont : format.westernFont;
}

}  // namespace

automation::BStr FontObject::Name() const { return fontOf(ref_.read(), which_).name; }

void FontObject::setName(const automation::BStr& name) const {
  ref_.change([&](Format& f) { fontOf(f, which_).name = name; });
}

std::int16_t FontObject::Charset() const { return fontOf(ref_.read(), which_).charset; }

void FontObject::setCharset(std::int16_t charset) const {
  ref_.change([&](Format& f) { fontOf(f, which_).charset = charset; });
}

}  // namespace zeltapj::richtext
