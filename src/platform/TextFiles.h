// TextFiles: sequential text output by file number, in the manner of VB's Open/Print/Close.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::platform {

class TextFiles {
 public:
  virtual ~TextFiles() = default;

  // The lowest file number (1 to 255) not open now. All taken: automation::Error 67.
  [[nodiscard]] virtual int freeFile() const = 0;

  // Creates the file or empties an existing one and opens it under number (1 to 511).
  // Raises automation::Error: 52 for a number outside 1..511, 55 for a number already open,
  // 53 / 70 / 75 / 76 when the file cannot be created.
  virtual void openForOutput(int number, automation::BStrView path) = 0;

  // The same, but an existing file keeps its contents and lines are written after them
  // (VB's Open For Append); a file that does not exist is created.
  virtual void openForAppend(int number, automation::BStrView path) = 0;

  // Writes text as UTF-8 followed by CR LF, and it reaches the file before print returns, so
  // the file can be read while the component runs. An unknown number raises 52; a failed
  // write raises 61 (disk full) or 75.
  virtual void print(int number, automation::BStrView text) = 0;

  // Closes the file; a number that is not open is ignored.
  virtual void close(int number) = 0;
};

}  // namespace zeltapj::platform
