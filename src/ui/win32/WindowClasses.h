// WindowClasses: the window classes of the realisation — forms, panels, plain hosted windows —
// and the subclass every Windows control gets so that its input reaches the desktop.
#pragma once

#include <windows.h>

namespace zeltapj::ui::win32 {

inline constexpr const wchar_t* kFormClass = L"ZeltaPjForm";
inline constexpr const wchar_t* kPanelClass = L"ZeltaPjPanel";
inline constexpr const wchar_t* kPlainHostedClass = L"ZeltaPjHosted";
// The property of a form's window that holds its FormWindow.
inline constexpr const wchar_t* kFormProperty = L"ZeltaPj.FormWindow";

// The module the realisation is linked into (the DLL), whose instance the classes belong to.
[[nodiscard]] HINSTANCE moduleInstance();
// Registers the classes while any realisation lives; the last one to go unregisters them,
// so that a DLL unloaded and loaded again registers its procedures afresh.
void registerWindowClasses();
void unregisterWindowClasses();

// Routes a Windows control's keys, focus and the notifications of its children through its
// form window; the control's own procedure gets the rest.
void subclassControl(HWND control);

}  // namespace zeltapj::ui::win32
