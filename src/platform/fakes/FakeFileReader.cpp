// FakeFileReader: looking a path up among the files a test has set.
#include "platform/fakes/FakeFileReader.h"

namespace zeltapj::platform::fakes {

std::optional<std::string> FakeFileReader::readAll(automation::BStrView path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  // Counted only after a hit; stamp leaves the count alone, so checking a stamp does not look like
  // a read.
  ++reads_;
  return found->second.bytes;
}

std::optional<FileStamp> FakeFileReader::stamp(automation::BStrView path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  return FileStamp{found->second.bytes.size(), found->second.written, recent_};
}

void FakeFileReader::setFile(automation::BStrView path, std::string bytes) {
  // One counter serves all paths and rises before use: the first file set gets 1, and setting it
  // again with equal bytes gives 2, a changed stamp.
  files_[automation::BStr(path)] = File{std::move(bytes), ++clock_};
}

void FakeFileReader::touch(automation::BStrView path) {
  if (const auto found = files_.find(path); found != files_.end()) found->second.written = ++clock_;
}

}  // namespace zeltapj::platform::fakes
