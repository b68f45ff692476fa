// InlineObjects: hyperlinks told by their run's element, fields mapped by order and placed by
// the source's position.
#include "addin/zeltaj/InlineObjects.h"

#include "addin/segmenting/SegmentCharacters.h"
#include "addin/zeltaj/RunsRtf.h"

#include <algorithm>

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

// The place nearest to `at` where no word is cut: either end, after a blank, or before a blank
// or punctuation.
std::size_t nearestBoundary(const automation::BStr& text, std::size_t at) {
  auto boundary = [&](std::size_t p) {
    return p == 0 || p >= text.size() || segmenting::isWhiteSpace(text[p - 1]) || endsWord(text[p]);
  };
  for (std::size_t d = 0; d <= text.size(); ++d) {
    if (at + d <= text.size() && boundary(at + d)) return at + d;
    if (d <= at && boundary(at - d)) return at - d;
  }
  return text.size();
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
    const std::size_t share =
        sourceText.empty() ? 0 : (text.size() * offsets[k] + sourceText.size() / 2) / sourceText.size();
    std::size_t at = offsets[k] == 0 ? 0 : fieldEnd >= sourceText.size() ? text.size() : nearestBoundary(text, share);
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
