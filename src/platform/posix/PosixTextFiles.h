// PosixTextFiles: VB's sequential output files as unbuffered file descriptors.
#pragma once

#include "platform/NumberedTextFiles.h"

namespace zeltapj::platform::posix {

// Each print is one write(2) on the descriptor, so it is in the file when print returns.
class PosixTextFiles final : public NumberedTextFiles {
 protected:
  [[nodiscard]] std::unique_ptr<TextSink> createSink(automation::BStrView path, bool append) override;
};

}  // namespace zeltapj::platform::posix
