// GlossaryFile: a glossary kept as a tab-separated list, read into term pairs.
#pragma once

#include "automation/BStr.h"
#include "lexaro/FormatError.h"

#include <string_view>
#include <utility>
#include <vector>

namespace zeltapj::peers::lexaro {

// UTF-8 text (a byte order mark is skipped), one entry a line, cells parted by tabs, CR LF or
// LF line ends. The first line names the language of each column ("en-US<TAB>ja-JP", more
// columns allowed). The source and target columns are those of the memory's languages, named
// exactly or by their primary language ("en" for "en-US"), letter case aside. Cells are
// trimmed of blanks; empty lines and entries without a source or a target term are skipped.
// Throws FormatError when the header lacks a column for either language or a line has fewer
// cells than those columns need.
[[nodiscard]] std::vector<std::pair<automation::BStr, automation::BStr>> readGlossaryTsv(
    std::string_view bytes, std::string_view sourceLanguage, std::string_view targetLanguage);

}  // namespace zeltapj::peers::lexaro
