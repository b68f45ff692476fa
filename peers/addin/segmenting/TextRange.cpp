// TextRange: mapping a range of a paragraph onto the runs that hold its characters.
#include "addin/segmenting/TextRange.h"

#include <algorithm>
#include <stdexcept>

namespace zeltapj::peers::addin::segmenting {

std::vector<RunPiece> runPieces(TextRange range, std::span<const std::size_t> runLengths) {
  std::vector<RunPiece> pieces;
  std::size_t runStart = 0;
  for (std::size_t run = 0; run < runLengths.size(); ++run) {
    const std::size_t runEnd = runStart + runLengths[run];
    const std::size_t from = std::max(range.start, runStart);
    const std::size_t to = std::min(range.end(), runEnd);
    if (from < to) pieces.push_back(RunPiece{run, from - runStart, to - from});
    runStart = runEnd;
  }
  if (range.end() > runStart) throw std::out_of_range("the range reaches past the paragraph's runs");
  return pieces;
}

}  // namespace zeltapj::peers::addin::segmenting
