// The bridge's formatting lock and colours: the lock on the window's formatting controls, the
// automatic background colour and the palette table.
#include "bridge/clsInCommunicate.h"

#include "automation/Error.h"
#include "bridge/SegmentWindow.h"

namespace zeltapj::bridge {

void clsInCommunicate::setLockFormatting(bool locked) {
  const SegmentWindow w(*component_);
  editor::frmPPWindow& window = w.window();
  const bool enabled = !locked;
  window.cmboFont().setEnabled(enabled);
  window.cmboSize().setEnabled(enabled);
  // The zoom box, the painter, the marks and help stay usable: they change no formatting.
  for (const char16_t* key : {u"Bold", u"Italic", u"Underline", u"Emboss", u"Shadow", u"Colour", u"SubSuper"})
    window.ToolsPP().button(key).setEnabled(enabled);
}

void clsInCommunicate::setAutoColour(std::int32_t colour) {
  const SegmentWindow w(*component_);
  w.window().butBackCol(0).setBackColor(static_cast<std::uint32_t>(colour));
}

void clsInCommunicate::SetColour(std::uint8_t colourId, std::int32_t colour) {
  core::Component& c = *component_;
  if (colourId >= c.Colours.size())
    throw automation::Error(automation::errc::SubscriptOutOfRange, u"A palette colour index runs from 0 to 15.",
                            className());
  c.Colours[colourId] = colour;
  c.ColourCount = static_cast<std::int16_t>(colourId + 1);
}

}  // namespace zeltapj::bridge
