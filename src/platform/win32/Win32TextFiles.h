// Win32TextFiles: VB's numbered output files over Win32 file handles, in the ANSI code page.
#pragma once

#include "platform/NumberedTextFiles.h"

namespace zeltapj::platform::win32 {

class Win32TextFiles final : public NumberedTextFiles {
 protected:
  [[nodiscard]] std::unique_ptr<TextSink> createSink(automation::BStrView path, bool append) override;
  // The system's ANSI code page, "?" for what it cannot hold, as Print # writes.
  [[nodiscard]] std::string encode(automation::BStrView text) const override;
};

}  // namespace zeltapj::platform::win32
