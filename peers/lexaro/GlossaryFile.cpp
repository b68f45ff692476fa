// GlossaryFile: lines and cells of the tab-separated list, columns chosen by the header.
#include "lexaro/GlossaryFile.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace zeltapj::peers::lexaro {
namespace {

// Turns the bytes of a tab-separated glossary into term pairs. The first line goes through cellsOf
// and columnOf to fix which two columns hold the source and target languages, and later lines are
// cut the same way and read at those two positions. Cells stay views into the caller's bytes until
// a pair is converted from UTF-8. A FormatError ends the reading at once, so no partial list is
// returned.
std::string_view trimmed(std::string_view cell) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
  return cell;
}

std::vector<std::string_view> cellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // An empty cell is kept, so column positions hold: "a", tab, tab, "b" gives three cells with
    // the middle one empty. Even an empty line gives one cell.
    cells.push_back(trimmed(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

std::string lowered(std::string_view text) {
  std::string out(text);
  // Only A to Z change; bytes of multi-byte UTF-8 characters pass through untouched.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; });
  return out;
}

std::string primary(std::string_view language) {
  // Without a hyphen or underscore the search gives npos and the whole name is kept, so "en_US"
  // and "EN" both become "en".
  return lowered(language.substr(0, language.find_first_of("-_")));
}

std::optional<std::size_t> columnOf(const std::vector<std::string_view>& names, std::string_view language) {
  // Exact names are tried over the whole header before primary languages. With columns "en-GB",
  // "en-US", "ja" and the language "en-US", this finds column 1, where the looser pass alone would
  // stop at column 0.
  for (std::size_t c = 0; c < names.size(); ++c)
    if (lowered(names[c]) == lowered(language)) return c;
  for (std::size_t c = 0; c < names.size(); ++c)
    if (primary(names[c]) == primary(language)) return c;
  return std::nullopt;
}

}  // namespace

std::vector<std::pair<automation::BStr, automation::BStr>> readGlossaryTsv(
    std::string_view bytes, std::string_view sourceLanguage, std::string_view targetLanguage) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<std::pair<automation::BStr, automation::BStr>> entries;
  std::size_t lineNumber = 0;
  std::size_t source = 0;
  std::size_t target = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // A last line without a line end runs to the end of the bytes; start then lies past the size
    // and the loop stops.
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) {
      const std::vector<std::string_view> names = cellsOf(line);
      const auto sourceColumn = columnOf(names, sourceLanguage);
      const auto targetColumn = columnOf(names, targetLanguage);
      // Both languages falling on one column is refused too, as "en-US" and "en-GB" would under a
      // single "en" column.
      if (!sourceColumn || !targetColumn || *sourceColumn == *targetColumn)
        throw FormatError(1, "the header line \"" + std::string(line) + "\" names no column for " +
                                 std::string(!sourceColumn ? sourceLanguage : targetLanguage));
      source = *sourceColumn;
      target = *targetColumn;
      continue;
    }
    // Tabs count as blanks here, so a line of nothing but tabs is skipped before its cells are
    // counted.
    if (trimmed(line).empty()) continue;
    const std::vector<std::string_view> cells = cellsOf(line);
    // Columns count from 0: with source 0 and target 2 a line needs at least 3 cells. This check
    // must precede the indexing below.
    if (cells.size() <= std::max(source, target))
      throw FormatError(lineNumber, "the line has " + std::to_string(cells.size()) +
                                        " cells; the languages' columns need " +
                                        std::to_string(std::max(source, target) + 1));
    if (cells[source].empty() || cells[target].empty()) continue;
    entries.emplace_back(automation::fromUtf8(cells[source]), automation::fromUtf8(cells[target]));
  }
  if (lineNumber == 0) throw FormatError(1, "the glossary is empty: its first line must name the languages");
  return entries;
}

}  // namespace zeltapj::peers::lexaro
