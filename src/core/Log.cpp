// The diagnostic log file.
#include "core/Log.h"

#include "automation/Conversions.h"

namespace zeltapj::core {

void Log::open() {
  if (!settings_.isLogEnabled()) return;
  if (logFileNumber_ != 0) {
    files_.close(logFileNumber_);
    // Zeroed before reopening: if the open below fails, no later write goes to the closed number.
    logFileNumber_ = 0;
  }
  const int number = files_.freeFile();
  files_.openForOutput(number, fileSystem_.joinPath(fileSystem_.componentFolder(), u"LogFile.txt"));
  // Stored only once the file is open, so an error on the way out leaves 0 and later writes do
  // nothing.
  logFileNumber_ = static_cast<std::int16_t>(number);
}

void Log::close() {
  if (!settings_.isLogEnabled()) return;
  if (logFileNumber_ == 0) return;
  files_.close(logFileNumber_);
  logFileNumber_ = 0;
}

void Log::WriteLog(const automation::Variant& text) {
  if (!settings_.isLogEnabled()) return;
  // Converted before the file check, so a conversion error comes out whether or not a file is
  // open.
  const automation::BStr line = text.isMissing() ? automation::BStr() : automation::cStr(text);
  if (logFileNumber_ == 0) return;
  files_.print(logFileNumber_, line);
}

void Log::writeRecord(automation::BStrView label, automation::BStrView rtf) {
  WriteLog();
  WriteLog(automation::Variant(label));
  WriteLog(automation::Variant(rtf));
  WriteLog();
}

// Prints straight to the file, because WriteLog would drop the record once the switch is off.
void Log::writeIgnoredFailure(automation::BStrView step, automation::BStrView what) {
  if (logFileNumber_ == 0) return;
  files_.print(logFileNumber_, u"");
  files_.print(logFileNumber_, automation::BStr(step) + u" failed : ");
  files_.print(logFileNumber_, what);
  files_.print(logFileNumber_, u"");
}

}  // namespace zeltapj::core
