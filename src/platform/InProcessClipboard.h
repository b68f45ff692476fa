// InProcessClipboard: a clipboard that lives in the process, the clipboard of the Linux build.
#pragma once

#include "platform/Clipboard.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zeltapj::platform {

// There is no desktop clipboard to share on the headless platform; the component, its
// stand-ins and the tests all see this one. Tests use it as their fake as well. Besides the
// component's three formats it holds formats by name, as other programs put them on a
// desktop's clipboard ("HTML Format", "FileNameW", a program's own), each as bytes.
class InProcessClipboard final : public Clipboard {
 public:
  void clear() override;
  void setText(const automation::BStr& text) override;
  void setRtf(const std::string& rtf) override;
  void setPicture(const std::string& pictureBytes) override;

  [[nodiscard]] bool has(ClipboardFormat format) const override;
  [[nodiscard]] std::optional<automation::BStr> text() const override { return state_.text; }
  [[nodiscard]] std::optional<std::string> rtf() const override { return state_.rtf; }
  [[nodiscard]] std::optional<std::string> picture() const override { return state_.picture; }

  [[nodiscard]] std::unique_ptr<const ClipboardContents> contents() const override;
  void restore(const ClipboardContents& contents) override;

  // A format by its name; replaces what that format held and leaves the others.
  void setData(automation::BStrView format, std::string bytes);
  [[nodiscard]] std::optional<std::string> data(automation::BStrView format) const;

  struct State {
    std::optional<automation::BStr> text;
    std::optional<std::string> rtf;
    std::optional<std::string> picture;
    std::map<automation::BStr, std::string, std::less<>> named;
  };

 private:
  State state_;
};

}  // namespace zeltapj::platform
