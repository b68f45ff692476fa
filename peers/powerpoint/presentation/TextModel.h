// TextModel: a text body as a slide holds it — paragraphs of runs (text, line breaks, fields),
// each run with the fourteen character attributes, and what the file had around them.
#pragma once

#include "automation/BStr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zeltapj::peers::powerpoint::presentation {

struct Typeface {
  automation::BStr name;
  std::int16_t charset = 1;  // GDI's DEFAULT_CHARSET unless the file names one

  friend bool operator==(const Typeface&, const Typeface&) = default;
};

// An attribute left empty is not set on the run: the run shows what its paragraph, shape,
// layout or master gives, and writing it back leaves the file's inheritance alone.
struct RunFormat {
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<bool> emboss;
  std::optional<bool> shadow;
  std::optional<std::int32_t> attribute4;  // kept for the add-in, never interpreted
  std::optional<std::int32_t> attribute3;  // kept for the add-in, never interpreted
  std::optional<float> offset;             // baseline offset in percent: + superscript, - subscript
  std::optional<std::int32_t> colour;      // 0x00BBGGRR
  std::optional<Typeface> asianFont;
  std::optional<Typeface> westernFont;
  std::optional<float> size;  // points

  friend bool operator==(const RunFormat&, const RunFormat&) = default;
};

enum class RunKind : std::uint8_t { Text, LineBreak, Field };

struct TextRun {
  RunKind kind = RunKind::Text;
  automation::BStr text;  // a line break's is the vertical tab (11)
  RunFormat format;
  // The run's element as the file had it (a:r, a:br, a:fld), so that what the model does not
  // hold (language, spacing, hyperlinks, a field's type) survives a rewrite; empty for new runs.
  std::string sourceXml;
  // The language the run's text is in (a BCP 47 tag such as "fr-FR"), as a translation sets
  // it; empty: the run keeps the language its source XML names.
  std::string language;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct Paragraph {
  std::vector<TextRun> runs;
  std::string propertiesXml;     // a:pPr as read, empty when none
  std::string endPropertiesXml;  // a:endParaRPr as read, empty when none
  // Right-to-left reading order, as a translation into Arabic or Hebrew sets it; unset: as the
  // properties read say (or inherit).
  std::optional<bool> rightToLeft;

  [[nodiscard]] automation::BStr text() const;
  friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

inline constexpr char16_t kLineBreak = u'\v';
inline constexpr char16_t kParagraphBreak = u'\r';

// The text as PowerPoint's TextRange.Text gives it: paragraphs joined by a carriage return,
// line breaks as vertical tabs.
[[nodiscard]] automation::BStr textOf(const std::vector<Paragraph>& paragraphs);

// Paragraphs for `text` written over `model`: each paragraph keeps the properties of the one it
// replaces (the last one's past the end), and every run takes the format and properties of the
// model's first run, as PowerPoint gives new text the format of the start of the range.
[[nodiscard]] std::vector<Paragraph> paragraphsForText(automation::BStrView text, const std::vector<Paragraph>& model);

}  // namespace zeltapj::peers::powerpoint::presentation
