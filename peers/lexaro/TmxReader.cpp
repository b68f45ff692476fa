// TmxReader: the document parsed whole by pugixml, its header read, then its units by threads.
#include "lexaro/TmxReader.h"

#include "lexaro/Chunks.h"
#include "lexaro/LanguagePair.h"
#include "lexaro/PlainText.h"
#include "lexaro/TextClasses.h"
#include "lexaro/TmxSegment.h"

#include "common/MarkupScan.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

namespace zeltapj::peers::lexaro {
namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool isUtf8(std::string_view text) {
  // An ill-formed sequence ends the check at once, while an empty text passes.
  for (std::size_t j = 0; j < text.size();) {
    const auto b = static_cast<unsigned char>(text[j]);
    if (b < 0x80) {
      ++j;
      continue;
    }
    // The lead byte gives the length. Continuation bytes, and 0xC0 and 0xC1, which could only
    // begin overlong forms, give 0. The size test comes before the loop below, so that a sequence
    // cut off at the end is never read past the text.
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0 || b > 0xF4 || j + length > text.size()) return false;
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E2 82 AC thus starts as 0x2, becomes 0x82 and ends as 0x20AC.
    char32_t cp = b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[j + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Two-byte forms need no test here, since the smallest lead byte let through, 0xC2, already
    // gives U+0080. ED A0 80 decodes to 0xD800 and is refused as a surrogate.
    if ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    j += length;
  }
  return true;
}

// Text as XML may hold it: the characters it cannot (controls, U+FFFE, U+FFFF) that a lenient
// parse let through become U+FFFD, as the writer writes them, and so do bytes that are not
// UTF-8 (the parser does not check them).
bool isXmlSafe(std::string_view text) {
  // U+FFFE and U+FFFF begin with 0xEF in UTF-8, so that lead byte alone sends a text to xmlSafe.
  // Other characters from U+F000 up take the slower path too, but come out unchanged.
  return isUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
           const auto b = static_cast<unsigned char>(c);
           return (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0xEF;
         });
}

// Reuses appendXmlEscaped for its replacement of characters, then undoes its escapes, so that
// reader and writer agree on which characters XML may hold.
std::string xmlSafe(std::string_view text) {
  std::string safe;
  if (isUtf8(text)) {
    appendXmlEscaped(safe, text);
  } else {
    appendXmlEscaped(safe, automation::toUtf8(automation::fromUtf8(text)));
  }
  // appendXmlEscaped escaped for markup; only the characters were wanted.
  std::string plain;
  // A single pass from left to right restores the input's own ampersands correctly: a literal
  // "&lt;" was escaped to "&amp;lt;" and comes back as "&lt;", not as "<". Each escape that
  // appendXmlEscaped writes for text outside attributes needs its branch here.
  for (std::size_t j = 0; j < safe.size();) {
    if (safe.compare(j, 5, "&amp;") == 0) { plain += '&'; j += 5; }
    else if (safe.compare(j, 4, "&lt;") == 0) { plain += '<'; j += 4; }
    else if (safe.compare(j, 4, "&gt;") == 0) { plain += '>'; j += 4; }
    else if (safe.compare(j, 5, "&#xD;") == 0) { plain += '\r'; j += 5; }
    else plain += safe[j++];
  }
  return plain;
}

// Whether markup as the file has it may be written back as it stands: characters XML allows,
// no processing instruction, and only references to the predefined entities or to allowed
// characters (a lenient parse lets others through).
bool holdsOnlyXml(std::string_view markup) {
  if (!isXmlSafe(markup)) return false;
  for (std::size_t at = markup.find_first_of("&<"); at != std::string_view::npos;
       at = markup.find_first_of("&<", at + 1)) {
    // CDATA sections and comments hold "&" as text.
    const std::string_view from = markup.substr(at);
    const std::string_view closing = from.starts_with("<![CDATA[") ? "]]>" : from.starts_with("<!--") ? "-->" : "";
    if (!closing.empty()) {
      at = markup.find(closing, at);
      if (at == std::string_view::npos) return false;
      continue;
    }
    // A processing instruction has no place in a unit: a lenient parse lets one through (even a
    // declaration), which a strict reader of the file written refuses.
    if (markup[at] == '<') {
      if (from.starts_with("<?")) return false;
      continue;
    }
    const std::string_view rest = markup.substr(at + 1);
    const std::size_t end = rest.find(';');
    if (end == std::string_view::npos) return false;
    const std::string_view name = rest.substr(0, end);
    if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") continue;
    if (name.size() < 2 || name[0] != '#') return false;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t code = 0;
    for (const char c : digits) {
      const int value = c >= '0' && c <= '9' ? c - '0'
                        : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (value < 0) return false;
      code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
    }
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (!allowed) return false;
  }
  return true;
}

// An attribute's value, XML-safe.
std::string valueOf(const pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  return isXmlSafe(value) ? std::string(value) : xmlSafe(value);
}

// Reads units from the parsed document; one per thread, each with its own share of units.
class Walker {
 public:
  // Only a view of the bytes is kept: the buffer must outlive the walker, and must be the one the
  // document was parsed from, because node offsets are used as positions in it.
  Walker(std::string_view bytes, std::string sourceLanguage)
      : bytes_(bytes), sourceLanguage_(std::move(sourceLanguage)) {}

  // Reads the <tu> elements [from, to) in their order; the first fault ends the reading.
  void readUnits(const std::vector<pugi::xml_node>& units, std::size_t from, std::size_t to) {
    try {
      units_.reserve(to - from);
      for (std::size_t u = from; u < to; ++u) readUnit(units[u], static_cast<std::uint32_t>(u));
    } catch (...) {
      error_ = std::current_exception();
    }
  }
  [[nodiscard]] std::vector<ReadUnit>& units() { return units_; }
  [[nodiscard]] const std::exception_ptr& error() const { return error_; }

  MemoryHeader readHeader(const pugi::xml_node header) const {
    MemoryHeader h;
    const pugi::xml_attribute srclang = header.attribute("srclang");
    // The source language is required because readUnit picks each unit's source <tuv> by it; an
    // empty value counts as missing.
    if (!srclang || srclang.value()[0] == '\0') fail(header, "<header> has no srclang");
    h.sourceLanguage = valueOf(srclang);
    // An absent attribute leaves the field as MemoryHeader initialises it.
    auto take = [&](const char* name, std::string& field) {
      if (const pugi::xml_attribute a = header.attribute(name)) field = valueOf(a);
    };
    take("adminlang", h.adminLanguage);
    take("o-tmf", h.originalFormat);
    take("datatype", h.dataType);
    take("segtype", h.segmentType);
    take("creationdate", h.creationDate);
    take("creationid", h.creationId);
    take("changedate", h.changeDate);
    take("changeid", h.changeId);
    // The header's child elements are kept as the file writes them, one after the other in file
    // order.
    for (const pugi::xml_node child : header.children())
      if (child.type() == pugi::node_element) h.extras += markupOf(child, false);
    return h;
  }

  [[noreturn]] void fail(std::size_t offset, const std::string& message) const {
    // Lines count from 1, by the line feeds before the offset. The clamp keeps the count inside
    // the buffer whatever offset comes in.
    const std::size_t end = std::min(offset, bytes_.size());
    const auto line = 1 + static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    throw FormatError(line, message);
  }
  [[noreturn]] void fail(const pugi::xml_node node, const std::string& message) const {
    fail(static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0)), message);
  }

 private:
 private:

  // An element as the file writes it, or only what stands between its tags.
  std::string markupOf(const pugi::xml_node node, bool inner) const {
    const std::ptrdiff_t at = node.offset_debug();
    if (at < 1 || static_cast<std::size_t>(at) > bytes_.size()) return {};
    const std::size_t start = static_cast<std::size_t>(at) - 1;  // the "<"
    const std::size_t contentStart = pastTagEnd(bytes_, start);
    if (bytes_[contentStart - 2] == '/')
      return inner ? std::string() : std::string(bytes_.substr(start, contentStart - start));
    const std::size_t end = closingTagOf(node.name(), contentStart);
    if (inner) return std::string(bytes_.substr(contentStart, end - contentStart));
    return std::string(bytes_.substr(start, pastTagEnd(bytes_, end) - start));
  }

  // Where the element's closing tag begins: the first "</name" after `from` at the element's
  // own depth, past comments, CDATA sections, processing instructions and attribute values.
  std::size_t closingTagOf(std::string_view name, std::size_t from) const {
    int depth = 0;
    std::size_t j = from;
    auto named = [&](std::size_t at) {
      const std::size_t after = at + name.size();
      return bytes_.compare(at, name.size(), name) == 0 && after < bytes_.size() &&
             std::string_view(" \t\r\n/>").find(bytes_[after]) != std::string_view::npos;
    };
    while ((j = bytes_.find('<', j)) != std::string_view::npos) {
      const std::string_view rest = bytes_.substr(j);
      auto skipTo = [&](std::string_view terminator) {
        const std::size_t e = bytes_.find(terminator, j);
        j = e == std::string_view::npos ? bytes_.size() : e + terminator.size();
      };
      if (rest.starts_with("<!--")) {
        skipTo("-->");
      } else if (rest.starts_with("<![CDATA[")) {
        skipTo("]]>");
      } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
        skipTo(">");
      } else if (rest.starts_with("</")) {
        if (named(j + 2) && depth-- == 0) return j;
        j = pastTagEnd(bytes_, j);
      } else {
        const std::size_t end = pastTagEnd(bytes_, j);
        if (named(j + 1) && bytes_[end - 2] != '/') ++depth;
        j = end;
      }
    }
    return bytes_.size();
  }

  // "xml:lang" wins when both attributes are there. An attribute with an empty value still counts
  // as a language; nullopt means that neither is present.
  static std::optional<std::string> languageOf(const pugi::xml_node tuv) {
    if (const pugi::xml_attribute a = tuv.attribute("xml:lang")) return valueOf(a);
    if (const pugi::xml_attribute a = tuv.attribute("lang")) return valueOf(a);
    return std::nullopt;
  }

  // Overwrites only the fields whose attribute is present. readUnit calls it for the <tu> first
  // and then for a translation's <tuv>, and that order lets the <tuv> take precedence field by
  // field.
  static void takeDates(const pugi::xml_node node, UnitRecord& record) {
    auto take = [&](const char* name, std::string& field) {
      if (const pugi::xml_attribute a = node.attribute(name)) field = valueOf(a);
    };
    take("creationdate", record.creationDate);
    take("creationid", record.creationId);
    take("changedate", record.changeDate);
    take("changeid", record.changeId);
  }

  void readUnit(const pugi::xml_node tu, std::uint32_t index) {
    UnitRecord common;
    common.fileUnit = index + 1;
    takeDates(tu, common);
    for (const pugi::xml_attribute a : tu.attributes()) {
      const std::string_view name = a.name();
      if (name == "creationdate" || name == "creationid" || name == "changedate" || name == "changeid")
        continue;
      common.attributes.emplace_back(a.name(), valueOf(a));
    }
    std::vector<pugi::xml_node> variants;
    for (const pugi::xml_node child : tu.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view name = child.name();
      if (name == "tuv") {
        variants.push_back(child);
      } else if (name == "prop" || name == "note") {
        common.extras += markupOf(child, false);
      } else {
        fail(child, "<" + std::string(name) + "> in <tu>, where only <tuv>, <prop> and <note> belong");
      }
    }
    if (variants.empty()) fail(tu, "<tu> has no <tuv>");
    std::size_t source = 0;
    int sourceRank = 3;
    for (std::size_t v = 0; v < variants.size(); ++v) {
      const std::optional<std::string> language = languageOf(variants[v]);
      if (!language) fail(variants[v], "<tuv> has no xml:lang");
      // Written back, an empty language would become the memory's: refused, not guessed.
      if (language->empty()) fail(variants[v], "<tuv> has an empty xml:lang");
      const std::optional<int> rank = languageRank(*language, sourceLanguage_);
      if (rank && *rank < sourceRank) {
        source = v;
        sourceRank = *rank;
      }
    }
    std::string sourceMarkup;
    const SegmentTexts sourceTexts = readSegment(variants[source], sourceMarkup);
    const automation::BStr sourceText = normalisedText(sourceTexts.shown);
    const automation::BStr foldedSource = foldedCase(sourceText);
    std::string original = markupOf(tu, false);
    if (!holdsOnlyXml(original)) original.clear();
    auto addUnit = [&](SegmentTexts translation, UnitRecord record) {
      if (!original.empty()) record.original = std::exchange(original, std::string());
      record.sourceLanguage = *languageOf(variants[source]);
      record.sourceMarkup = sourceMarkup;
      units_.push_back(ReadUnit{Unit{sourceTexts.unit, std::move(translation.unit), std::move(record)},
                                sourceText, foldedSource, foldedCase(normalisedText(translation.shown))});
    };
    if (variants.size() == 1) {
      addUnit(SegmentTexts{}, common);
      return;
    }
    for (std::size_t v = 0; v < variants.size(); ++v) {
      if (v == source) continue;
      UnitRecord record = common;
      takeDates(variants[v], record);
      record.targetLanguage = *languageOf(variants[v]);
      SegmentTexts translation = readSegment(variants[v], record.translationMarkup);
      addUnit(std::move(translation), std::move(record));
    }
  }

  // The texts of a <tuv>'s <seg>. Its markup is kept when writing the unit's text anew would
  // not give its elements back: codes of another tool, or attributes and elements beyond those
  // TmxSegment writes.
  SegmentTexts readSegment(const pugi::xml_node tuv, std::string& markup) {
    const pugi::xml_node seg = tuv.child("seg");
    if (!seg) fail(tuv, "<tuv> has no <seg>");
    pieces_.clear();
    joined_.clear();
    bool elements = false;
    bool ownElements = true;
    collect(seg, elements, ownElements, 0);
    SegmentTexts texts = textsOfSegment(pieces_);
    if (elements && !(texts.rtf && ownElements)) markup = markupOf(seg, true);
    else markup.clear();
    if (!holdsOnlyXml(markup)) markup.clear();  // written anew rather than kept as it stands
    return texts;
  }

  // Text that needs joining (text beside CDATA, an element's text with its <sub>) lives here
  // until the segment is read; std::deque keeps it in place as it grows.
  std::string_view joined(std::string text) {
    // A growing std::vector would move its strings, and views of short ones, whose characters lie
    // inside the string object, would dangle.
    joined_.push_back(std::move(text));
    return joined_.back();
  }

  // Text that is already fine is returned as a view into the parsed document, without a copy.
  std::string_view xmlText(std::string_view text) {
    return isXmlSafe(text) ? text : joined(xmlSafe(text));
  }

  void addText(std::string_view text) {
    text = xmlText(text);
    // Neighbouring texts are merged into one piece: "a" followed by a CDATA section with "b"
    // becomes "ab". Text inside <hi> joins its surroundings the same way, as <hi> adds no piece of
    // its own.
    if (!pieces_.empty() && !pieces_.back().code)
      pieces_.back().content = joined(std::string(pieces_.back().content) + std::string(text));
    else
      pieces_.push_back(SegmentPiece{false, text});
  }

  // True as well for an element without attributes. A null name allows none at all.
  static bool hasOnlyAttribute(const pugi::xml_node element, const char* name) {
    for (const pugi::xml_attribute a : element.attributes())
      if (name == nullptr || std::strcmp(a.name(), name) != 0) return false;
    return true;
  }

  void collect(const pugi::xml_node parent, bool& elements, bool& ownElements, int depth) {
    if (depth > kDeepest) fail(parent, "inline elements nested deeper than " + std::to_string(kDeepest));
    for (const pugi::xml_node child : parent.children()) {
      const pugi::xml_node_type type = child.type();
      if (type == pugi::node_pcdata || type == pugi::node_cdata) {
        addText(child.value());
        continue;
      }
      if (type != pugi::node_element) continue;
      elements = true;
      const std::string_view name = child.name();
      if (name == "hi") {
        ownElements = false;
        collect(child, elements, ownElements, depth + 1);
      } else if (name == "bpt" || name == "ept" || name == "ph" || name == "it" || name == "ut") {
        if (!hasOnlyAttribute(child, name == "it" ? "pos" : name == "ph" || name == "ut" ? nullptr : "i"))
          ownElements = false;
        const pugi::xml_node only = child.first_child();
        if (!only) {
          pieces_.push_back(SegmentPiece{true, {}, name});
        } else if (only.type() == pugi::node_pcdata && !only.next_sibling()) {
          pieces_.push_back(SegmentPiece{true, xmlText(only.value()), name});
        } else {
          std::string content;
          codeText(child, content, depth + 1);
          ownElements = false;
          pieces_.push_back(SegmentPiece{true, xmlText(joined(std::move(content))), name});
        }
      } else {
        fail(child, "<" + std::string(name) + "> in a segment, where only text, <bpt>, <ept>, <it>, <ph>, <hi> and <ut> belong");
      }
    }
  }

  // An inline element's content: its text and that of its <sub> elements.
  void codeText(const pugi::xml_node element, std::string& out, int depth) {
    // The depth continues from collect, so <hi> and <sub> nesting count against the same limit.
    if (depth > kDeepest) fail(element, "inline elements nested deeper than " + std::to_string(kDeepest));
    for (const pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        out += child.value();
      } else if (child.type() == pugi::node_element) {
        if (std::strcmp(child.name(), "sub") != 0)
          fail(child, "<" + std::string(child.name()) + "> in an inline element, where only <sub> belongs");
        // Text directly in a <sub> is appended in place; an element inside it goes through this
        // function again, one level deeper.
        for (const pugi::xml_node inner : child.children()) {
          if (inner.type() == pugi::node_pcdata || inner.type() == pugi::node_cdata) out += inner.value();
          else if (inner.type() == pugi::node_element) codeText(inner, out, depth + 1);
        }
      }
    }
  }

  // Segments nest <hi> and <sub> a few levels at most; the walk is recursive.
  static constexpr int kDeepest = 64;

  std::string_view bytes_;
  std::string sourceLanguage_;
  std::vector<ReadUnit> units_;
  std::exception_ptr error_;
  // Views into the parsed document or into joined_, valid until the next readSegment.
  std::vector<SegmentPiece> pieces_;
  std::deque<std::string> joined_;
};


// The bytes as UTF-8: offsets into them give lines and markup.
std::string_view utf8Of(std::string_view bytes, std::string& converted) {
  // Without a UTF-16 byte order mark the input is returned as it is and `converted` stays empty.
  const bool little = bytes.substr(0, 2) == "\xFF\xFE";
  if (!little && bytes.substr(0, 2) != "\xFE\xFF") return bytes;
  automation::BStr text;
  // Starts after the mark and joins two bytes to a code unit: after FF FE, the bytes 41 00 give
  // 0x0041, "A". A single byte left at the end is not read.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b));
  }
  // The returned view points into the caller's string, which must therefore live as long as the
  // view is used.
  converted = automation::toUtf8(text);
  return converted;
}

}  // namespace

MemoryContent readTmx(std::string_view input, std::string_view sourceLanguage) {
  std::string converted;
  const std::string_view bytes = utf8Of(input, converted);
  Walker walker(bytes, {});
  pugi::xml_document document;
  // Whitespace text is kept: between two inline elements it is part of the segment.
  const pugi::xml_parse_result parsed = document.load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (!parsed) walker.fail(static_cast<std::size_t>(parsed.offset), parsed.description());
  const pugi::xml_node tmx = document.document_element();
  if (std::strcmp(tmx.name(), "tmx") != 0)
    walker.fail(tmx, "the document is <" + std::string(tmx.name()) + ">, not <tmx>");
  const pugi::xml_node header = tmx.child("header");
  if (!header) walker.fail(tmx, "<tmx> has no <header>");
  MemoryContent content;
  content.header = walker.readHeader(header);
  const pugi::xml_node body = tmx.child("body");
  if (!body) walker.fail(tmx, "<tmx> has no <body>");
  std::vector<pugi::xml_node> units;
  for (const pugi::xml_node tu : body.children()) {
    if (tu.type() != pugi::node_element) continue;
    if (std::strcmp(tu.name(), "tu") != 0)
      walker.fail(tu, "<" + std::string(tu.name()) + "> in <body>, where only <tu> belongs");
    units.push_back(tu);
  }

  // Large memories are read by several threads, each taking a run of units.
  const std::size_t chunks = chunkCount(units.size());
  std::vector<Walker> walkers(
      chunks, Walker(bytes, std::string(sourceLanguage.empty() ? std::string_view(content.header.sourceLanguage) : sourceLanguage)));
  forEachChunk(units.size(), chunks, [&](std::size_t chunk, std::size_t from, std::size_t to) {
    walkers[chunk].readUnits(units, from, to);
  });
  // The first fault in the file's order is the one reported.
  for (const Walker& w : walkers)
    if (w.error()) std::rethrow_exception(w.error());
  content.units.reserve(units.size());
  for (Walker& w : walkers) {
    std::move(w.units().begin(), w.units().end(), std::back_inserter(content.units));
  }
  return content;
}

}  // namespace zeltapj::peers::lexaro
