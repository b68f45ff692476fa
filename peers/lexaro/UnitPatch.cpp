// UnitPatch: the <tu> parsed for the places of its <tuv>s and <seg>s, then spliced.
#include "lexaro/UnitPatch.h"

#include "lexaro/TmxSegment.h"

#include "common/MarkupScan.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {
namespace {

// Where "</seg" begins after `from`, past comments and CDATA sections (segments do not nest).
std::size_t segClose(std::string_view text, std::size_t from) {
  for (std::size_t j = text.find('<', from); j != std::string_view::npos; j = text.find('<', j + 1)) {
    const std::string_view rest = text.substr(j);
    // An unclosed comment or CDATA section makes find return npos; the cap at the last character
    // then lets the next search run off the end, so the result is npos.
    if (rest.starts_with("<!--")) j = std::min(text.find("-->", j), text.size() - 1);
    else if (rest.starts_with("<![CDATA[")) j = std::min(text.find("]]>", j), text.size() - 1);
    else if (rest.starts_with("</seg")) return j;
  }
  return std::string_view::npos;
}

// The value is compared as written, so letter case counts; a tuv with neither attribute gives an
// empty string.
std::string languageOf(const pugi::xml_node tuv) {
  if (const pugi::xml_attribute a = tuv.attribute("xml:lang")) return a.value();
  return tuv.attribute("lang").value();
}

// Replaces the bytes from `from` up to but not including `to`; both are offsets into the original
// text.
struct Splice {
  std::size_t from, to;
  std::string with;
};

}  // namespace

// Parsing serves only to find offsets: replacements are collected against the untouched original
// and applied together at the end, so an early return never yields a half-patched unit.
std::optional<std::string> patchedUnit(std::span<const Unit> units) {
  if (units.empty()) return std::nullopt;
  const std::string& original = units.front().record.original;
  pugi::xml_document document;
  // Naming UTF-8 keeps pugixml from converting the buffer, so its offsets are byte offsets into
  // `original`.
  if (!document.load_buffer(original.data(), original.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                            pugi::encoding_utf8))
    return std::nullopt;
  const pugi::xml_node tu = document.document_element();
  std::vector<pugi::xml_node> translations;
  bool sourceSeen = false;
  for (const pugi::xml_node tuv : tu.children("tuv")) {
    // The reader took the first <tuv> of the source's language as written for the source.
    if (!sourceSeen && languageOf(tuv) == units.front().record.sourceLanguage) {
      sourceSeen = true;
    } else {
      translations.push_back(tuv);
    }
  }
  // Units and translations are paired by position below, so their counts must agree.
  if (!sourceSeen || translations.size() != units.size()) return std::nullopt;

  WrittenCodes sourceCodes;
  const Unit& first = units.front();
  // Called only to fill sourceCodes; the markup it returns is not needed.
  if (first.record.sourceMarkup.empty()) (void)segmentMarkup(first.sourceRtf, nullptr, &sourceCodes);
  else sourceCodes = writtenCodesOf(first.record.sourceMarkup);

  std::vector<Splice> splices;
  for (std::size_t k = 0; k < units.size(); ++k) {
    const Unit& unit = units[k];
    if (!unit.record.changed) continue;
    const pugi::xml_node tuv = translations[k];
    // offset_debug gives the place of an element's name, one past its '<': in "<tu><tuv>" the tuv
    // reports 5 and starts at 4.
    const std::size_t tuvStart = static_cast<std::size_t>(tuv.offset_debug()) - 1;
    std::string tag = "<tuv";
    bool dated = false, signedBy = false;
    auto add = [&](std::string_view name, std::string_view value) {
      tag += ' ';
      tag += name;
      tag += "=\"";
      appendXmlEscaped(tag, value, true);
      tag += '"';
    };
    // The start tag is rebuilt with its attributes in their order. The parser has already decoded
    // the values, so each is escaped again.
    for (const pugi::xml_attribute a : tuv.attributes()) {
      const std::string_view name = a.name();
      if (name == "changedate") {
        dated = true;
        add(name, unit.record.changeDate);
      } else if (name == "changeid") {
        signedBy = true;
        add(name, unit.record.changeId);
      } else {
        add(name, a.value());
      }
    }
    if (!dated && !unit.record.changeDate.empty()) add("changedate", unit.record.changeDate);
    if (!signedBy && !unit.record.changeId.empty()) add("changeid", unit.record.changeId);
    const std::size_t tuvTagEnd = pastTagEnd(original, tuvStart);
    if (original[tuvTagEnd - 2] == '/') return std::nullopt;  // a <tuv/> the reader refuses
    tag += '>';
    splices.push_back(Splice{tuvStart, tuvTagEnd, std::move(tag)});

    const pugi::xml_node seg = tuv.child("seg");
    if (!seg) return std::nullopt;
    const std::size_t segStart = static_cast<std::size_t>(seg.offset_debug()) - 1;
    const std::size_t segTagEnd = pastTagEnd(original, segStart);
    std::size_t segEnd = segTagEnd;
    // A self-closing <seg/> is replaced by its tag's range alone; otherwise the range runs through
    // the closing tag.
    if (original[segTagEnd - 2] != '/') {
      const std::size_t close = segClose(original, segTagEnd);
      if (close == std::string_view::npos) return std::nullopt;
      segEnd = pastTagEnd(original, close);
    }
    std::string markup = "<seg>";
    markup += unit.record.translationMarkup.empty() ? segmentMarkup(unit.translationRtf, &sourceCodes)
                                                    : unit.record.translationMarkup;
    markup += "</seg>";
    splices.push_back(Splice{segStart, segEnd, std::move(markup)});
  }
  std::string out = original;
  // Working from the back keeps the remaining offsets valid: with splices at 10 and 40, replacing
  // 40 first may change the length without moving what stands at 10.
  std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.from > b.from; });
  for (const Splice& s : splices) out.replace(s.from, s.to - s.from, s.with);
  return out;
}

}  // namespace zeltapj::peers::lexaro
