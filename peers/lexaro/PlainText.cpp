// PlainText: the visible text of an RTF segment, read with the rich-text layer's reader.
#include "lexaro/PlainText.h"

#include "lexaro/MachineCodePages.h"
#include "richtext/rtf/Rtf.h"

namespace zeltapj::peers::lexaro {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v'; }

}  // namespace

automation::BStr plainTextOf(automation::BStrView rtf) {
  // Lexaro is a program of its own: it decodes 8-bit text with the machine's code pages.
  const richtext::Document document = richtext::rtf::read(rtf, machineCodePages());
  automation::BStr text;
  // Every item but the end mark; paragraph and line breaks and tabs read as blanks.
  for (std::size_t i = 0; i + 1 < document.count(); ++i) {
    const automation::BStr& item = document.item(i).text;
    if (item == u"\r\n" || item == u"\v" || item == u"\t") {
      text.push_back(u' ');
    } else {
      text += item;
    }
  }
  return text;
}

automation::BStr normalisedText(automation::BStrView text) {
  automation::BStr out;
  bool pendingBlank = false;
  for (char16_t c : text) {
    if (isBlank(c) || c == u'\u00a0') {
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out.push_back(u' ');
    pendingBlank = false;
    out.push_back(c);
  }
  return out;
}

}  // namespace zeltapj::peers::lexaro
