// Clipboard: the system clipboard as the component sees it, with the three formats it uses,
// and a copy of everything it holds to put back after borrowing it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "automation/BStr.h"

namespace zeltapj::platform {

enum class ClipboardFormat { PlainText, Rtf, Picture };

// Everything a clipboard held at one moment, in every format, in the form its platform keeps
// it (file lists, HTML, another program's own formats as well as the three above). Only the
// kind of clipboard that took it can put it back.
class ClipboardContents {
 public:
  virtual ~ClipboardContents() = default;
};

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

  // A copy of every format the clipboard holds now; later changes to the clipboard leave it
  // as it is.
  [[nodiscard]] virtual std::unique_ptr<const ClipboardContents> contents() const = 0;
  // Empties the clipboard and puts back every format of contents, which this kind of
  // clipboard took (another kind raises std::invalid_argument). The same contents may be put
  // back more than once.
  virtual void restore(const ClipboardContents& contents) = 0;
};

}  // namespace zeltapj::platform
