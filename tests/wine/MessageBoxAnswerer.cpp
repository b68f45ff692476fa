// message-box-answerer: stands in for the user in front of the screen while a script runs — it
// finds every message box another process shows, prints it and presses its OK button.
//   message-box-answerer run    prints "BOX <title> | <prompt>" per box until "... stop"
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

#include "MessageBoxWindows.h"

namespace {

constexpr const wchar_t* kStopEvent = L"ZeltaPjMessageBoxAnswererStop";

std::string utf8(const std::wstring& text) {
  std::string out(static_cast<std::size_t>(text.size() * 4 + 1), '\0');
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                    static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return out;
}

// Answers each box once: a box stays on the screen a moment after its button is pressed.
BOOL CALLBACK answerIfBox(HWND window, LPARAM param) {
  auto* answered = reinterpret_cast<std::set<HWND>*>(param);
  if (!zeltapj::wine_tests::isMessageBox(window, false) || answered->contains(window)) return TRUE;
  const HWND ok = GetDlgItem(window, IDOK);
  if (ok == nullptr) return TRUE;
  // A prompt's line breaks on one line of the report.
  std::wstring prompt = zeltapj::wine_tests::messageBoxPrompt(window);
  for (wchar_t& c : prompt)
    if (c == L'\r' || c == L'\n') c = L' ';
  std::printf("BOX %s | %s\n", utf8(zeltapj::wine_tests::messageBoxTitle(window)).c_str(), utf8(prompt).c_str());
  std::fflush(stdout);
  answered->insert(window);
  PostMessageW(ok, BM_CLICK, 0, 0);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 || (wcscmp(argv[1], L"run") != 0 && wcscmp(argv[1], L"stop") != 0)) {
    std::printf("usage: message-box-answerer run|stop\n");
    return 2;
  }
  if (wcscmp(argv[1], L"stop") == 0) {
    const HANDLE stop = OpenEventW(EVENT_MODIFY_STATE, FALSE, kStopEvent);
    if (stop == nullptr) return 1;
    SetEvent(stop);
    CloseHandle(stop);
    return 0;
  }
  const HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, kStopEvent);
  std::printf("READY answerer\n");
  std::fflush(stdout);
  std::set<HWND> answered;
  while (WaitForSingleObject(stop, 50) == WAIT_TIMEOUT) {
    EnumWindows(answerIfBox, reinterpret_cast<LPARAM>(&answered));
  }
  CloseHandle(stop);
  return 0;
}
