// The bridge's rich-text transfer: the source and target as RTF and as plain text, the
// clipboard hand-over and the slide information.
#include "bridge/clsInCommunicate.h"

#include <string>

#include "automation/Error.h"
#include "bridge/SegmentWindow.h"
#include "richtext/FormatObject.h"

namespace zeltapj::bridge {

using automation::BStr;

BStr clsInCommunicate::SourceRTF() {
  const SegmentWindow w(*component_);
  BStr rtf = w.source().TextRTF();
  component_->log().writeRecord(u"Get SourceRTF : ", rtf);
  return rtf;
}

void clsInCommunicate::setSourceRTF(const BStr& rtf) {
  component_->log().writeRecord(u"Let SourceRTF : ", rtf);
  const SegmentWindow w(*component_);
  w.source().setTextRTF(rtf);
  w.source().Refresh();
  w.searchSource();
}

void clsInCommunicate::InsertSourceRTF(const BStr& rtf, bool atEnd) {
  const SegmentWindow w(*component_);
  if (atEnd) w.source().Selection().MoveToEnd(0, true);
  w.source().InsertRTF(rtf);
  w.source().Refresh();
  w.searchSource();
}

BStr clsInCommunicate::TargetRTF() {
  const SegmentWindow w(*component_);
  if (w.target().Characters().Count() < 2) return {};
  BStr rtf = w.target().TextRTF();
  component_->log().writeRecord(u"Get TargetRTF : ", rtf);
  return rtf;
}

void clsInCommunicate::setTargetRTF(const BStr& rtf) {
  component_->log().writeRecord(u"Let TargetRTF : ", rtf);
  const SegmentWindow w(*component_);
  richtext::ctrlRTFBox& target = w.target();
  const richtext::FormatObject model = w.modelFormat();
  if (rtf.empty()) {
    target.Clear();
    // The end mark first, then the insertion format: text typed into the empty target looks
    // like the source's first character.
    richtext::copyFormat(model, target.Characters().Item(1).Format());
    richtext::copyFormat(model, target.CurrentFormat());
  } else {
    target.setTextRTF(rtf);
  }
  target.Refresh();
  target.Display().Update();
}

BStr clsInCommunicate::SourceText() {
  const SegmentWindow w(*component_);
  const richtext::CharactersObject items = w.source().Characters();
  BStr text;
  for (std::int32_t i = 1; i <= items.Count(); ++i) text += items.Item(i).Text();
  return text;
}

BStr clsInCommunicate::TargetText() {
  const SegmentWindow w(*component_);
  const richtext::CharactersObject items = w.target().Characters();
  BStr text;
  for (std::int32_t i = 1; i <= items.Count(); ++i) {
    const BStr piece = items.Item(i).Text();
    if (piece == u"\v" || piece == u"\r\n" || piece == u"\n" || piece == u"\r") continue;
    text += piece;
  }
  return text;
}

void clsInCommunicate::PutOnClipboard(const BStr& rtf) {
  // The clipboard's RTF is 8-bit text in the system's ANSI code page, converted as VB converts
  // a string; a character that page cannot hold would be lost on the way, so such a string is
  // refused before the clipboard is touched.
  const platform::CodePages& codePages = *component_->services().codePages;
  std::string bytes;
  if (!codePages.tryEncode(codePages.ansiCodePage(), rtf, bytes))
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            u"RTF for the clipboard holds a character the system's code page cannot hold; write it as \\u.",
                            className());
  platform::Clipboard& clipboard = *component_->services().clipboard;
  clipboard.clear();
  clipboard.setRtf(bytes);
}

void clsInCommunicate::setSlideInfoText(const BStr& text) {
  const SegmentWindow w(*component_);
  ui::Label& label = w.window().lblSlideInfo();
  label.setCaption(text);
  label.setVisible(true);
}

}  // namespace zeltapj::bridge
