// Reading and writing text bodies.
#include "powerpoint/pptx/TextBodyXml.h"

#include "powerpoint/pptx/PackageError.h"
#include "powerpoint/pptx/RunProperties.h"

#include <cstdio>

namespace zeltapj::peers::powerpoint::pptx {

using automation::BStr;
using automation::BStrView;
using presentation::Paragraph;
using presentation::RunKind;
using presentation::TextRun;

namespace {

// Converts DrawingML text bodies to model paragraphs and runs and back. Reading keeps the source
// XML of the body, its paragraph properties and each run beside the modelled values; writing
// parses those fragments again and sets the modelled values on top, so details the model does not
// know survive in them. Run text passes through the _xHHHH_ escapes in both directions, since XML
// cannot carry every UTF-16 unit. Both directions need the part's Prefixes to name the elements
// and attributes.
int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The value of "_xHHHH_" at i, or -1.
int escapeAt(BStrView text, std::size_t i) {
  // An escape is exactly seven units long, as in "_x000D_", which gives 13.
  if (i + 7 > text.size() || text[i] != u'_' || text[i + 1] != u'x' || text[i + 6] != u'_') return -1;
  int value = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int d = hexDigit(text[k]);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

// A carriage return is escaped too: XML readers turn a raw one into a line feed.
bool xmlCanHold(char16_t c) { return c == u'\t' || c == u'\n' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF); }

pugi::xml_node child(const pugi::xml_node& parent, std::string_view local) {
  for (const pugi::xml_node& c : parent.children())
    if (c.type() == pugi::node_element && localName(c) == local) return c;
  return {};
}

// Sets the attribute, adding it where the element has none.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) attribute = element.append_attribute(name);
  attribute.set_value(value.c_str());
}

BStr textOfT(const pugi::xml_node& t) { return decodeTextEscapes(automation::fromUtf8(t.text().get())); }

TextRun readRun(const pugi::xml_node& node, RunKind kind, const Prefixes& prefixes) {
  TextRun run;
  run.kind = kind;
  run.format = readRunFormat(child(node, "rPr"), prefixes);
  // A break has no a:t, so its text is the model's single line break character.
  run.text = kind == RunKind::LineBreak ? BStr(1, presentation::kLineBreak) : textOfT(child(node, "t"));
  run.sourceXml = print(node);
  return run;
}

Paragraph readParagraph(const pugi::xml_node& p, const Prefixes& prefixes) {
  Paragraph paragraph;
  for (const pugi::xml_node& c : p.children()) {
    if (c.type() != pugi::node_element) continue;
    const std::string_view local = localName(c);
    if (local == "pPr") paragraph.propertiesXml = print(c);
    else if (local == "endParaRPr") paragraph.endPropertiesXml = print(c);
    else if (local == "r") paragraph.runs.push_back(readRun(c, RunKind::Text, prefixes));
    else if (local == "br") paragraph.runs.push_back(readRun(c, RunKind::LineBreak, prefixes));
    else if (local == "fld") paragraph.runs.push_back(readRun(c, RunKind::Field, prefixes));
  }
  return paragraph;
}

// A fragment kept from the file, parsed again to be edited; an empty one becomes a new element.
pugi::xml_node appendFragment(pugi::xml_node parent, const std::string& xml, const std::string& fallbackName) {
  if (!xml.empty()) {
    pugi::xml_document fragment;
    // Whitespace-only text is kept on purpose: by default pugixml drops it, and a run holding a
    // single space would come back empty. Prefixes declared outside the fragment do no harm, as
    // pugixml does not check namespaces.
    if (fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8) &&
        fragment.document_element())
      return parent.append_copy(fragment.document_element());
  }
  return parent.append_child(fallbackName.c_str());
}

void writeRun(pugi::xml_node p, const TextRun& run, const Prefixes& prefixes) {
  const char* local = run.kind == RunKind::Text ? "r" : run.kind == RunKind::LineBreak ? "br" : "fld";
  pugi::xml_node node = appendFragment(p, run.sourceXml, prefixes.dml(local));
  // The run's kind may differ from that of the element it was read from. A field turned into plain
  // text, say, is renamed from a:fld to a:r and keeps its properties.
  if (localName(node) != local) node.set_name(prefixes.dml(local).c_str());
  pugi::xml_node rPr = child(node, "rPr");
  // The schema wants a:rPr ahead of a:t, hence the prepend.
  if (!rPr) rPr = node.prepend_child(prefixes.dml("rPr").c_str());
  writeRunFormat(rPr, run.format, prefixes);
  // An empty language leaves any lang attribute from the file alone.
  if (!run.language.empty()) setAttribute(rPr, "lang", run.language);
  if (run.kind == RunKind::LineBreak) {
    // A kept fragment may come from a text run, and a:br allows no a:t.
    if (pugi::xml_node t = child(node, "t")) node.remove_child(t);
    return;
  }
  pugi::xml_node t = child(node, "t");
  if (!t) t = node.append_child(prefixes.dml("t").c_str());
  // Escaping comes before the UTF-8 conversion because it works on UTF-16 units and removes the
  // lone surrogates that UTF-8 cannot express.
  t.text().set(automation::toUtf8(encodeTextEscapes(run.text)).c_str());
}

}  // namespace

BStr decodeTextEscapes(BStrView text) {
  BStr out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int value = escapeAt(text, i);
    if (value < 0) {
      out += text[i];
      continue;
    }
    out += static_cast<char16_t>(value);
    // With the loop's own step this passes all seven units. Decoded output is not scanned again,
    // so "_x005F_x000D_" becomes the literal text "_x000D_".
    i += 6;
  }
  return out;
}

BStr encodeTextEscapes(BStrView text) {
  BStr out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A literal "_x" and four hex digits is escaped whatever follows: an escape written next
    // could otherwise supply the closing underscore.
    const bool startsEscapeLike = c == u'_' && i + 6 <= text.size() && text[i + 1] == u'x' &&
                                  hexDigit(text[i + 2]) >= 0 && hexDigit(text[i + 3]) >= 0 &&
                                  hexDigit(text[i + 4]) >= 0 && hexDigit(text[i + 5]) >= 0;
    // A surrogate stands only as half of a pair: alone it is no character UTF-8 can write.
    const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
    // Each half looks at its neighbour in the input. In high, high, low the first unit is escaped
    // and the other two stay as a pair.
    const bool paired = (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ||
                        (low && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF);
    if (xmlCanHold(c) && !startsEscapeLike && ((!high && !low) || paired)) {
      out += c;
      continue;
    }
    // Seven characters and the terminator fit exactly, since a UTF-16 unit never needs more than
    // four hex digits. For "_x0041" before a carriage return the result is "_x005F_x0041_x000D_";
    // with the underscore left raw, reading would find "_x0041_" and produce an "A".
    char escape[8];
    std::snprintf(escape, sizeof escape, "_x%04X_", static_cast<unsigned>(c));
    for (const char* e = escape; *e != 0; ++e) out += static_cast<char16_t>(*e);
  }
  return out;
}

presentation::TextBody readTextBody(const pugi::xml_node& txBody, const Prefixes& prefixes,
                                    presentation::RevisionPtr revision) {
  std::vector<Paragraph> paragraphs;
  for (const pugi::xml_node& c : txBody.children())
    if (c.type() == pugi::node_element && localName(c) == "p") paragraphs.push_back(readParagraph(c, prefixes));
  // The model gets at least one paragraph, even from a body that has none.
  if (paragraphs.empty()) paragraphs.emplace_back();
  return presentation::TextBody(std::move(revision), std::move(paragraphs), print(txBody));
}

std::string writeTextBody(const presentation::TextBody& body, const Prefixes& prefixes, const std::string& elementName) {
  pugi::xml_document document;
  pugi::xml_node txBody = appendFragment(document, body.sourceXml(), elementName);
  // A body without source XML starts as a bare element; these two must come before the paragraphs,
  // in this order.
  if (body.sourceXml().empty()) {
    txBody.append_child(prefixes.dml("bodyPr").c_str());
    txBody.append_child(prefixes.dml("lstStyle").c_str());
  }
  // The paragraphs go where the file had its first one, before any extension list.
  pugi::xml_node anchor;
  for (pugi::xml_node c = txBody.first_child(); c;) {
    // Fetched first because a removed node can no longer lead to its sibling.
    const pugi::xml_node next = c.next_sibling();
    if (c.type() == pugi::node_element && localName(c) == "p") {
      // An empty text node marks the place, since the paragraph found here is itself removed on
      // the next line.
      if (!anchor) anchor = txBody.insert_child_before(pugi::node_pcdata, c);
      txBody.remove_child(c);
    } else if (!anchor && c.type() == pugi::node_element && localName(c) == "extLst") {
      anchor = txBody.insert_child_before(pugi::node_pcdata, c);
    }
    c = next;
  }
  // With neither a paragraph nor an extension list, the paragraphs go at the end.
  if (!anchor) anchor = txBody.append_child(pugi::node_pcdata);

  for (const Paragraph& paragraph : body.paragraphs()) {
    // Each paragraph is built in a document of its own and then copied in front of the fixed
    // anchor, which keeps them in model order. Properties go first and end properties last, as the
    // schema requires.
    pugi::xml_document holder;
    pugi::xml_node p = holder.append_child(prefixes.dml("p").c_str());
    if (!paragraph.propertiesXml.empty() || paragraph.rightToLeft) {
      pugi::xml_node pPr = appendFragment(p, paragraph.propertiesXml, prefixes.dml("pPr"));
      // When the model holds no direction, an rtl attribute in the kept properties stays as it
      // was.
      if (paragraph.rightToLeft) setAttribute(pPr, "rtl", *paragraph.rightToLeft ? "1" : "0");
    }
    for (const TextRun& run : paragraph.runs) writeRun(p, run, prefixes);
    if (!paragraph.endPropertiesXml.empty()) appendFragment(p, paragraph.endPropertiesXml, prefixes.dml("endParaRPr"));
    txBody.insert_copy_before(p, anchor);
  }
  // The anchor was only a placeholder and must not end up in the printed body.
  txBody.remove_child(anchor);
  return print(txBody);
}

}  // namespace zeltapj::peers::powerpoint::pptx
