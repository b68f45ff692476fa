// SettingsReadCache: the parsed settings files, kept while each file on disk stays as it was.
#pragma once

#include "platform/SettingsDocument.h"

#include <sys/types.h>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zeltapj::platform::posix {

// The component reads a setting at every log record and at many steps besides; each read of
// an unchanged file costs one stat here instead of a lookup, a read and a parse. A file counts
// as unchanged while its device, inode, size and modification time are those it had when it
// was read. A file changed within the clock tick it was read in could keep its time, so such a
// file is read again until its time lies before the read; a missing file is known missing
// while its folder is unchanged; a file that could not be read is never kept.
class SettingsReadCache {
 public:
  // The document in `exactPath` or, when there is none, in the file `findFile` names (a name
  // that differs from it in letter case); null when no file can be read.
  [[nodiscard]] std::shared_ptr<const SettingsDocument> document(const std::string& exactPath, const std::string& folder,
                                                                 const std::function<std::string()>& findFile);

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Stamp& other) const;
  };
  struct Entry {
    std::string path;  // the file read; empty when there was none
    Stamp stamp;       // of the file read, or of the folder when there was none
    std::shared_ptr<const SettingsDocument> document;
  };

  [[nodiscard]] static bool stillValid(const Entry& entry, const std::string& exactPath, const std::string& folder);

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace zeltapj::platform::posix
