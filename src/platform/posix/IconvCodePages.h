// IconvCodePages: the Windows code pages through glibc's iconv.
#pragma once

#include "platform/CodePages.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zeltapj::platform::posix {

// Knows 437, 850, 852, 866, 874, 932, 936, 949, 950, 1250..1258, 1361, 10000, 20127, 28591 and
// 65001. decode and tryEncode raise automation::Error 5 for a code page it does not know, so a
// caller that did not ask supports() first learns it instead of getting garbled text.
// Converters are opened once per code page and direction and kept; the component is
// single-threaded, so the cache needs no lock.
class IconvCodePages final : public CodePages {
 public:
  // There is no system ANSI code page here; the one given stands for it (the Western page
  // unless a test or a caller wants another).
  explicit IconvCodePages(std::uint32_t ansiCodePage = 1252) : ansiCodePage_(ansiCodePage) {}
  ~IconvCodePages() override;
  IconvCodePages(const IconvCodePages&) = delete;
  IconvCodePages& operator=(const IconvCodePages&) = delete;

  [[nodiscard]] automation::BStr decode(std::uint32_t codePage, std::string_view bytes) const override;
  [[nodiscard]] bool tryEncode(std::uint32_t codePage, automation::BStrView text,
                               std::string& bytes) const override;
  [[nodiscard]] bool supports(std::uint32_t codePage) const override;
  [[nodiscard]] std::uint32_t ansiCodePage() const override { return ansiCodePage_; }

 private:
  // iconv_t is a pointer type; kept as void* so this header needs no POSIX include.
  [[nodiscard]] void* converter(std::uint32_t codePage, bool toUtf16) const;
  static void decodeRun(void* converter, std::string_view bytes, automation::BStr& text);

  std::uint32_t ansiCodePage_;
  mutable std::map<std::uint32_t, void*> decoders_;
  mutable std::map<std::uint32_t, void*> encoders_;
};

}  // namespace zeltapj::platform::posix
