// XmlCharacters: whether a part's bytes are well-formed XML 1.0 as a strict reader sees it —
// UTF-8, only the characters XML 1.0 allows, raw or as references, and well-formed markup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeltapj::peers::powerpoint::pptx {

// Whether XML 1.0 allows the character: tab, line feed, carriage return, U+0020 to U+D7FF,
// U+E000 to U+FFFD, U+10000 to U+10FFFF.
[[nodiscard]] bool xmlAllows(char32_t c);

// What keeps the bytes from being well-formed XML 1.0, with its byte offset; nothing when they
// are. Besides what pugixml refuses, a lenient reader lets through bytes that are not UTF-8,
// characters XML does not allow and references to them ("&#11;"), and references to entities
// the document does not declare: each of these is a fault here.
[[nodiscard]] std::optional<std::string> xml10Fault(std::string_view bytes);

}  // namespace zeltapj::peers::powerpoint::pptx
