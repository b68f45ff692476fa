// Cutting and splicing a paragraph's runs.
#include "addin/zeltaj/RunSlices.h"

namespace zeltapj::peers::addin::zeltaj {

using segmenting::TextRange;

namespace {
// Cuts runs by text range and joins the pieces again, so that a stretch of a paragraph can change
// while the rest keeps its formatting. replaceRange builds on sliceRuns for the parts before and
// after the stretch.
std::vector<std::size_t> lengths(const Runs& runs) {
  std::vector<std::size_t> out;
  for (const auto& run : runs) out.push_back(run.text.size());
  return out;
}
}  // namespace

Runs sliceRuns(const Runs& runs, TextRange range) {
  Runs out;
  const std::vector<std::size_t> runLengths = lengths(runs);
  for (const segmenting::RunPiece& piece : segmenting::runPieces(range, runLengths)) {
    // A copy, so the caller's run keeps its full text.
    powerpoint::presentation::TextRun run = runs[piece.run];
    run.text = run.text.substr(piece.offset, piece.length);
    out.push_back(std::move(run));
  }
  return out;
}

// The range must end within the text, as the rest is an unsigned difference. Replacing {2,3} of
// "abcdef" by "X" joins {0,2}, "X" and {5,1} to "abXf".
Runs replaceRange(const Runs& runs, TextRange range, const Runs& with) {
  const std::size_t total = textOfRuns(runs).size();
  Runs out = sliceRuns(runs, {0, range.start});
  out.insert(out.end(), with.begin(), with.end());
  const Runs after = sliceRuns(runs, {range.end(), total - range.end()});
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

automation::BStr textOfRuns(const Runs& runs) {
  automation::BStr text;
  for (const auto& run : runs) text += run.text;
  return text;
}

}  // namespace zeltapj::peers::addin::zeltaj
