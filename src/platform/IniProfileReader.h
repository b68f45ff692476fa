// IniProfileReader: ProfileReader over a file's bytes, our own reading of the INI format.
#pragma once

#include "platform/CodePages.h"
#include "platform/FileReader.h"
#include "platform/IniDocument.h"
#include "platform/ProfileReader.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zeltapj::platform {

// The file is parsed as IniDocument describes, and the parsed file is kept while its path,
// size and time of last writing stay the same (as Windows keeps a profile it read), so that
// reading a job's thousands of keys one by one reads the file once; a file written anew
// between two calls is read again. A file written in the last seconds is read afresh at each
// call, as a write of the same size in the same tick of the file system's clock would not show. Its encoding, as Windows' reader accepts it:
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
  // The parsed file, from the one kept when it is unchanged; null for a file that is missing
  // or cannot be read.
  [[nodiscard]] const IniDocument* document(automation::BStrView fileName) const;

  std::shared_ptr<const FileReader> files_;
  std::shared_ptr<const CodePages> codePages_;
  std::uint32_t ansiCodePage_;

  struct KeptFile {
    automation::BStr path;
    FileStamp stamp;
    std::optional<IniDocument> document;
  };
  // The component is single-threaded; the cache needs no lock.
  mutable std::optional<KeptFile> kept_;
};

}  // namespace zeltapj::platform
