// Win32Realisation: the window toolkit on Win32 — a top-level window per shown form, Windows
// controls for its controls, input from window messages into the desktop, and the modal loop
// as a message loop on the caller's thread.
#pragma once

#include "ui/Realisation.h"
#include "ui/win32/HostedWindow.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zeltapj::ui::win32 {

class FormWindow;

// The toolkit stays the one owner of state: window procedures turn messages into the
// desktop's input members and nothing else, and invalidate() pushes what a control shows out
// to its window, with the notifications that push causes ignored. A form gets its window when
// it is first shown after loading and loses it when it unloads; geometry stays in twips and
// is converted with the display's own twips per pixel, which the realisation gives the
// desktop's screen when the first form loads.
//
// After every message it dispatched, the realisation brings the windows level with what the
// toolkit holds and knows no event for: the focused control, form captions, the hosted
// windows (refresh()).
class Win32Realisation final : public Realisation {
 public:
  Win32Realisation();
  ~Win32Realisation() override;
  Win32Realisation(const Win32Realisation&) = delete;
  Win32Realisation& operator=(const Win32Realisation&) = delete;

  // Whether this process can show windows at all (an interactive window station); without,
  // a modal loop raises 445 as a build without windows does.
  [[nodiscard]] static bool displayAvailable();

  void setHostedWindowFactory(HostedWindowFactory factory) { hostedFactory_ = std::move(factory); }
  [[nodiscard]] const HostedWindowFactory& hostedWindowFactory() const { return hostedFactory_; }

  // The window of a form while it has one.
  [[nodiscard]] HWND windowOf(const Form& form) const;

  void formLoaded(Form& form) override;
  void formUnloaded(Form& form) override;
  void formShown(Form& form) override;
  void formHidden(Form& form) override;
  void formMoved(Form& form) override;
  void invalidate(Control& control) override;
  void runOneIteration(Desktop& desktop) override;
  [[nodiscard]] bool hasPendingInput() const override;

  // For the form windows: after an event the desktop handled.
  void afterEvent(Desktop& desktop);
  // The font of a face name in the dialog size, made once.
  [[nodiscard]] HFONT fontOf(const std::u16string& face);
  // Events being handled by the form windows: windows of unloaded forms go when it is 0.
  int eventDepth = 0;

 private:
  void retireWindows();
  // WM_QUIT came to the modal loop: the loop's form goes, the quit goes on.
  void quitArrived(Desktop& desktop, int exitCode);

  HostedWindowFactory hostedFactory_;
  std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
  // Windows of unloaded forms, destroyed but kept until no message of theirs is being handled.
  std::vector<std::unique_ptr<FormWindow>> retired_;
  std::map<std::u16string, HFONT> fonts_;
  bool screenSet_ = false;
};

}  // namespace zeltapj::ui::win32
