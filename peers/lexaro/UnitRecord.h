// UnitRecord: what a memory file tells about a unit and the memory beyond its two texts —
// languages, dates and users, and the file's own markup kept so that saving loses nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zeltapj::peers::lexaro {

// Texts are UTF-8, as the memory file holds them. Dates are the file's own strings
// (YYYYMMDDThhmmssZ); an empty field was not given.
struct UnitRecord {
  std::string sourceLanguage;  // empty: the memory's source language
  std::string targetLanguage;  // empty: the memory's target language
  std::string creationDate;
  std::string creationId;
  std::string changeDate;
  std::string changeId;
  // The unit's other attributes (tuid, usagecount, ...) in their order, and its <prop> and
  // <note> elements as they were written.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string extras;
  // The inner markup of the source and translation segments as read, when they held inline
  // elements; empty when the segment is written anew from the unit's text. A translation that
  // changes drops its markup.
  std::string sourceMarkup;
  std::string translationMarkup;
  // The <tu> as the file wrote it, held by the first unit read from it (when it holds only what
  // XML allows) and written back as it stands while no unit of that <tu> changed. fileUnit
  // numbers the file's <tu> from 1 (0: a unit made here); changed is set when the unit's
  // translation is replaced.
  std::string original;
  std::uint32_t fileUnit = 0;
  bool changed = false;

  friend bool operator==(const UnitRecord&, const UnitRecord&) = default;
};

// The memory's own description.
struct MemoryHeader {
  std::string sourceLanguage = "en-US";  // srclang
  // The languages the memory is used in (LanguagePair), which new units are written in: the
  // target that of the pair (ja-JP while nothing else is known), the source sourceLanguage
  // unless pairSourceLanguage names another.
  std::string targetLanguage = "ja-JP";
  std::string pairSourceLanguage;
  std::string adminLanguage = "en-US";
  std::string originalFormat = "Lexaro";  // o-tmf
  std::string dataType = "rtf";
  std::string segmentType = "sentence";
  std::string creationDate;
  std::string creationId;
  std::string changeDate;
  std::string changeId;
  // The header's <prop>, <note> and <ude> elements as they were written.
  std::string extras;

  friend bool operator==(const MemoryHeader&, const MemoryHeader&) = default;
};

}  // namespace zeltapj::peers::lexaro
