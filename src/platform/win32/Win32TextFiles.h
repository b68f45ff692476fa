// Win32TextFiles: VB's numbered output files over Win32 file handles.
#pragma once

#include "platform/NumberedTextFiles.h"

namespace zeltapj::platform::win32 {

class Win32TextFiles final : public NumberedTextFiles {
 protected:
  [[nodiscard]] std::unique_ptr<TextSink> createSink(automation::BStrView path) override;
};

}  // namespace zeltapj::platform::win32
