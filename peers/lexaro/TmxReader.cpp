// TmxReader: the document parsed whole by pugixml, then walked header, units, segments.
#include "lexaro/TmxReader.h"

#include "lexaro/TmxSegment.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <utility>

namespace zeltapj::peers::lexaro {
namespace {

bool sameLanguage(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x | 0x20) == (y | 0x20);
         });
}

class Walker {
 public:
  explicit Walker(std::string_view bytes) : bytes_(bytes) {}

  MemoryContent read() {
    // Whitespace text is kept: between two inline elements it is part of the segment.
    const pugi::xml_parse_result parsed = document_.load_buffer(
        bytes_.data(), bytes_.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) fail(static_cast<std::size_t>(parsed.offset), parsed.description());
    const pugi::xml_node tmx = document_.document_element();
    if (std::strcmp(tmx.name(), "tmx") != 0)
      fail(tmx, "the document is <" + std::string(tmx.name()) + ">, not <tmx>");
    const pugi::xml_node header = tmx.child("header");
    if (!header) fail(tmx, "<tmx> has no <header>");
    readHeader(header);
    const pugi::xml_node body = tmx.child("body");
    if (!body) fail(tmx, "<tmx> has no <body>");
    for (const pugi::xml_node tu : body.children()) {
      if (tu.type() != pugi::node_element) continue;
      if (std::strcmp(tu.name(), "tu") != 0)
        fail(tu, "<" + std::string(tu.name()) + "> in <body>, where only <tu> belongs");
      readUnit(tu);
    }
    if (!targetSeen_) content_.header.targetLanguage = defaultTarget_;
    return std::move(content_);
  }

 private:
  [[noreturn]] void fail(std::size_t offset, const std::string& message) const {
    const std::size_t end = std::min(offset, bytes_.size());
    const auto line = 1 + static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    throw FormatError(line, message);
  }
  [[noreturn]] void fail(const pugi::xml_node node, const std::string& message) const {
    fail(static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0)), message);
  }

  static std::string markupOf(const pugi::xml_node node, bool children) {
    std::ostringstream out;
    if (children) {
      for (const pugi::xml_node child : node.children())
        child.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    } else {
      node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    }
    return std::move(out).str();
  }

  void readHeader(const pugi::xml_node header) {
    MemoryHeader& h = content_.header;
    const pugi::xml_attribute srclang = header.attribute("srclang");
    if (!srclang || srclang.value()[0] == '\0') fail(header, "<header> has no srclang");
    h.sourceLanguage = srclang.value();
    defaultTarget_ = h.targetLanguage;
    auto take = [&](const char* name, std::string& field) {
      if (const pugi::xml_attribute a = header.attribute(name)) field = a.value();
    };
    take("adminlang", h.adminLanguage);
    take("o-tmf", h.originalFormat);
    take("datatype", h.dataType);
    take("segtype", h.segmentType);
    take("creationdate", h.creationDate);
    take("creationid", h.creationId);
    take("changedate", h.changeDate);
    take("changeid", h.changeId);
    for (const pugi::xml_node child : header.children())
      if (child.type() == pugi::node_element) h.extras += markupOf(child, false);
  }

  static const char* languageOf(const pugi::xml_node tuv) {
    if (const pugi::xml_attribute a = tuv.attribute("xml:lang")) return a.value();
    if (const pugi::xml_attribute a = tuv.attribute("lang")) return a.value();
    return nullptr;
  }

  static void takeDates(const pugi::xml_node node, UnitRecord& record) {
    auto take = [&](const char* name, std::string& field) {
      if (const pugi::xml_attribute a = node.attribute(name)) field = a.value();
    };
    take("creationdate", record.creationDate);
    take("creationid", record.creationId);
    take("changedate", record.changeDate);
    take("changeid", record.changeId);
  }

  void readUnit(const pugi::xml_node tu) {
    UnitRecord common;
    takeDates(tu, common);
    for (const pugi::xml_attribute a : tu.attributes()) {
      const std::string_view name = a.name();
      if (name == "creationdate" || name == "creationid" || name == "changedate" || name == "changeid")
        continue;
      common.attributes.emplace_back(a.name(), a.value());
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
    std::size_t source = variants.size();
    for (std::size_t v = 0; v < variants.size(); ++v) {
      if (languageOf(variants[v]) == nullptr) fail(variants[v], "<tuv> has no xml:lang");
      if (source == variants.size() && sameLanguage(languageOf(variants[v]), content_.header.sourceLanguage))
        source = v;
    }
    if (source == variants.size()) source = 0;
    std::string sourceMarkup;
    const automation::BStr sourceText = readSegment(variants[source], sourceMarkup);
    auto addUnit = [&](automation::BStr translation, UnitRecord record) {
      record.sourceLanguage = languageOf(variants[source]);
      record.sourceMarkup = sourceMarkup;
      content_.units.push_back(Unit{sourceText, std::move(translation), std::move(record)});
    };
    if (variants.size() == 1) {
      addUnit(automation::BStr(), common);
      return;
    }
    for (std::size_t v = 0; v < variants.size(); ++v) {
      if (v == source) continue;
      UnitRecord record = common;
      takeDates(variants[v], record);
      record.targetLanguage = languageOf(variants[v]);
      if (!targetSeen_) {
        content_.header.targetLanguage = record.targetLanguage;
        targetSeen_ = true;
      }
      automation::BStr translation = readSegment(variants[v], record.translationMarkup);
      addUnit(std::move(translation), std::move(record));
    }
  }

  // The unit text of a <tuv>'s <seg>; its markup when it holds inline elements.
  automation::BStr readSegment(const pugi::xml_node tuv, std::string& markup) {
    const pugi::xml_node seg = tuv.child("seg");
    if (!seg) fail(tuv, "<tuv> has no <seg>");
    pieces_.clear();
    bool elements = false;
    collect(seg, elements, 0);
    if (elements) markup = markupOf(seg, true);
    else markup.clear();
    return unitTextOfSegment(pieces_);
  }

  void collect(const pugi::xml_node parent, bool& elements, int depth) {
    if (depth > kDeepest) fail(parent, "inline elements nested deeper than " + std::to_string(kDeepest));
    for (const pugi::xml_node child : parent.children()) {
      const pugi::xml_node_type type = child.type();
      if (type == pugi::node_pcdata || type == pugi::node_cdata) {
        if (!pieces_.empty() && !pieces_.back().code) pieces_.back().content += child.value();
        else pieces_.push_back(SegmentPiece{false, child.value()});
        continue;
      }
      if (type != pugi::node_element) continue;
      elements = true;
      const std::string_view name = child.name();
      if (name == "hi") {
        collect(child, elements, depth + 1);
      } else if (name == "bpt" || name == "ept" || name == "ph" || name == "it" || name == "ut") {
        SegmentPiece code{true, {}};
        codeText(child, code.content, depth + 1);
        pieces_.push_back(std::move(code));
      } else {
        fail(child, "<" + std::string(name) + "> in a segment, where only text, <bpt>, <ept>, <it>, <ph>, <hi> and <ut> belong");
      }
    }
  }

  // An inline element's content: its text and that of its <sub> elements.
  void codeText(const pugi::xml_node element, std::string& out, int depth) {
    if (depth > kDeepest) fail(element, "inline elements nested deeper than " + std::to_string(kDeepest));
    for (const pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        out += child.value();
      } else if (child.type() == pugi::node_element) {
        if (std::strcmp(child.name(), "sub") != 0)
          fail(child, "<" + std::string(child.name()) + "> in an inline element, where only <sub> belongs");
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
  pugi::xml_document document_;
  MemoryContent content_;
  std::string defaultTarget_;
  bool targetSeen_ = false;
  std::vector<SegmentPiece> pieces_;
};

}  // namespace

MemoryContent readTmx(std::string_view bytes) { return Walker(bytes).read(); }

}  // namespace zeltapj::peers::lexaro
