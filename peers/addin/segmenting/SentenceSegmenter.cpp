// SentenceSegmenter: finding where sentences end, then cutting the blanks off each piece.
#include "addin/segmenting/SentenceSegmenter.h"

#include "addin/segmenting/Abbreviations.h"
#include "addin/segmenting/SegmentCharacters.h"

#include <algorithm>

namespace zeltapj::peers::addin::segmenting {

namespace {

bool isTerminator(char16_t c) { return isWesternTerminator(c) || isFullWidthTerminator(c); }

// A run of terminators [start, end) and the closers after it, up to after.
struct TerminatorRun {
  std::size_t start;
  std::size_t end;
  std::size_t after;
};

bool isEllipsis(std::u16string_view run) {
  const bool points = std::all_of(run.begin(), run.end(), [](char16_t c) { return c == u'.' || c == u'\u2026'; });
  return points && (run.size() >= 2 || run.front() == u'\u2026');
}

// The first letter of what follows, past opening quotes and brackets; 0 when there is none.
char16_t firstLetterOf(std::u16string_view next) {
  std::size_t i = 0;
  while (i < next.size() && isOpener(next[i])) ++i;
  return i < next.size() ? next[i] : u'\0';
}

// The word before position `at`: back to the previous white space, opening marks left out.
std::u16string_view wordBefore(std::u16string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && !isWhiteSpace(text[start - 1])) --start;
  while (start < at && isOpener(text[start])) ++start;
  return text.substr(start, at - start);
}

bool endsSentence(std::u16string_view text, const TerminatorRun& run) {
  const std::u16string_view terminators = text.substr(run.start, run.end - run.start);
  if (std::any_of(terminators.begin(), terminators.end(), isFullWidthTerminator)) return true;
  if (run.after == text.size()) return true;
  if (!isWhiteSpace(text[run.after])) return false;
  std::size_t nextStart = run.after;
  while (nextStart < text.size() && isWhiteSpace(text[nextStart])) ++nextStart;
  if (nextStart == text.size()) return true;
  const std::u16string_view next = text.substr(nextStart);
  const char16_t letter = firstLetterOf(next);
  if (isLowerCase(letter)) return false;
  if (isEllipsis(terminators)) return isUpperCase(letter);
  if (terminators == u"." && run.after == run.end) return !keepsSentenceOpen(wordBefore(text, run.start), next);
  return true;
}

}  // namespace

std::vector<TextRange> sentenceSegments(std::u16string_view paragraph) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < paragraph.size();) {
    if (!isTerminator(paragraph[i])) {
      ++i;
      continue;
    }
    TerminatorRun run{i, i, i};
    while (run.end < paragraph.size() && isTerminator(paragraph[run.end])) ++run.end;
    run.after = run.end;
    while (run.after < paragraph.size() && isCloser(paragraph[run.after])) ++run.after;
    if (endsSentence(paragraph, run)) ends.push_back(run.after);
    i = run.after;
  }
  ends.push_back(paragraph.size());

  std::vector<TextRange> segments;
  std::size_t pieceStart = 0;
  for (const std::size_t pieceEnd : ends) {
    std::size_t start = pieceStart;
    std::size_t end = pieceEnd;
    while (start < end && isWhiteSpace(paragraph[start])) ++start;
    while (end > start && isWhiteSpace(paragraph[end - 1])) --end;
    if (start < end) segments.push_back(TextRange{start, end - start});
    pieceStart = pieceEnd;
  }
  return segments;
}

}  // namespace zeltapj::peers::addin::segmenting
