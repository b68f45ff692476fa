// InProcessClipboard: three independent formats held in memory.
#include "platform/InProcessClipboard.h"

namespace zeltapj::platform {

// Holds each format in its own optional, so setting one leaves the others alone and clearing
// empties all three.
void InProcessClipboard::clear() {
  text_.reset();
  rtf_.reset();
  picture_.reset();
}

void InProcessClipboard::setText(const automation::BStr& text) { text_ = text; }

void InProcessClipboard::setRtf(const std::string& rtf) { rtf_ = rtf; }

void InProcessClipboard::setPicture(const std::string& pictureBytes) { picture_ = pictureBytes; }

bool InProcessClipboard::has(ClipboardFormat format) const {
  switch (format) {
    // Presence is what counts, not length: an empty text that was set still reports true.
    case ClipboardFormat::PlainText: return text_.has_value();
    case ClipboardFormat::Rtf: return rtf_.has_value();
    case ClipboardFormat::Picture: return picture_.has_value();
  }
  return false;
}

}  // namespace zeltapj::platform
