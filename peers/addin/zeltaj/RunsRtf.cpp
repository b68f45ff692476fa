// Runs to RTF and back through the rich-text document the boxes hold.
#include "addin/zeltaj/RunsRtf.h"

#include "addin/zeltaj/InlineObjects.h"

#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using automation::BStrView;
using powerpoint::presentation::RunFormat;
using powerpoint::presentation::RunKind;
using powerpoint::presentation::TextRun;
using powerpoint::presentation::Typeface;

namespace {

// Turns runs into RTF for the editor's box and the edited RTF back into runs. RTF brings back only
// looks, not a run's XML or which attributes were unset, so rtfToRuns takes these from the
// `models` runs: modelled looks for one with the same look and falls back on baseRun. boxFormat
// fills unset attributes with defaults, this size among them, and withChanges compares against the
// same defaults, so a default that was merely shown is not written back as set.
constexpr float kDefaultSize = 18;

// Both halves of a surrogate pair fall in the last range and count alike, so runsToRtf does not
// cut a pair between two stretches.
bool isAsianCharacter(char16_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0xD800 && c <= 0xDFFF);
}

// A run that sets one face shows it for both scripts; with neither set, the default FontSpec
// stands for "no font".
richtext::FontSpec fontSpec(const std::optional<Typeface>& face, const std::optional<Typeface>& fallback) {
  const std::optional<Typeface>& use = face ? face : fallback;
  if (!use) return {};
  return richtext::FontSpec{richtext::FontName(use->name), use->charset};
}

Typeface typeface(const richtext::FontSpec& spec) { return Typeface{spec.name.str(), spec.charset}; }

// `base` with every attribute set whose box value differs from `wanted`.
RunFormat withChanges(RunFormat base, const richtext::Format& wanted) {
  // An unset size shows as 18: a wanted 18 leaves it unset, a wanted 24 sets 24.
  const richtext::Format shown = boxFormat(base);
  if (shown.bold != wanted.bold) base.bold = wanted.bold;
  if (shown.italic != wanted.italic) base.italic = wanted.italic;
  if (shown.underline != wanted.underline) base.underline = wanted.underline;
  if (shown.emboss != wanted.emboss) base.emboss = wanted.emboss;
  if (shown.shadow != wanted.shadow) base.shadow = wanted.shadow;
  if (shown.attribute4 != wanted.attribute4) base.attribute4 = wanted.attribute4;
  if (shown.attribute3 != wanted.attribute3) base.attribute3 = wanted.attribute3;
  if (shown.offset != wanted.offset) base.offset = wanted.offset;
  if (shown.fontColour != wanted.fontColour) base.colour = wanted.fontColour;
  if (shown.asianFont != wanted.asianFont) base.asianFont = typeface(wanted.asianFont);
  if (shown.westernFont != wanted.westernFont) base.westernFont = typeface(wanted.westernFont);
  if (shown.size != wanted.size) base.size = wanted.size;
  return base;
}

// Tries in order: the link for this occurrence when several share the look, the first model of the
// same kind and look, then the base run with the changes applied. The caller sets the text.
TextRun modelled(const richtext::Format& format, RunKind kind, const Runs& models, std::size_t occurrence = 0) {
  TextRun run;
  run.kind = kind;
  // Links in one look are told apart by order: the n-th stretch in that look gets the n-th
  // link (the last one past their number), so that two links do not both lead to the first.
  std::vector<const TextRun*> links;
  for (const TextRun& model : models)
    if (kind == RunKind::Text && isHyperlink(model) && shownFormat(model) == format &&
        std::none_of(links.begin(), links.end(), [&](const TextRun* l) { return l->sourceXml == model.sourceXml; }))
      links.push_back(&model);
  // Link pieces with the same XML count once. With links A and B in one look, occurrences 0, 1 and
  // 2 give A, B and B; with fewer than two links the plain match below decides.
  if (links.size() > 1) {
    const TextRun& link = *links[std::min(occurrence, links.size() - 1)];
    run.format = link.format;
    run.sourceXml = link.sourceXml;
    return run;
  }
  for (const TextRun& model : models) {
    if (model.kind == kind && shownFormat(model) == format) {
      run.format = model.format;
      run.sourceXml = model.sourceXml;
      return run;
    }
  }
  // Another look: the sentence's own with what the translator changed, not its first run's,
  // whose bold word or link would spread over the whole target.
  if (const TextRun* base = baseRun(models)) {
    run.format = withChanges(base->format, format);
    // The base is a text run, so its element would not suit a line break or a field.
    if (kind == RunKind::Text) run.sourceXml = base->sourceXml;
  } else {
    run.format = withChanges(RunFormat{}, format);
  }
  return run;
}

}  // namespace

richtext::Format boxFormat(const RunFormat& f) {
  richtext::Format out;
  out.bold = f.bold.value_or(false);
  out.italic = f.italic.value_or(false);
  out.underline = f.underline.value_or(false);
  out.emboss = f.emboss.value_or(false);
  out.shadow = f.shadow.value_or(false);
  out.attribute4 = f.attribute4.value_or(0);
  out.attribute3 = f.attribute3.value_or(0);
  out.offset = f.offset.value_or(0);
  out.fontColour = f.colour.value_or(0);
  out.westernFont = fontSpec(f.westernFont, f.asianFont);
  out.asianFont = fontSpec(f.asianFont, f.westernFont);
  out.size = f.size.value_or(kDefaultSize);
  return out;
}

BStr runsToRtf(const Runs& runs, const platform::CodePages& codePages) {
  richtext::Document document;
  for (const TextRun& run : runs) {
    const richtext::Format format = shownFormat(run);
    if (run.kind == RunKind::Field) {
      // A field goes out as one mark however long its text is; one with no text gets no mark.
      if (!run.text.empty()) document.append(BStrView(&kFieldMark, 1), format, false);
      continue;
    }
    // Characters go in stretches of one script, each with its Asian-text flag.
    std::size_t start = 0;
    while (start < run.text.size()) {
      // "ABC" followed by two ideographs gives two appends in the same format, the first flagged
      // false, the second true.
      const bool asian = isAsianCharacter(run.text[start]);
      std::size_t end = start + 1;
      while (end < run.text.size() && isAsianCharacter(run.text[end]) == asian) ++end;
      document.append(BStrView(run.text).substr(start, end - start), format, asian);
      start = end;
    }
  }
  // runs.back() needs at least one run, hence the test.
  if (!runs.empty()) document.setEndMarkFormat(shownFormat(runs.back()));
  return richtext::rtf::write(document, codePages);
}

Runs rtfToRuns(BStrView rtf, const Runs& models, const platform::CodePages& codePages) {
  Runs runs;
  if (rtf.empty()) return runs;
  const richtext::Document document = richtext::rtf::read(rtf, codePages);
  std::optional<std::int32_t> current;
  std::vector<richtext::Format> stretches;  // the looks of the text runs so far
  for (std::size_t i = 0; i < document.length(); ++i) {
    const richtext::CharItem item = document.item(i);
    // Line ends and paragraph ends both become line breaks, since the result is the runs of a
    // single paragraph.
    const bool lineBreak = item.text == richtext::kLineBreakText || item.text == richtext::kParagraphText;
    if (lineBreak) {
      TextRun run = modelled(document.formats().at(item.formatIndex), RunKind::LineBreak, models);
      run.text = BStr(1, powerpoint::presentation::kLineBreak);
      runs.push_back(std::move(run));
      // Makes the next character open a new run even in the same format; otherwise its text would
      // be appended to the line break's run.
      current.reset();
      continue;
    }
    if (item.text == BStrView(&kFieldMark, 1)) {
      // Fields are set from the source's by withSourceFields.
      TextRun field = modelled(document.formats().at(item.formatIndex), RunKind::Field, models);
      field.text = item.text;
      runs.push_back(std::move(field));
      // As after a line break, so that following words do not join the field's run.
      current.reset();
      continue;
    }
    // An empty `current` differs from each index, so the first character and the one after a break
    // or field open a run, and runs.back() below is a text run.
    if (current != item.formatIndex) {
      const richtext::Format& format = document.formats().at(item.formatIndex);
      // Counts the earlier text stretches in this look, which is the occurrence modelled needs:
      // for link look, plain, link look, the two link stretches get 0 and 1.
      const auto seen = std::count_if(stretches.begin(), stretches.end(), [&](const richtext::Format& f) { return f == format; });
      runs.push_back(modelled(format, RunKind::Text, models, static_cast<std::size_t>(seen)));
      stretches.push_back(format);
      current = item.formatIndex;
    }
    runs.back().text += item.text;
  }
  return runs;
}

}  // namespace zeltapj::peers::addin::zeltaj
