// The end-to-end editor session: PowerPoint with a presentation and the add-in ZeltaJ, and
// Lexaro with a memory, all served by the stand-in host, which the component's DLL is loaded
// into as into PowerPoint. The client runs the add-in's Open through PowerPoint's Run while a
// second thread plays the translator with synthesized input only: typing, toolbar buttons by
// mouse, Alt+End, Get, Translate to Fuzzy, the superscript dialog, the palette, the close box
// and its question. Then it reads the slides and the stored window placement back.
// Usage: editor-session-client SHOTS_FOLDER (standin-host session ADDIN_FILE must be running).
#include <windows.h>

#include <commctrl.h>
#include <oleauto.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "Checks.h"
#include "SessionTexts.h"
#include "WindowDriving.h"
#include "automation/com/ComPtr.h"

namespace {

using namespace zeltapj::wine_tests;
namespace com = zeltapj::automation::com;

std::wstring shots;
// The windows are looked for in every process: only PowerPoint's shows the component's.
constexpr DWORD kAnyProcess = 0;

// The buttons by their place in the toolbars, separators and placeholders counted.
constexpr int kOpen = 0;
constexpr int kGet = 2;
constexpr int kView = 4;
constexpr int kRestoreSource = 5;
constexpr int kCopySource = 6;
constexpr int kSetCloseOpenGet = 8;
constexpr int kFuzzy = 9;
constexpr int kClose = 12;
constexpr int kBold = 2;
constexpr int kSubSuper = 7;
constexpr int kColour = 9;

// ---- Late binding on PowerPoint's objects ---------------------------------------------------

HRESULT invoke(IDispatch* object, const wchar_t* name, WORD kind, std::vector<VARIANT> args, VARIANT* result) {
  DISPID id = DISPID_UNKNOWN;
  auto* n = const_cast<wchar_t*>(name);
  HRESULT hr = object->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result, nullptr, nullptr);
  for (VARIANT& v : args) VariantClear(&v);
  return hr;
}

VARIANT number(long n) {
  VARIANT v;
  V_VT(&v) = VT_I4;
  V_I4(&v) = n;
  return v;
}

VARIANT text(const wchar_t* s) {
  VARIANT v;
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(s);
  return v;
}

// `object.name(args)` as VB reads it: a method or a property.
com::ComPtr<IDispatch> member(IDispatch* object, const wchar_t* name, std::vector<VARIANT> args = {}) {
  VARIANT result;
  VariantInit(&result);
  com::ComPtr<IDispatch> out;
  if (object != nullptr && SUCCEEDED(invoke(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(args), &result)) &&
      V_VT(&result) == VT_DISPATCH && V_DISPATCH(&result) != nullptr) {
    out = com::ComPtr<IDispatch>::adopt(V_DISPATCH(&result));
    V_VT(&result) = VT_EMPTY;
  }
  VariantClear(&result);
  return out;
}

// A property's value as text (numbers as VB writes them).
std::wstring valueOf(IDispatch* object, const wchar_t* name) {
  VARIANT result;
  VariantInit(&result);
  std::wstring out = L"(failed)";
  if (object != nullptr && SUCCEEDED(invoke(object, name, DISPATCH_PROPERTYGET, {}, &result)) &&
      SUCCEEDED(VariantChangeType(&result, &result, 0, VT_BSTR)))
    out = V_BSTR(&result);
  VariantClear(&result);
  return out;
}

com::ComPtr<IDispatch> textRange(IDispatch* powerPoint, long slide, long shape) {
  auto presentation = member(powerPoint, L"ActivePresentation");
  auto slides = member(presentation.get(), L"Slides");
  auto shapes = member(member(slides.get(), L"Item", {number(slide)}).get(), L"Shapes");
  return member(member(member(shapes.get(), L"Item", {number(shape)}).get(), L"TextFrame").get(), L"TextRange");
}

std::string slideText(IDispatch* powerPoint, long slide, long shape) {
  return narrow(valueOf(textRange(powerPoint, slide, shape).get(), L"Text"));
}

// The font of run `run` of a text range.
com::ComPtr<IDispatch> runFont(IDispatch* range, long run) {
  return member(member(range, L"Runs", {number(run)}).get(), L"Font");
}

// PowerPoint's application object from the running-object table, for the calling thread.
com::ComPtr<IDispatch> runningPowerPoint() {
  CLSID clsid{};
  com::ComPtr<IUnknown> running;
  com::ComPtr<IDispatch> powerPoint;
  if (SUCCEEDED(CLSIDFromProgID(L"PowerPoint.Application", &clsid)) &&
      SUCCEEDED(GetActiveObject(clsid, nullptr, running.put())))
    running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(powerPoint.put()));
  return powerPoint;
}

// ---- The translator --------------------------------------------------------------------------

struct Session {
  std::string failedStep;
  RECT placementAtClose{};
  COLORREF chosenColour = CLR_INVALID;
};

void failStep(Session& s, const char* step) {
  checkTrue(step, false);
  if (s.failedStep.empty()) s.failedStep = step;
}

// The editor window: the host's visible form with toolbars.
HWND editorWindow() {
  for (HWND w : visibleWindows(L"ZeltaPjForm", kAnyProcess))
    if (!childrenOfClass(w, TOOLBARCLASSNAMEW).empty()) return w;
  return nullptr;
}

struct Editor {
  HWND form = nullptr;
  HWND tm = nullptr;          // the translation-memory toolbar
  HWND formatting = nullptr;  // the formatting toolbar, which holds the font, size and zoom boxes
  HWND source = nullptr;
  HWND target = nullptr;
};

bool findEditor(Editor& e) {
  if (!waitFor([&] { return (e.form = editorWindow()) != nullptr; })) return false;
  settled(e.form);
  const auto toolbars = childrenOfClass(e.form, TOOLBARCLASSNAMEW);
  const auto combos = childrenOfClass(e.form, L"ComboBox");
  auto boxes = childrenOfClass(e.form, L"ZeltaPjTextBox");
  if (toolbars.size() != 2 || combos.empty() || boxes.size() != 2) return false;
  e.formatting = GetParent(combos[0]);
  e.tm = toolbars[0] == e.formatting ? toolbars[1] : toolbars[0];
  RECT a{};
  RECT b{};
  GetWindowRect(boxes[0], &a);
  GetWindowRect(boxes[1], &b);
  e.source = a.top < b.top ? boxes[0] : boxes[1];
  e.target = a.top < b.top ? boxes[1] : boxes[0];
  SetForegroundWindow(e.form);
  waitFor([&] { return GetForegroundWindow() == e.form; }, 5000);
  return true;
}

// Waits for the box to show the text; when it does not, says what it shows.
bool boxShows(HWND box, const std::wstring& expected, int ms = 20000) {
  if (waitFor([&] { return textOf(box) == expected; }, ms)) return true;
  std::printf("  the box shows \"%s\", not \"%s\"\n", narrow(textOf(box)).c_str(), narrow(expected).c_str());
  return false;
}

void pressButton(HWND toolbar, int index) {
  settled(toolbar);
  const RECT r = toolbarButtonRect(toolbar, index);
  click(centreOf(r));
  settled(toolbar);
}

// Whether the editor hid: the add-in's Run returned or the window is gone.
bool editorClosed(HWND form) {
  return waitFor([&] { return !IsWindow(form) || !IsWindowVisible(form); });
}

// The question the close box asks, answered with the button of that caption, by mouse.
bool answerQuestion(const wchar_t* title, const wchar_t* button) {
  HWND box = nullptr;
  if (!waitFor([&] {
        for (HWND w : visibleWindows(L"#32770", kAnyProcess)) {
          wchar_t caption[128] = {};
          GetWindowTextW(w, caption, 128);
          if (std::wstring(caption) == title) box = w;
        }
        return box != nullptr;
      }))
    return false;
  screenshot(box, shots, L"session-question");
  for (HWND b : childrenOfClass(box, L"Button")) {
    wchar_t caption[64] = {};
    GetWindowTextW(b, caption, 64);
    if (std::wstring(caption) == button) {
      click(centreOf(b));
      return waitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); });
    }
  }
  return false;
}

// A session that went wrong still ends: the editor is closed without saving, so that Run
// returns and the checks that follow report what is missing.
void endSession() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    HWND form = editorWindow();
    if (form == nullptr) return;
    for (HWND dialog : visibleWindows(L"ZeltaPjForm", kAnyProcess))
      if (dialog != form) PostMessageW(dialog, WM_CLOSE, 0, 0);
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    answerQuestion(L"Save Segment", L"&No");
    editorClosed(form);
  }
}

// The first run of the editor: slide 1's title has no match; the translator types it, half of
// it bold by the toolbar's button, and closes with Alt+End, which saves on Alt's release.
void firstRun(Session& s) {
  Editor e;
  if (!findEditor(e)) return failStep(s, "the editor window appears with its toolbars and boxes");
  if (!boxShows(e.source, session::kTitle1)) return failStep(s, "the source box shows slide 1's title");
  checkEqual("the target box is empty", narrow(textOf(e.target)), std::string());
  screenshot(e.form, shots, L"session-open");

  pressButton(e.formatting, kBold);
  checkTrue("the Bold button shows pressed", waitFor([&] { return toolbarButtonChecked(e.formatting, kBold); }, 5000));
  typeText(L"Bourrage papier");
  pressButton(e.formatting, kBold);
  checkTrue("... and released", waitFor([&] { return !toolbarButtonChecked(e.formatting, kBold); }, 5000));
  typeText(L" dans le bac 2.");
  if (!boxShows(e.target, L"Bourrage papier dans le bac 2.")) return failStep(s, "the typed translation is in the target");
  screenshot(e.form, shots, L"session-typed");

  SetForegroundWindow(e.form);
  settled(e.form);
  sendKey(VK_MENU, false);
  sendKey(VK_END, false);
  sendKey(VK_END, true);
  settled(e.form);
  checkTrue("Alt+End waits for Alt's release", IsWindowVisible(e.form) != FALSE);
  GetWindowRect(e.form, &s.placementAtClose);
  sendKey(VK_MENU, true);
  if (!editorClosed(e.form)) return failStep(s, "Set/Close closes the editor on Alt's release");
  HWND menu = FindWindowW(L"#32768", nullptr);
  checkTrue("no menu opened", menu == nullptr || !IsWindowVisible(menu));
}

// The second run: the editor opens where it closed, at slide 1's title with its translation;
// Open moves on, Get fetches the exact match, Translate to Fuzzy saves the exact matches up to
// slide 3's fuzzy one; the translator corrects it, colours it from the palette, adds a
// superscript mark through the dialog, moves the window and closes it with the close box,
// saving through the question.
void secondRun(Session& s) {
  Editor e;
  if (!findEditor(e)) return failStep(s, "the editor window appears again");
  RECT opened{};
  GetWindowRect(e.form, &opened);
  checkTrue("the editor opens where it was closed", EqualRect(&opened, &s.placementAtClose) != FALSE);
  if (!boxShows(e.source, session::kTitle1)) return failStep(s, "the source box shows slide 1's title again");
  checkEqual("the target box shows the saved translation", narrow(textOf(e.target)),
             std::string("Bourrage papier dans le bac 2."));

  pressButton(e.tm, kOpen);
  if (!boxShows(e.source, session::kUnits[0].source)) return failStep(s, "Open moves on to the body's first sentence");
  checkEqual("... with an empty target", narrow(textOf(e.target)), std::string());
  pressButton(e.tm, kGet);
  if (!boxShows(e.target, session::kUnits[0].target)) return failStep(s, "Get fetches the exact match");
  screenshot(e.form, shots, L"session-get");

  pressButton(e.tm, kFuzzy);
  if (!boxShows(e.source, session::kTitle3)) return failStep(s, "Translate to Fuzzy stops at slide 3");
  if (!boxShows(e.target, session::kUnits[3].target)) return failStep(s, "... with its fuzzy match in the target");
  screenshot(e.form, shots, L"session-fuzzy");

  // The correction, all of it then coloured with the palette's second patch.
  SetForegroundWindow(e.form);
  pressKey(e.form, 'A', {VK_CONTROL});
  settled(e.form);
  typeText(L"Remplacez le tambour");
  if (!boxShows(e.target, L"Remplacez le tambour")) return failStep(s, "the correction replaces the fuzzy match");
  pressKey(e.form, 'A', {VK_CONTROL});
  settled(e.form);
  pressButton(e.formatting, kColour);
  HWND palette = nullptr;
  const bool shown = waitFor([&] {
    for (HWND panel : childrenOfClass(e.form, L"ZeltaPjPanel")) {
      RECT r{};
      GetWindowRect(panel, &r);
      if (IsWindowVisible(panel) && r.right - r.left == 158 && r.bottom - r.top == 55) palette = panel;
    }
    return palette != nullptr;
  }, 5000);
  if (!shown) return failStep(s, "the Colour button shows the palette");
  screenshot(e.form, shots, L"session-palette");
  RECT panel{};
  GetWindowRect(palette, &panel);
  const POINT patch{panel.left + 9 + 18 + 6, panel.top + 9 + 6};
  HDC screenDc = GetDC(nullptr);
  const COLORREF seen = GetPixel(screenDc, patch.x, patch.y);
  ReleaseDC(nullptr, screenDc);
  std::printf("palette: second patch shows 0x%06lX\n", static_cast<unsigned long>(seen));
  click(patch);
  checkTrue("choosing a colour closes the palette", waitFor([&] { return !IsWindowVisible(palette); }, 5000));
  s.chosenColour = seen;

  // A superscript mark at the end: the dialog's Superscript box, then OK, then the mark typed.
  pressKey(e.form, VK_END);
  pressButton(e.formatting, kSubSuper);
  HWND dialog = nullptr;
  if (!waitFor([&] {
        for (HWND w : visibleWindows(L"ZeltaPjForm", kAnyProcess))
          if (w != e.form) dialog = w;
        return dialog != nullptr;
      }))
    return failStep(s, "the superscript button shows its dialog");
  settled(dialog);
  HWND superscript = nullptr;
  HWND ok = nullptr;
  HWND offset = childrenOfClass(dialog, L"Edit").empty() ? nullptr : childrenOfClass(dialog, L"Edit")[0];
  for (HWND b : childrenOfClass(dialog, L"Button")) {
    wchar_t caption[64] = {};
    GetWindowTextW(b, caption, 64);
    const std::wstring c = caption;
    if (c.find(L"Super") != std::wstring::npos || c.find(L"super") != std::wstring::npos) superscript = b;
    if (c == L"OK") ok = b;
  }
  if (superscript == nullptr || ok == nullptr || offset == nullptr)
    return failStep(s, "the dialog has its Superscript box, offset and OK");
  click(centreOf(superscript));
  checkTrue("ticking Superscript sets the offset to 30", waitFor([&] { return textOf(offset) == L"30"; }, 5000));
  screenshot(dialog, shots, L"session-superscript");
  click(centreOf(ok));
  if (!waitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }))
    return failStep(s, "OK closes the superscript dialog");
  SetForegroundWindow(e.form);
  waitFor([&] { return GetForegroundWindow() == e.form; }, 5000);
  typeText(L"1");
  if (!boxShows(e.target, L"Remplacez le tambour1")) return failStep(s, "the superscript mark is typed");

  // The translator puts the window where it suits them; the settings keep the place.
  SetWindowPos(e.form, nullptr, 64, 48, 1100, 640, SWP_NOZORDER);
  settled(e.form);
  screenshot(e.form, shots, L"session-corrected");
  GetWindowRect(e.form, &s.placementAtClose);

  PostMessageW(e.form, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (!answerQuestion(L"Save Segment", L"&Yes")) return failStep(s, "the close box asks to save the segment");
  if (!editorClosed(e.form)) return failStep(s, "Yes saves and closes the editor");
}

// The third run, through Open/Get: slide 1's title comes with the translation the first run
// stored in the memory; Set/Close/Open/Get moves on with the body's match; Restore Source puts
// the source back into the slide, Copy Source copies it into the target, the translator edits
// it and Preview saves it without closing; Close saves and closes.
void thirdRunSteps(Session& s, IDispatch* powerPoint) {
  Editor e;
  if (!findEditor(e)) return failStep(s, "Open/Get shows the editor");
  RECT opened{};
  GetWindowRect(e.form, &opened);
  checkTrue("the editor opens where it was moved to", EqualRect(&opened, &s.placementAtClose) != FALSE);
  if (!boxShows(e.source, session::kTitle1)) return failStep(s, "Open/Get starts at slide 1's title");
  if (!boxShows(e.target, L"Bourrage papier dans le bac 2."))
    return failStep(s, "... with the translation the memory took from the first run");

  pressButton(e.tm, kSetCloseOpenGet);
  if (!boxShows(e.source, session::kUnits[0].source)) return failStep(s, "Set/Close/Open/Get moves on");
  if (!boxShows(e.target, session::kUnits[0].target)) return failStep(s, "... and gets the match");

  pressButton(e.tm, kRestoreSource);
  if (!boxShows(e.target, L"")) return failStep(s, "Restore Source empties the target");
  // The slides are read only once the click has been handled: an automation call that reaches
  // PowerPoint's thread between the button's press and its release loses the click.
  checkTrue("the pointer moves on", hoverToolbarButton(e.tm, kCopySource));
  const std::string restored = narrow(std::wstring(session::kUnits[0].source) + L" " + session::kUnits[1].target);
  checkTrue("... and puts the source back into the slide",
            waitFor([&] { return slideText(powerPoint, 1, 2) == restored; }, 10000));
  pressButton(e.tm, kCopySource);
  if (!boxShows(e.target, session::kUnits[0].source)) return failStep(s, "Copy Source copies the source");
  pressKey(e.form, 'A', {VK_CONTROL});
  settled(e.form);
  typeText(L"Fermez le capot.");
  if (!boxShows(e.target, L"Fermez le capot.")) return failStep(s, "the edit replaces the copy");
  pressButton(e.tm, kView);
  checkTrue("the pointer moves on", hoverToolbarButton(e.tm, kRestoreSource));
  const std::string edited = narrow(std::wstring(L"Fermez le capot. ") + session::kUnits[1].target);
  checkTrue("Preview saves into the slide", waitFor([&] { return slideText(powerPoint, 1, 2) == edited; }, 10000));
  checkTrue("... and keeps the editor open", IsWindowVisible(e.form) != FALSE);
  screenshot(e.form, shots, L"session-preview");
  pressButton(e.tm, kClose);
  if (!editorClosed(e.form)) return failStep(s, "Close saves and closes");
}

void thirdRun(Session& s) {
  // This thread reads the slides while the editor runs, as a second automation client.
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  thirdRunSteps(s, runningPowerPoint().get());
  CoUninitialize();
}

struct Translator {
  Session* session;
  void (*run)(Session&);
};

DWORD WINAPI translatorThread(void* p) {
  auto& t = *static_cast<Translator*>(p);
  t.run(*t.session);
  if (!t.session->failedStep.empty()) endSession();
  return 0;
}

// Runs a macro of the add-in through PowerPoint's Run while `translator` works in the editor.
void runWithTranslator(IDispatch* powerPoint, Session& s, const wchar_t* macro, void (*translator)(Session&)) {
  Translator t{&s, translator};
  HANDLE thread = CreateThread(nullptr, 0, translatorThread, &t, 0, nullptr);
  VARIANT result;
  VariantInit(&result);
  const HRESULT hr = invoke(powerPoint, L"Run", DISPATCH_METHOD, {text(macro)}, &result);
  VariantClear(&result);
  checkEqual(narrow(std::wstring(L"Run ") + macro).c_str(), static_cast<long>(hr), static_cast<long>(S_OK));
  checkTrue("the translator finished in time", WaitForSingleObject(thread, 120000) == WAIT_OBJECT_0);
  CloseHandle(thread);
}

std::string storedPlacement(const wchar_t* name) {
  wchar_t value[64] = {};
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\KORVAL PPZelta\\Environment", name,
                   RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return "(none)";
  return narrow(value);
}

void checkSlidesAndPlacement(IDispatch* powerPoint, const Session& s);

void editorSession() {
  const com::ComPtr<IDispatch> powerPoint = runningPowerPoint();
  checkTrue("PowerPoint runs", static_cast<bool>(powerPoint));
  if (!powerPoint) return;
  checkEqual("the presentation's slides", narrow(valueOf(member(member(powerPoint.get(), L"ActivePresentation").get(),
                                                                    L"Slides").get(), L"Count")),
             std::string("3"));

  Session s;
  runWithTranslator(powerPoint.get(), s, L"ZeltaJ!modMain.PPWinOpen", firstRun);
  runWithTranslator(powerPoint.get(), s, L"ZeltaJ!modMain.PPWinOpen", secondRun);
  checkSlidesAndPlacement(powerPoint.get(), s);
  runWithTranslator(powerPoint.get(), s, L"ZeltaJ!modMain.PPWinOpenGet", thirdRun);
  checkEqual("slide 1's body after the third run", slideText(powerPoint.get(), 1, 2),
             narrow(std::wstring(L"Fermez le capot. ") + session::kUnits[1].target));
  checkEqual("slide 1's title kept", slideText(powerPoint.get(), 1, 1), std::string("Bourrage papier dans le bac 2."));
}

// What the first two runs left in the slides, read through PowerPoint's automation, and the
// window's place in the settings.
void checkSlidesAndPlacement(IDispatch* powerPoint, const Session& s) {

  checkEqual("slide 1's title", slideText(powerPoint, 1, 1), std::string("Bourrage papier dans le bac 2."));
  auto title = textRange(powerPoint, 1, 1);
  checkEqual("... its bold part", narrow(valueOf(member(title.get(), L"Runs", {number(1)}).get(), L"Text")),
             std::string("Bourrage papier"));
  checkEqual("... bold", narrow(valueOf(runFont(title.get(), 1).get(), L"Bold")), std::string("-1"));
  checkEqual("... the rest not", narrow(valueOf(runFont(title.get(), 2).get(), L"Bold")), std::string("0"));
  checkEqual("slide 1's body, from the memory",
             slideText(powerPoint, 1, 2),
             narrow(std::wstring(session::kUnits[0].target) + L" " + session::kUnits[1].target));
  checkEqual("slide 2, an exact match on the way", slideText(powerPoint, 2, 1), narrow(session::kUnits[2].target));
  checkEqual("slide 3, corrected", slideText(powerPoint, 3, 1), std::string("Remplacez le tambour1"));
  auto third = textRange(powerPoint, 3, 1);
  checkEqual("... the mark raised", narrow(valueOf(runFont(third.get(), 2).get(), L"BaselineOffset")), std::string("0.3"));
  checkEqual("... the text not", narrow(valueOf(runFont(third.get(), 1).get(), L"BaselineOffset")), std::string("0"));
  checkEqual("... coloured as the patch chosen showed",
             narrow(valueOf(member(runFont(third.get(), 1).get(), L"Color").get(), L"RGB")),
             std::to_string(static_cast<unsigned long>(s.chosenColour)));
  checkTrue("... a colour of the deck's text", s.chosenColour == static_cast<COLORREF>(session::kTitleColour) ||
                                                   s.chosenColour == static_cast<COLORREF>(session::kBodyColour));

  // The settings hold the window's place and size at its close, in twips.
  HDC dc = GetDC(nullptr);
  const long tpp = 1440 / GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(nullptr, dc);
  const RECT& r = s.placementAtClose;
  checkEqual("stored Left", storedPlacement(L"Left"), std::to_string(r.left * tpp));
  checkEqual("stored Top", storedPlacement(L"Top"), std::to_string(r.top * tpp));
  checkEqual("stored Width", storedPlacement(L"Width"), std::to_string((r.right - r.left) * tpp));
  // The window's own height counts its frame as the toolkit has it, which may stand a pixel
  // apart from the one Wine draws; reopening gives the same window (checked above).
  const long storedHeight = std::atol(storedPlacement(L"Height").c_str());
  checkTrue("stored Height, within a pixel", std::labs(storedHeight - (r.bottom - r.top) * tpp) <= tpp);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: editor-session-client SHOTS_FOLDER\n");
    return 2;
  }
  shots = argv[1];
  CoInitialize(nullptr);
  const int code = runChecks("editor-session-client", {[] { editorSession(); }});
  CoUninitialize();
  return code;
}
