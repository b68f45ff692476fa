// Clipboard: the system clipboard as the component sees it, with the three formats it uses.
#pragma once

#include <optional>
#include <string>

#include "automation/BStr.h"

namespace zeltapj::platform {

enum class ClipboardFormat { PlainText, Rtf, Picture };

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Removes every format from the clipboard.
  virtual void clear() = 0;
  // Each setter replaces what its own format held; the other formats stay.
  // RTF is 8-bit text on every platform, so it travels as bytes.
  virtual void setText(const automation::BStr& text) = 0;
  virtual void setRtf(const std::string& rtf) = 0;
  // Picture data is opaque to the component (a command-bar button face, for example).
  virtual void setPicture(const std::string& pictureBytes) = 0;

  [[nodiscard]] virtual bool has(ClipboardFormat format) const = 0;
  [[nodiscard]] virtual std::optional<automation::BStr> text() const = 0;
  [[nodiscard]] virtual std::optional<std::string> rtf() const = 0;
  [[nodiscard]] virtual std::optional<std::string> picture() const = 0;
};

}  // namespace zeltapj::platform
