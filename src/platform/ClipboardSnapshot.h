// ClipboardSnapshot: everything the clipboard holds at one moment, in every format it carries,
// to put back after the clipboard has been borrowed.
#pragma once

#include "platform/Clipboard.h"

#include <memory>

namespace zeltapj::platform {

class ClipboardSnapshot {
 public:
  [[nodiscard]] static ClipboardSnapshot take(const Clipboard& clipboard);

  // Empties the clipboard, then puts back each format the snapshot holds.
  void restore(Clipboard& clipboard) const;

 private:
  explicit ClipboardSnapshot(std::unique_ptr<const ClipboardContents> contents) : contents_(std::move(contents)) {}

  std::unique_ptr<const ClipboardContents> contents_;
};

}  // namespace zeltapj::platform
