// TmxProperty: what must hold for any bytes read as a TMX memory: a broken file is a
// FormatError and nothing else; a file that reads is written back into one that reads to the
// same units, languages, dates and matching texts (their characters; where blanks fall may
// differ when hostile RTF holds raw line breaks beside a "\\par" that is text).
#pragma once

#include "lexaro/TmxReader.h"
#include "lexaro/TmxWriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {

[[nodiscard]] inline automation::BStr unblanked(automation::BStr text) {
  std::erase(text, u' ');
  return text;
}

// An empty string when the property holds, else what broke.
[[nodiscard]] inline std::string tmxFault(std::string_view bytes) {
  MemoryContent first;
  try {
    first = readTmx(bytes);
  } catch (const FormatError&) {
    return {};
  }
  std::vector<Unit> units;
  for (const ReadUnit& read : first.units) units.push_back(read.unit);
  const std::string written = writeTmx(first.header, units);
  MemoryContent second;
  try {
    second = readTmx(written);
  } catch (const FormatError& e) {
    return std::string("the memory written does not read: ") + e.what();
  }
  if (second.header.sourceLanguage != first.header.sourceLanguage ||
      second.header.targetLanguage != first.header.targetLanguage)
    return "the header's languages changed";
  if (second.units.size() != first.units.size()) return "the number of units changed";
  for (std::size_t i = 0; i < first.units.size(); ++i) {
    const ReadUnit& a = first.units[i];
    const ReadUnit& b = second.units[i];
    const UnitRecord& r = a.unit.record;
    const UnitRecord& s = b.unit.record;
    if (r.sourceLanguage != s.sourceLanguage || r.targetLanguage != s.targetLanguage ||
        r.creationDate != s.creationDate || r.creationId != s.creationId ||
        r.changeDate != s.changeDate || r.changeId != s.changeId || r.attributes != s.attributes)
      return "unit " + std::to_string(i) + " lost its languages, dates or attributes";
    if (unblanked(a.sourceText) != unblanked(b.sourceText) ||
        unblanked(a.foldedTranslation) != unblanked(b.foldedTranslation))
      return "unit " + std::to_string(i) + " matches on another text";
  }
  return {};
}

}  // namespace zeltapj::peers::lexaro
