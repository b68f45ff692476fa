// MessageTexts: the catalogue's two fixed tables of texts, one entry per message index.
#pragma once

#include <array>
#include <cstddef>

namespace zeltapj::i18n {

inline constexpr std::size_t kMessageCount = 84;

// nullptr marks an index that no language assigns (81): the loader leaves it as it is.
using MessageTable = std::array<const char16_t*, kMessageCount>;

extern const MessageTable kEnglishMessages;
extern const MessageTable kJapaneseMessages;

}  // namespace zeltapj::i18n
