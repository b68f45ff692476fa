// FakeCodePages: the Western pages only (1252, Latin-1, ASCII), portable and table-driven.
#pragma once

#include "platform/CodePages.h"

namespace zeltapj::platform::fakes {

// Enough for tests of Western RTF without the system's converters. A test that needs the
// Asian pages puts the posix converter into FakeServices::codePages instead. An unknown page
// raises automation::Error 5, as the real converter does.
class FakeCodePages final : public CodePages {
 public:
  [[nodiscard]] automation::BStr decode(std::uint32_t codePage, std::string_view bytes) const override;
  [[nodiscard]] bool tryEncode(std::uint32_t codePage, automation::BStrView text,
                               std::string& bytes) const override;
  [[nodiscard]] bool supports(std::uint32_t codePage) const override;
};

}  // namespace zeltapj::platform::fakes
