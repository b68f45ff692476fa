// FakeTextFiles: sequential text output into memory, with failures on demand.
#pragma once

#include "platform/NumberedTextFiles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace zeltapj::platform::fakes {

// File numbers and their errors are the real ones (NumberedTextFiles); only the files are
// strings. A file's content outlives its closing, so a test can read the log afterwards.
class FakeTextFiles final : public NumberedTextFiles {
 public:
  [[nodiscard]] std::optional<std::string> contents(automation::BStrView path) const;
  // Opening this path raises the VB error number given (70 for a read-only folder, say).
  void failOpen(automation::BStrView path, std::int32_t errorNumber);
  // Every later print raises this VB error number (61 for a full disk); nullopt stops it.
  void failPrintsWith(std::optional<std::int32_t> errorNumber) { printFailure_ = errorNumber; }

 protected:
  [[nodiscard]] std::unique_ptr<TextSink> createSink(automation::BStrView path, bool append) override;

 private:
  std::map<automation::BStr, std::string> files_;
  std::map<automation::BStr, std::int32_t> openFailures_;
  std::optional<std::int32_t> printFailure_;
};

}  // namespace zeltapj::platform::fakes
