// TextFileWriter: one output file by a free file number, closed however the writing ends.
#pragma once

#include "automation/BStr.h"
#include "platform/TextFiles.h"

#include <cstdint>

namespace zeltapj::peers::addin::zeltaj {

class TextFileWriter {
 public:
  enum class Mode : std::uint8_t { Replace, Append };

  // Opens the file; its failures (53, 70, 75, 76 ...) reach the caller.
  TextFileWriter(platform::TextFiles& files, automation::BStrView path, Mode mode)
      : files_(files), number_(files.freeFile()) {
    if (mode == Mode::Append) files_.openForAppend(number_, path);
    else files_.openForOutput(number_, path);
  }
  ~TextFileWriter() { close(); }
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void line(automation::BStrView text) { files_.print(number_, text); }
  void close() {
    if (number_ == 0) return;
    files_.close(number_);
    number_ = 0;
  }

 private:
  platform::TextFiles& files_;
  int number_;
};

}  // namespace zeltapj::peers::addin::zeltaj
