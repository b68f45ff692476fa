// The font part of a live format object.
#include "richtext/FontObject.h"

#include "richtext/rtf/FontDirectory.h"

namespace zeltapj::richtext {

FontSpec FontObject::font() const {
  const Format& format = ref_.read();
  if (which_ == Which::Western) return format.westernFont;
  // The insertion format reports the font its text is drawn in.
  if (!ref_.target.item && !ref_.model->asianTextAtSelection()) return format.westernFont;
  return format.asianFont;
}

automation::BStr FontObject::Name() const { return font().name; }

void FontObject::setName(const automation::BStr& name) const {
  ref_.change([&](Format& f) {
    f.westernFont.name = name;
    if (which_ == Which::Asian) f.asianFont.name = name;
  });
  ref_.model->noteFontName(name);
}

std::int16_t FontObject::Charset() const { return font().charset; }

void FontObject::setCharset(std::int16_t charset) const {
  // A double-byte set describes Asian text only; any other (Greek, Cyrillic) Western text too,
  // so that Latin text keeps the set it was given and text typed after Asian text does not
  // take the Asian one.
  const bool western = which_ == Which::Western || !rtf::marksAsianText(charset);
  ref_.change([&](Format& f) {
    if (western) f.westernFont.charset = charset;
    if (which_ == Which::Asian) f.asianFont.charset = charset;
  });
}

}  // namespace zeltapj::richtext
