// ClipboardSnapshot: everything the clipboard holds at one moment, in every format it carries,
// to put back after the clipboard has been borrowed.
#pragma once

#include "automation/BStr.h"
#include "platform/Clipboard.h"

#include <optional>
#include <string>

namespace zeltapj::platform {

class ClipboardSnapshot {
 public:
  [[nodiscard]] static ClipboardSnapshot take(const Clipboard& clipboard);

  // Empties the clipboard, then puts back each format the snapshot holds.
  void restore(Clipboard& clipboard) const;

 private:
  std::optional<automation::BStr> text_;
  std::optional<std::string> rtf_;
  std::optional<std::string> picture_;
};

}  // namespace zeltapj::platform
