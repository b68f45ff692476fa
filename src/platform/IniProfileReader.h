// IniProfileReader: ProfileReader over a file's bytes, our own reading of the INI format.
#pragma once

#include "platform/CodePages.h"
#include "platform/FileReader.h"
#include "platform/ProfileReader.h"

#include <cstdint>
#include <memory>

namespace zeltapj::platform {

// The file is read afresh on every call (a job file is small and may change between calls)
// and parsed as IniDocument describes. Its encoding, as Windows' reader accepts it:
// - a UTF-16 LE byte order mark (FF FE): UTF-16 LE; an odd last byte reads as U+FFFD;
// - a UTF-16 BE byte order mark (FE FF): UTF-16 BE, likewise;
// - a UTF-8 byte order mark (EF BB BF): UTF-8; ill-formed sequences read as U+FFFD;
// - anything else: the ANSI code page given at construction (1252 for a Western system, 932
//   for a Japanese one), through the code-page service. UTF-8 without a mark is not guessed:
//   it reads as ANSI text, as it does on Windows.
// A file name is used as given; one without a folder is looked for in the current folder
// (Windows would look in its own folder).
class IniProfileReader final : public ProfileReader {
 public:
  // ansiCodePage must be one the code-page service supports; anything else raises
  // std::invalid_argument here, so that no read has to fail later.
  IniProfileReader(std::shared_ptr<const FileReader> files, std::shared_ptr<const CodePages> codePages,
                   std::uint32_t ansiCodePage);

  std::uint32_t getPrivateProfileString(std::optional<automation::BStrView> section,
                                        std::optional<automation::BStrView> key, automation::BStrView defaultValue,
                                        std::span<char16_t> buffer, automation::BStrView fileName) const override;

 private:
  [[nodiscard]] automation::BStr decoded(std::string_view bytes) const;

  std::shared_ptr<const FileReader> files_;
  std::shared_ptr<const CodePages> codePages_;
  std::uint32_t ansiCodePage_;
};

}  // namespace zeltapj::platform
