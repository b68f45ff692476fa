// BStr: the automation string. VB counts string lengths and positions in UTF-16 code units,
// and a BSTR on Windows is UTF-16, so the component's strings are std::u16string throughout;
// UTF-8 appears only at the edges (files, console, test literals).
#pragma once

#include <string>
#include <string_view>

namespace zeltapj::automation {

using BStr = std::u16string;
using BStrView = std::u16string_view;

// UTF-8 to UTF-16. Ill-formed input becomes U+FFFD for each bad sequence; nothing is dropped.
[[nodiscard]] BStr fromUtf8(std::string_view utf8);

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string toUtf8(BStrView text);

// Equality with ASCII letters compared without regard to case, as OLE compares member names
// and ProgIDs and as VB's "True"/"False" words are read.
[[nodiscard]] bool equalsIgnoringCase(BStrView a, BStrView b);

}  // namespace zeltapj::automation
