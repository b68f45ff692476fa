// TextRange: a stretch of a paragraph's text, and the pieces of the paragraph's runs it covers.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zeltapj::peers::addin::segmenting {

// Positions and lengths count UTF-16 units, as the paragraph's text and its runs do.
struct TextRange {
  std::size_t start = 0;
  std::size_t length = 0;

  [[nodiscard]] std::size_t end() const { return start + length; }
  bool operator==(const TextRange&) const = default;
};

// The part of one run that a range covers: the run's index, where the part starts inside the
// run, and its length.
struct RunPiece {
  std::size_t run = 0;
  std::size_t offset = 0;
  std::size_t length = 0;

  bool operator==(const RunPiece&) const = default;
};

// The pieces of the runs, given by their lengths in paragraph order, that range covers, in
// order; runs of length 0 give no piece. A range reaching past the runs' end raises
// std::out_of_range, since it cannot belong to this paragraph.
[[nodiscard]] std::vector<RunPiece> runPieces(TextRange range, std::span<const std::size_t> runLengths);

}  // namespace zeltapj::peers::addin::segmenting
