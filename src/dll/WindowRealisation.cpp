// The DLL's realisation, with the rich-text boxes in their own windows: every key goes through
// the desktop to the box, which edits its model; the box's window draws what the model holds.
#include "dll/WindowRealisation.h"

#include "dll/WindowlessRealisation.h"
#include "richtext/ctrlRTFBox.h"
#include "richtext/win32/BoxWindow.h"
#include "ui/HostSlot.h"
#include "ui/win32/HostedWindow.h"
#include "ui/win32/Win32Realisation.h"

namespace zeltapj::dll {

namespace {

// A host slot's rich-text box: the box's window, its input taking the desktop's road.
class RichTextBoxWindow final : public ui::win32::HostedWindow {
 public:
  RichTextBoxWindow(HWND parent, std::shared_ptr<richtext::ctrlRTFBox> box)
      : window_(parent, std::move(box), WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL,
                richtext::win32::BoxInputPath{ui::win32::deliverKeyMessage, ui::win32::deliverMouseDown,
                                              ui::win32::deliverFocusMessage},
                WS_EX_CLIENTEDGE) {}

  [[nodiscard]] HWND handle() const override { return window_.handle(); }
  void refresh() override { window_.refresh(); }

 private:
  richtext::win32::BoxWindow window_;
};

std::unique_ptr<ui::win32::HostedWindow> makeBoxWindow(HWND parent, ui::HostSlot& slot) {
  if (auto* hosted = dynamic_cast<ui::HostedObject<richtext::ctrlRTFBox>*>(slot.hosted().get())) {
    return std::make_unique<RichTextBoxWindow>(parent, hosted->object());
  }
  return ui::win32::makePlainHostedWindow(parent, slot);
}

}  // namespace

std::shared_ptr<ui::Realisation> makeRealisation() {
  // A service session has nobody to see a window: its forms keep their state only.
  if (!ui::win32::Win32Realisation::displayAvailable()) return std::make_shared<WindowlessRealisation>();
  auto windows = std::make_shared<ui::win32::Win32Realisation>();
  windows->setHostedWindowFactory(makeBoxWindow);
  return windows;
}

}  // namespace zeltapj::dll
