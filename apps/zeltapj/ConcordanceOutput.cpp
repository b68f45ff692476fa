// ConcordanceOutput: the concordance window's lines as text.
#include "ConcordanceOutput.h"

namespace zeltapj::apps {

namespace {

// Anything not found in the source is labelled "[translation]", including a line with neither flag
// set.
const char* sideOf(const peers::lexaro::ConcordanceLine& line) {
  if (line.inSource && line.inTranslation) return "[both]";
  return line.inSource ? "[source]" : "[translation]";
}

}  // namespace

std::string formatConcordance(const peers::lexaro::ConcordanceWindow& window) {
  const auto& lines = window.lines();
  // Counts every line the window holds, not just those printed below.
  std::string out = "concordance \"" + automation::toUtf8(window.text()) + "\": " + std::to_string(lines.size()) +
                    (lines.size() == 1 ? " unit\n" : " units\n");
  for (std::size_t i = 0; i < lines.size() && i < kConcordanceLinesShown; ++i) {
    out += "  " + std::string(sideOf(lines[i])) + " " + automation::toUtf8(lines[i].source) + " = " +
           automation::toUtf8(lines[i].translation) + "\n";
  }
  // The test also keeps the unsigned subtraction from wrapping: 23 lines give "... and 3 more", 20
  // give no such line.
  if (lines.size() > kConcordanceLinesShown)
    out += "  ... and " + std::to_string(lines.size() - kConcordanceLinesShown) + " more\n";
  return out;
}

}  // namespace zeltapj::apps
