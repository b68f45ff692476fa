// The hosted window a slot gets when no factory knows its object: framed, empty, taking the
// focus and passing its input on.
#include "ui/win32/HostedWindow.h"

#include "ui/win32/WindowClasses.h"

namespace zeltapj::ui::win32 {

namespace {

class PlainHostedWindow final : public HostedWindow {
 public:
  explicit PlainHostedWindow(HWND parent)
      : hwnd_(CreateWindowExW(WS_EX_CLIENTEDGE, kPlainHostedClass, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP, 0, 0, 0,
                              0, parent, nullptr, moduleInstance(), nullptr)) {}
  ~PlainHostedWindow() override {
    if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  }
  PlainHostedWindow(const PlainHostedWindow&) = delete;
  PlainHostedWindow& operator=(const PlainHostedWindow&) = delete;
  [[nodiscard]] HWND handle() const override { return hwnd_; }

 private:
  HWND hwnd_;
};

}  // namespace

std::unique_ptr<HostedWindow> makePlainHostedWindow(HWND parent, ui::HostSlot&) {
  return std::make_unique<PlainHostedWindow>(parent);
}

}  // namespace zeltapj::ui::win32
