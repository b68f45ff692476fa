// InProcessClipboard: a clipboard that lives in the process, the clipboard of the Linux build.
#pragma once

#include "platform/Clipboard.h"

#include <optional>
#include <string>

namespace zeltapj::platform {

// There is no desktop clipboard to share on the headless platform; the component, its
// stand-ins and the tests all see this one. Tests use it as their fake as well.
class InProcessClipboard final : public Clipboard {
 public:
  void clear() override;
  void setText(const automation::BStr& text) override;
  void setRtf(const std::string& rtf) override;
  void setPicture(const std::string& pictureBytes) override;

  [[nodiscard]] bool has(ClipboardFormat format) const override;
  [[nodiscard]] std::optional<automation::BStr> text() const override { return text_; }
  [[nodiscard]] std::optional<std::string> rtf() const override { return rtf_; }
  [[nodiscard]] std::optional<std::string> picture() const override { return picture_; }

 private:
  std::optional<automation::BStr> text_;
  std::optional<std::string> rtf_;
  std::optional<std::string> picture_;
};

}  // namespace zeltapj::platform
