// The live format object and the attribute-by-attribute copy.
#include "richtext/FormatObject.h"

#include "automation/Error.h"

#include <cmath>

namespace zeltapj::richtext {

void FormatObject::setBold(bool value) const { ref_.change([value](Format& f) { f.bold = value; }); }
void FormatObject::setItalic(bool value) const { ref_.change([value](Format& f) { f.italic = value; }); }
void FormatObject::setUnderline(bool value) const { ref_.change([value](Format& f) { f.underline = value; }); }
void FormatObject::setEmboss(bool value) const { ref_.change([value](Format& f) { f.emboss = value; }); }
void FormatObject::setShadow(bool value) const { ref_.change([value](Format& f) { f.shadow = value; }); }
void FormatObject::setAttribute4(std::int32_t value) const {
  ref_.change([value](Format& f) { f.attribute4 = value; });
}
void FormatObject::setAttribute3(std::int32_t value) const {
  ref_.change([value](Format& f) { f.attribute3 = value; });
}
void FormatObject::setOffset(float percent) const {
  // A NaN would never equal itself, so no format holding it could be found in the table again.
  if (!std::isfinite(percent)) throw automation::Error(automation::errc::InvalidProcedureCall);
  ref_.change([percent](Format& f) {
    f.offset = percent;
    if (percent == 0) f.reducedScript = false;  // no longer a superscript or a subscript
  });
}

void FormatObject::setSize(float points) const {
  // The finite test is needed beside the comparison, because NaN <= 0 is false and would pass.
  if (!std::isfinite(points) || points <= 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  ref_.change([points](Format& f) { f.size = points; });
}

void copyFormat(const FormatObject& from, const FormatObject& to) {
  to.setBold(from.Bold());
  to.setItalic(from.Italic());
  to.setUnderline(from.Underline());
  to.setEmboss(from.Emboss());
  to.setShadow(from.Shadow());
  to.setAttribute4(from.Attribute4());
  to.setAttribute3(from.Attribute3());
  to.setOffset(from.Offset());
  to.FontColour().setRGB(from.FontColour().RGB());
  // Writes the name of both fonts, so the Western name must come later: copying Asian A and
  // Western B leaves A in both until the Western write restores B. The character sets need the
  // same order.
  to.AsianFont().setName(from.AsianFont().Name());
  to.AsianFont().setCharset(from.AsianFont().Charset());
  to.WesternFont().setName(from.WesternFont().Name());
  to.WesternFont().setCharset(from.WesternFont().Charset());
  to.setSize(from.Size());
}

}  // namespace zeltapj::richtext
