// InlineObjects: hyperlinks told by their run's element, fields mapped by order and placed by
// the source's position.
#include "addin/zeltaj/InlineObjects.h"

#include "addin/segmenting/SegmentCharacters.h"
#include "addin/zeltaj/RunsRtf.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zeltapj::peers::addin::zeltaj {

using powerpoint::presentation::RunKind;
using powerpoint::presentation::TextRun;

bool isHyperlink(const TextRun& run) {
  return run.kind == RunKind::Text && run.sourceXml.find("<a:hlinkClick") != std::string::npos;
}

richtext::Format shownFormat(const TextRun& run) {
  richtext::Format format = boxFormat(run.format);
  if (isHyperlink(run) && !run.format.underline) format.underline = true;
  return format;
}

const TextRun* baseRun(const Runs& runs) {
  // Runs of one look add up: a sentence in two plain runs around a bold word is plain.
  const TextRun* best = nullptr;
  std::size_t most = 0;
  for (const TextRun& run : runs) {
    if (run.kind != RunKind::Text || isHyperlink(run)) continue;
    const richtext::Format look = shownFormat(run);
    std::size_t count = 0;
    for (const TextRun& other : runs)
      if (other.kind == RunKind::Text && !isHyperlink(other) && shownFormat(other) == look) count += other.text.size();
    if (!best || count > most) {
      best = &run;
      most = count;
    }
  }
  if (!best)
    for (const TextRun& run : runs)
      if (run.kind == RunKind::Text) return &run;
  return best;
}

bool onlyFields(const Runs& runs) {
  bool field = false;
  for (const TextRun& run : runs) {
    if (run.kind == RunKind::Field) {
      field = true;
      continue;
    }
    if (!std::all_of(run.text.begin(), run.text.end(), segmenting::isWhiteSpace)) return false;
  }
  return field;
}

namespace {

bool isBlankAt(const automation::BStr& text, std::size_t at) {
  return at < text.size() && segmenting::isWhiteSpace(text[at]);
}

// A blank in the look of the target's text next to `at`.
TextRun blankBeside(const Runs& target, std::size_t at) {
  TextRun blank;
  std::size_t offset = 0;
  for (const TextRun& run : target) {
    if (run.kind == RunKind::Text) {
      blank = run;
      if (offset + run.text.size() >= at) break;
    }
    offset += run.text.size();
  }
  blank.kind = RunKind::Text;
  blank.text = u" ";
  return blank;
}

bool endsWord(char16_t c) {
  return segmenting::isWhiteSpace(c) || segmenting::isWesternTerminator(c) || segmenting::isFullWidthTerminator(c) ||
         segmenting::isCloser(c) || c == u',' || c == u';' || c == u':';
}

// The words of a text: stretches between blanks holding more than punctuation, as [start, end)
// with the punctuation after them left out of end.
std::vector<std::pair<std::size_t, std::size_t>> wordsOf(automation::BStrView text) {
  std::vector<std::pair<std::size_t, std::size_t>> words;
  for (std::size_t i = 0; i < text.size();) {
    if (segmenting::isWhiteSpace(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !segmenting::isWhiteSpace(text[end])) ++end;
    std::size_t last = end;
    while (last > i && endsWord(text[last - 1])) --last;
    if (last > i) words.emplace_back(i, last);
    i = end;
  }
  return words;
}

// Where a field goes in a target that lacks it: before its first word when the source had no
// word before the field, after its last word (before the closing punctuation) when the source
// had none after it, else after the word that stands at the same share of the words.
std::size_t placeFor(automation::BStrView target, std::size_t wordsBefore, std::size_t wordsAfter) {
  const auto words = wordsOf(target);
  if (words.empty()) return target.size();
  if (wordsBefore == 0) return words.front().first;
  if (wordsAfter == 0) return words.back().second;
  const std::size_t k = std::clamp<std::size_t>(
      (words.size() * wordsBefore + (wordsBefore + wordsAfter) / 2) / (wordsBefore + wordsAfter), 1, words.size());
  std::size_t end = words[k - 1].second;
  while (end < target.size() && !segmenting::isWhiteSpace(target[end])) ++end;  // its punctuation too
  return end;
}

}  // namespace

Runs withSourceFields(Runs target, const Runs& source) {
  std::vector<const TextRun*> fields;
  std::vector<std::size_t> offsets;
  const automation::BStr sourceText = textOfRuns(source);
  std::size_t offset = 0;
  for (const TextRun& run : source) {
    if (run.kind == RunKind::Field) {
      fields.push_back(&run);
      offsets.push_back(offset);
    }
    offset += run.text.size();
  }
  if (textOfRuns(target).empty()) return target;
  std::size_t used = 0;
  for (TextRun& run : target) {
    if (run.kind != RunKind::Field) continue;
    if (fields.empty()) {
      run.kind = RunKind::Text;  // the translator's mark, shown as typed
      continue;
    }
    run = *fields[std::min(used, fields.size() - 1)];
    ++used;
  }
  for (std::size_t k = used; k < fields.size(); ++k) {
    const automation::BStr text = textOfRuns(target);
    const std::size_t fieldEnd = offsets[k] + fields[k]->text.size();
    // The source's words before and after the field, its other fields aside.
    std::size_t before = 0, after = 0;
    {
      automation::BStr words = sourceText;
      for (std::size_t f = 0; f < fields.size(); ++f)
        std::fill_n(words.begin() + static_cast<std::ptrdiff_t>(offsets[f]), fields[f]->text.size(), u' ');
      for (const auto& [start, end] : wordsOf(words)) (end <= offsets[k] ? before : after) += 1;
    }
    const std::size_t at = placeFor(text, before, after);
    Runs insertion{*fields[k]};
    if (isBlankAt(sourceText, fieldEnd) && at < text.size() && !isBlankAt(text, at))
      insertion.push_back(blankBeside(target, at));
    if (offsets[k] > 0 && isBlankAt(sourceText, offsets[k] - 1) && at > 0 && !isBlankAt(text, at - 1))
      insertion.insert(insertion.begin(), blankBeside(target, at));
    target = replaceRange(target, {at, 0}, insertion);
  }
  return target;
}

}  // namespace zeltapj::peers::addin::zeltaj
