// message-box-answerer: stands in for the user in front of the screen while a script runs — it
// finds every message box another process shows, prints it and presses its OK button (a box
// without one its Cancel, No or Abort button, whichever it has first, named in the report).
//   message-box-answerer run    prints "BOX <title> | <prompt>" per box until "... stop"
// Without a stop it ends by itself after ten minutes, so that a runner that died leaves nothing
// behind.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

#include "MessageBoxWindows.h"
#include "StopEvent.h"

namespace {

constexpr const wchar_t* kStopEvent = L"ZeltaPjMessageBoxAnswererStop";
// A box stays on the screen a moment after its button is pressed; one still there after this
// long missed the press (a busy machine) and is pressed again.
constexpr ULONGLONG kPressAgainMs = 2000;

std::string utf8(const std::wstring& text) {
  std::string out(static_cast<std::size_t>(text.size() * 4 + 1), '\0');
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                    static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return out;
}

struct Answer {
  int id;
  const char* name;  // in the report; none for OK, the answer the suites expect
};

// The button that answers a box and goes no further than it must.
const Answer* answerOf(HWND box, HWND& button) {
  static constexpr Answer kAnswers[] = {{IDOK, nullptr}, {IDCANCEL, "Cancel"}, {IDNO, "No"}, {IDABORT, "Abort"}};
  for (const Answer& answer : kAnswers)
    if ((button = GetDlgItem(box, answer.id)) != nullptr) return &answer;
  return nullptr;
}

// When each box on the screen was last pressed.
using Pressed = std::map<HWND, ULONGLONG>;

BOOL CALLBACK answerIfBox(HWND window, LPARAM param) {
  auto& pressed = *reinterpret_cast<Pressed*>(param);
  if (!zeltapj::wine_tests::isMessageBox(window, false)) return TRUE;
  const ULONGLONG now = GetTickCount64();
  const auto seen = pressed.find(window);
  if (seen != pressed.end() && now - seen->second < kPressAgainMs) return TRUE;
  HWND button = nullptr;
  const Answer* answer = answerOf(window, button);
  if (answer == nullptr) return TRUE;
  if (seen == pressed.end()) {
    // A prompt's line breaks on one line of the report.
    std::wstring prompt = zeltapj::wine_tests::messageBoxPrompt(window);
    for (wchar_t& c : prompt)
      if (c == L'\r' || c == L'\n') c = L' ';
    const std::string pressedName = answer->name != nullptr ? std::string(" -> ") + answer->name : "";
    std::printf("BOX %s | %s%s\n", utf8(zeltapj::wine_tests::messageBoxTitle(window)).c_str(), utf8(prompt).c_str(),
                pressedName.c_str());
    std::fflush(stdout);
  }
  pressed[window] = now;
  PostMessageW(button, BM_CLICK, 0, 0);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 || (wcscmp(argv[1], L"run") != 0 && wcscmp(argv[1], L"stop") != 0)) {
    std::printf("usage: message-box-answerer run|stop\n");
    return 2;
  }
  if (wcscmp(argv[1], L"stop") == 0) return zeltapj::wine_tests::signalStopEvent(kStopEvent) ? 0 : 1;
  const HANDLE stop = zeltapj::wine_tests::createStopEvent(kStopEvent);
  if (stop == nullptr) {
    std::printf("cannot create the stop event\n");
    return 1;
  }
  std::printf("READY answerer\n");
  std::fflush(stdout);
  Pressed pressed;
  const ULONGLONG deadline = GetTickCount64() + zeltapj::wine_tests::kLongestHelperRunMs;
  bool stopped = false;
  while (!(stopped = WaitForSingleObject(stop, 50) == WAIT_OBJECT_0) && GetTickCount64() < deadline) {
    // Boxes that have gone: their handles may come back for new ones.
    std::erase_if(pressed, [](const auto& entry) { return !IsWindow(entry.first); });
    EnumWindows(answerIfBox, reinterpret_cast<LPARAM>(&pressed));
  }
  if (!stopped)
    std::printf("message-box-answerer: no stop within %lu minutes; ending\n",
                zeltapj::wine_tests::kLongestHelperRunMs / 60000);
  CloseHandle(stop);
  return stopped ? 0 : 1;
}
