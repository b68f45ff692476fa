// ConcordanceOutput: the lines a session prints for what Lexaro's concordance window shows when
// the translator looks a text up.
#pragma once

#include "lexaro/ConcordanceWindow.h"

#include <cstddef>
#include <string>

namespace zeltapj::apps {

// A terminal takes a screenful; the count says how many more the window holds.
inline constexpr std::size_t kConcordanceLinesShown = 20;

// 'concordance "tray": 2 units', then one line per unit, indented: where the text was found
// ([source], [translation] or [both]), the unit's source, " = " and its translation; beyond
// kConcordanceLinesShown units, a last line "  ... and N more". Each line ends with a line feed.
[[nodiscard]] std::string formatConcordance(const peers::lexaro::ConcordanceWindow& window);

}  // namespace zeltapj::apps
