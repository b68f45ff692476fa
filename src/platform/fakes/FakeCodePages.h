// FakeCodePages: the Western pages only (1252, Latin-1, ASCII), portable and table-driven.
#pragma once

#include "platform/CodePages.h"

#include <cstdint>

namespace zeltapj::platform::fakes {

// Enough for tests of Western RTF without the system's converters. A test that needs the
// Asian pages puts the posix converter into FakeServices::codePages instead. An unknown page
// raises automation::Error 5, as the real converter does.
class FakeCodePages final : public CodePages {
 public:
  // The ANSI code page reported; one of the three known pages.
  explicit FakeCodePages(std::uint32_t ansiCodePage = 1252) : ansiCodePage_(ansiCodePage) {}

  [[nodiscard]] automation::BStr decode(std::uint32_t codePage, std::string_view bytes) const override;
  [[nodiscard]] bool tryEncode(std::uint32_t codePage, automation::BStrView text,
                               std::string& bytes) const override;
  [[nodiscard]] bool supports(std::uint32_t codePage) const override;
  [[nodiscard]] std::uint32_t ansiCodePage() const override { return ansiCodePage_; }

 private:
  std::uint32_t ansiCodePage_;
};

}  // namespace zeltapj::platform::fakes
