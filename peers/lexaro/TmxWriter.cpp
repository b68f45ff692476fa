// TmxWriter: the document written as text, runs of units by threads, segments by TmxSegment.
#include "lexaro/TmxWriter.h"

#include "lexaro/Chunks.h"
#include "lexaro/TmxSegment.h"

#include <string_view>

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

void variant(std::string& out, std::string_view language, std::string_view markup,
             const automation::BStr& text) {
  out += "      <tuv";
  attribute(out, "xml:lang", language);
  out += "><seg>";
  // Markup kept from reading is copied unescaped, since escaping it again would turn its tags into
  // text. Without it the segment is made from the unit's text.
  out += markup.empty() ? segmentMarkup(text) : std::string(markup);
  out += "</seg></tuv>\n";
}

void writeUnit(std::string& out, const MemoryHeader& header, const Unit& unit) {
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
  variant(out, r.sourceLanguage.empty() ? header.sourceLanguage : r.sourceLanguage, r.sourceMarkup,
          unit.sourceRtf);
  // An empty translation still gets its <tuv> when the unit names a target language, so that
  // language is not lost on saving.
  if (!unit.translationRtf.empty() || !r.targetLanguage.empty())
    variant(out, r.targetLanguage.empty() ? header.targetLanguage : r.targetLanguage,
            r.translationMarkup, unit.translationRtf);
  out += "    </tu>\n";
}

}  // namespace

std::string writeTmx(const MemoryHeader& header, const std::vector<Unit>& units) {
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">\n  <header";
  // These seven are written even when their value is empty; the dates and users after them only
  // when given.
  attribute(out, "creationtool", "Lexaro");
  attribute(out, "creationtoolversion", "5");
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
  // Sized before the threads start, and each thread touches only parts[chunk], so no lock is
  // needed.
  std::vector<std::string> parts(chunks);
  forEachChunk(units.size(), chunks, [&](std::size_t chunk, std::size_t from, std::size_t to) {
    // 512 bytes a unit is only a starting size that spares regrowth: 1000 units reserve 512000
    // bytes, and longer ones still fit by growing.
    parts[chunk].reserve((to - from) * 512);
    for (std::size_t u = from; u < to; ++u) writeUnit(parts[chunk], header, units[u]);
  });
  // The 32 spare bytes cover the 17 of the closing tags, so the appends below never reallocate.
  std::size_t size = out.size() + 32;
  for (const std::string& part : parts) size += part.size();
  out.reserve(size);
  for (const std::string& part : parts) out += part;
  out += "  </body>\n</tmx>\n";
  return out;
}

}  // namespace zeltapj::peers::lexaro
