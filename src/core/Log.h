// Log: the component's diagnostic log file "LogFile.txt" beside the component, written while
// the "PPWindow"/"Log"/"Log" setting is on, in records of four lines.
#pragma once

#include <cstdint>

#include "automation/BStr.h"
#include "automation/Variant.h"
#include "core/ComponentSettings.h"
#include "platform/FileSystem.h"
#include "platform/TextFiles.h"

namespace zeltapj::core {

class Log {
 public:
  Log(ComponentSettings& settings, platform::TextFiles& files, platform::FileSystem& fileSystem)
      : settings_(settings), files_(files), fileSystem_(fileSystem) {}

  // At a bridge object's creation: when logging is on, opens "LogFile.txt" in the component's
  // folder for output under the next free file number, emptying an existing file. A log file
  // that an earlier creation left open is closed first, so that one file handle is open at a
  // time. Errors (a read-only folder) reach the caller.
  void open();

  // At a bridge object's destruction: when logging is on, closes the log file.
  void close();

  // One line: the text converted to a string (an omitted text gives an empty line), then
  // CR LF. Nothing happens while logging is off, and nothing while no log file is open (the
  // switch was turned on after the file would have been opened): the log is diagnostic and
  // never makes the member that writes it fail for want of a file.
  void WriteLog(const automation::Variant& text = automation::Variant::missing());

  // A logged event: an empty line, the label, the RTF string unchanged, an empty line.
  void writeRecord(automation::BStrView label, automation::BStrView rtf);

  // A failure that a destruction step caught and ignored: a record labelled with the step
  // ("<step> failed : ") and what was caught. Written whenever the log file is open, whatever
  // the switch says now, since the failure happened while the file was there to take it.
  void writeIgnoredFailure(automation::BStrView step, automation::BStrView what);

  // The file number of the open log file; 0 while none is open.
  [[nodiscard]] std::int16_t LogFileNumber() const { return logFileNumber_; }

 private:
  ComponentSettings& settings_;
  platform::TextFiles& files_;
  platform::FileSystem& fileSystem_;
  std::int16_t logFileNumber_ = 0;
};

}  // namespace zeltapj::core
