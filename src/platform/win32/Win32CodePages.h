// Win32CodePages: Windows code pages through MultiByteToWideChar and WideCharToMultiByte.
#pragma once

#include "platform/CodePages.h"

namespace zeltapj::platform::win32 {

// Converts between UTF-16 text and the bytes of a caller-chosen code page without keeping any
// state; decode puts U+FFFD in place of undecodable bytes, whereas tryEncode returns false if a
// character cannot be represented.
class Win32CodePages final : public CodePages {
 public:
  [[nodiscard]] automation::BStr decode(std::uint32_t codePage, std::string_view bytes) const override;
  [[nodiscard]] bool tryEncode(std::uint32_t codePage, automation::BStrView text,
                               std::string& bytes) const override;
  [[nodiscard]] bool supports(std::uint32_t codePage) const override;
  // GetACP.
  [[nodiscard]] std::uint32_t ansiCodePage() const override;
};

}  // namespace zeltapj::platform::win32
