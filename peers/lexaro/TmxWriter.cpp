// TmxWriter: the document written as text, runs of units by threads, segments by TmxSegment.
#include "lexaro/TmxWriter.h"

#include "lexaro/Chunks.h"
#include "lexaro/TmxSegment.h"
#include "lexaro/UnitPatch.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {
namespace {

// Builds the whole document in one string: XML declaration and header first, then the units, then
// the closing tags. The body is cut into runs of units, and each run is written into a string of
// its own, so the threads share only the header and units, which they read. Joining the strings by
// chunk number puts the runs back in order. Attribute values are escaped here, while stored markup
// and extras are XML already and go out as they stand.
void attribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendXmlEscaped(out, value, true);
  out += '"';
}

void optionalAttribute(std::string& out, std::string_view name, std::string_view value) {
  // An empty value means the field was not given, so the attribute is left out instead of written
  // as "".
  if (!value.empty()) attribute(out, name, value);
}

// A <tuv> with the unit's text, or its markup as read. `source` ties a translation's codes to
// the source's; `written` receives the codes this one was written with.
void variant(std::string& out, std::string_view language, std::string_view markup, const automation::BStr& text,
             const WrittenCodes* source, WrittenCodes* written) {
  out += "      <tuv";
  attribute(out, "xml:lang", language);
  out += "><seg>";
  if (markup.empty()) {
    out += segmentMarkup(text, source, written);
  } else {
    out += markup;
    if (written) *written = writtenCodesOf(markup);
  }
  out += "</seg></tuv>\n";
}

// Per unit read from a file, its <tu> as it goes out whole: as the file had it while no unit read
// from that <tu> changed, else with only the changed translations new (UnitPatch), so that the
// other languages stay in it. The first unit of the <tu> holds the text, the others an empty one;
// nothing for a unit written on its own (one made here, or a <tu> whose markup was not kept).
std::vector<std::optional<std::string>> wholeUnits(const std::vector<Unit>& units) {
  std::vector<std::optional<std::string>> whole(units.size());
  for (std::size_t from = 0; from < units.size();) {
    const std::uint32_t fileUnit = units[from].record.fileUnit;
    std::size_t to = from + 1;
    while (fileUnit != 0 && to < units.size() && units[to].record.fileUnit == fileUnit) ++to;
    if (fileUnit != 0 && !units[from].record.original.empty()) {
      bool changed = false;
      for (std::size_t u = from; u < to; ++u) changed = changed || units[u].record.changed;
      std::optional<std::string> tu =
          changed ? patchedUnit(std::span<const Unit>(units.data() + from, to - from)) : units[from].record.original;
      if (tu) {
        whole[from] = std::move(tu);
        for (std::size_t u = from + 1; u < to; ++u) whole[u] = std::string();
      }
    }
    from = to;
  }
  return whole;
}

void writeUnit(std::string& out, const MemoryHeader& header, const Unit& unit, const std::optional<std::string>& whole) {
  if (whole) {
    // The rest of its <tu> went out with the first.
    if (whole->empty()) return;
    out += "    ";
    out += *whole;
    out += '\n';
    return;
  }
  const UnitRecord& r = unit.record;
  out += "    <tu";
  optionalAttribute(out, "creationdate", r.creationDate);
  optionalAttribute(out, "creationid", r.creationId);
  optionalAttribute(out, "changedate", r.changeDate);
  optionalAttribute(out, "changeid", r.changeId);
  for (const auto& [name, value] : r.attributes) attribute(out, name, value);
  out += ">\n";
  if (!r.extras.empty()) {
    out += "      ";
    out += r.extras;
    out += '\n';
  }
  const std::string& pairSource =
      header.pairSourceLanguage.empty() ? header.sourceLanguage : header.pairSourceLanguage;
  WrittenCodes sourceCodes;
  variant(out, r.sourceLanguage.empty() ? pairSource : r.sourceLanguage, r.sourceMarkup,
          unit.sourceRtf, nullptr, &sourceCodes);
  if (!unit.translationRtf.empty() || !r.targetLanguage.empty())
    variant(out, r.targetLanguage.empty() ? header.targetLanguage : r.targetLanguage,
            r.translationMarkup, unit.translationRtf, &sourceCodes, nullptr);
  out += "    </tu>\n";
}

}  // namespace

std::string writeTmx(const MemoryHeader& header, const std::vector<Unit>& units) {
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">\n  <header";
  // The program that writes the file names itself; the memory's own format stays in o-tmf.
  attribute(out, "creationtool", "ZeltaPj");
  attribute(out, "creationtoolversion", ZELTAPJ_VERSION);
  attribute(out, "segtype", header.segmentType);
  attribute(out, "o-tmf", header.originalFormat);
  attribute(out, "adminlang", header.adminLanguage);
  attribute(out, "srclang", header.sourceLanguage);
  attribute(out, "datatype", header.dataType);
  optionalAttribute(out, "creationdate", header.creationDate);
  optionalAttribute(out, "creationid", header.creationId);
  optionalAttribute(out, "changedate", header.changeDate);
  optionalAttribute(out, "changeid", header.changeId);
  if (header.extras.empty()) {
    out += "/>\n";
  } else {
    out += '>';
    out += header.extras;
    out += "</header>\n";
  }
  out += "  <body>\n";
  // Large memories are written by several threads, each writing a run of units.
  const std::size_t chunks = chunkCount(units.size());
  const std::vector<std::optional<std::string>> whole = wholeUnits(units);
  std::vector<std::string> parts(chunks);
  forEachChunk(units.size(), chunks, [&](std::size_t chunk, std::size_t from, std::size_t to) {
    parts[chunk].reserve((to - from) * 512);
    for (std::size_t u = from; u < to; ++u) writeUnit(parts[chunk], header, units[u], whole[u]);
  });
  std::size_t size = out.size() + 32;
  for (const std::string& part : parts) size += part.size();
  out.reserve(size);
  for (const std::string& part : parts) out += part;
  out += "  </body>\n</tmx>\n";
  return out;
}

}  // namespace zeltapj::peers::lexaro
