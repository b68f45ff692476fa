// NumberedTextFiles: file numbers, their errors and the line format of sequential output.
#include "platform/NumberedTextFiles.h"

#include "automation/Error.h"

#include <string>

namespace zeltapj::platform {

namespace {

// Keeps a map from each open file number to the sink that createSink returned; a number counts as
// open while the map holds an entry for it. Both ways of opening share one checked path, print
// looks the sink up by number, and close erases the entry, which destroys the sink and so closes
// its file.
constexpr int kHighestFreeFile = 255;
constexpr int kHighestFileNumber = 511;

[[noreturn]] void badFileNumber() { throw automation::Error(automation::errc::BadFileNameOrNumber); }

}  // namespace

int NumberedTextFiles::freeFile() const {
  for (int number = 1; number <= kHighestFreeFile; ++number) {
    if (!isOpen(number)) return number;
  }
  throw automation::Error(automation::errc::TooManyFiles);
}

void NumberedTextFiles::openForOutput(int number, automation::BStrView path) { open(number, path, false); }

void NumberedTextFiles::openForAppend(int number, automation::BStrView path) { open(number, path, true); }

void NumberedTextFiles::open(int number, automation::BStrView path, bool append) {
  if (number < 1 || number > kHighestFileNumber) badFileNumber();
  if (isOpen(number)) throw automation::Error(automation::errc::FileAlreadyOpen);
  // createSink runs before the map gains an entry, so when it raises, the number stays free.
  open_.emplace(number, createSink(path, append));
}

void NumberedTextFiles::print(int number, automation::BStrView text) {
  const auto found = open_.find(number);
  if (found == open_.end()) badFileNumber();
  std::string line = automation::toUtf8(text);
  line += "\r\n";
  found->second->write(line);
}

void NumberedTextFiles::close(int number) { open_.erase(number); }

}  // namespace zeltapj::platform
