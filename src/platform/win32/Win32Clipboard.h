// Win32Clipboard: the system clipboard with Unicode text, "Rich Text Format" and bitmaps.
#pragma once

#include "platform/Clipboard.h"

namespace zeltapj::platform::win32 {

// Text travels as CF_UNICODETEXT, RTF as the registered "Rich Text Format" (its 8-bit
// bytes), pictures as CF_DIB, from which the system offers CF_BITMAP as well; a picture's
// bytes are those of a .bmp file. A setter empties the clipboard and puts the other two of
// these formats back beside its own, so nothing the system derived from older data (CF_TEXT,
// CF_BITMAP) lingers; other programs' formats go, as with any copy. The clipboard is opened
// for a hidden window of the creating thread, so that what is set keeps an owner; a clipboard
// that another program holds open beyond a short wait raises automation::Error 521.
//
// contents copies every format on the clipboard, each as the kind of handle Windows keeps it
// in (memory, a bitmap, a metafile, a palette), leaving out what the system derived from
// another format, which comes back by itself, and what only its owner can copy (owner-drawn,
// private and GDI-object formats). restore puts copies of those back, so that the same
// contents can be restored again.
class Win32Clipboard final : public Clipboard {
 public:
  Win32Clipboard() = default;
  ~Win32Clipboard() override;
  Win32Clipboard(const Win32Clipboard&) = delete;
  Win32Clipboard& operator=(const Win32Clipboard&) = delete;

  void clear() override;
  void setText(const automation::BStr& text) override;
  void setRtf(const std::string& rtf) override;
  // Bytes that are not a Windows bitmap raise automation::Error 481 (invalid picture).
  void setPicture(const std::string& pictureBytes) override;

  [[nodiscard]] bool has(ClipboardFormat format) const override;
  [[nodiscard]] std::optional<automation::BStr> text() const override;
  [[nodiscard]] std::optional<std::string> rtf() const override;
  [[nodiscard]] std::optional<std::string> picture() const override;

  [[nodiscard]] std::unique_ptr<const ClipboardContents> contents() const override;
  void restore(const ClipboardContents& contents) override;

 private:
  class Session;
  void* ownerWindow() const;

  mutable void* owner_ = nullptr;  // HWND
};

// The number Windows registered for the "Rich Text Format" clipboard format.
[[nodiscard]] unsigned rtfClipboardFormat();

}  // namespace zeltapj::platform::win32
