// The rich-text box: RTF content and the clipboard, which carries RTF and plain text.
#include "richtext/ctrlRTFBox.h"

#include "automation/Error.h"
#include "richtext/rtf/Rtf.h"

#include <string>

namespace zeltapj::richtext {

namespace {

// The writer emits 7-bit text only, so RTF travels to the clipboard byte for byte.
std::string toClipboardBytes(const automation::BStr& rtf) {
  std::string bytes;
  bytes.reserve(rtf.size());
  for (const char16_t c : rtf) {
    if (c > 0x7F) throw automation::Error(automation::errc::AutomationError, u"RTF text holds a character above 7 bits");
    bytes.push_back(static_cast<char>(c));
  }
  return bytes;
}

// Clipboard RTF is 8-bit text; the reader takes characters 0x80..0xFF as bytes of the
// current font's code page, so each byte becomes the character of the same value.
automation::BStr fromClipboardBytes(const std::string& bytes) {
  automation::BStr rtf;
  rtf.reserve(bytes.size());
  for (const char b : bytes) rtf.push_back(static_cast<char16_t>(static_cast<unsigned char>(b)));
  return rtf;
}

}  // namespace

automation::BStr ctrlRTFBox::TextRTF() const { return rtf::write(model_->document(), codePages_); }

void ctrlRTFBox::setTextRTF(automation::BStrView rtf) {
  Document doc = rtf::read(rtf, codePages_, model_->defaultFont());
  endPainter();
  pendingHighSurrogate_ = 0;
  model_->replaceDocument(std::move(doc));
}

automation::BStr ctrlRTFBox::HeaderRTF() const { return rtf::writeHeader(model_->document(), codePages_); }

void ctrlRTFBox::InsertRTF(automation::BStrView rtf) {
  if (!rtf::isRtf(rtf)) {
    // Plain text carries no format of its own: it goes in as SelText would put it.
    model_->replaceSelection(rtf, EditKind::Program);
    return;
  }
  const Document fragment = rtf::read(rtf, codePages_, model_->defaultFont());
  model_->replaceSelection(model_->adoptItems(fragment), EditKind::Program, true);
}

void ctrlRTFBox::copy() {
  const std::size_t start = model_->selStart();
  const std::size_t length = model_->selLength();
  if (length == 0) return;
  const Document& doc = model_->document();
  Document fragment;
  for (std::size_t i = start; i < start + length; ++i) {
    const CharItem& item = doc.item(i);
    fragment.append(item.text, doc.formats().at(item.formatIndex), item.asianText);
  }
  fragment.setEndMarkFormat(doc.formats().at(doc.item(start + length - 1).formatIndex));
  const std::string rtfBytes = toClipboardBytes(rtf::write(fragment, codePages_));
  clipboard_.clear();
  clipboard_.setRtf(rtfBytes);
  clipboard_.setText(model_->selText());
}

bool ctrlRTFBox::cut() {
  if (readOnly_ || model_->selLength() == 0) return false;
  copy();
  return deleteSelection();
}

bool ctrlRTFBox::paste() {
  if (readOnly_) return false;
  if (const auto rtfBytes = clipboard_.rtf()) {
    const Document fragment = rtf::read(fromClipboardBytes(*rtfBytes), codePages_, model_->defaultFont());
    userEdited();
    model_->replaceSelection(model_->adoptItems(fragment), EditKind::Command, true);
    return true;
  }
  if (const auto text = clipboard_.text()) {
    userEdited();
    model_->replaceSelection(*text, EditKind::Command);
    return true;
  }
  return false;
}

}  // namespace zeltapj::richtext
