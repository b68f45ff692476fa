// message-box-answerer: stands in for the user in front of the screen while a script runs — it
// finds every message box another process shows, prints it and presses its OK button.
//   message-box-answerer run    prints "BOX <title> | <prompt>" per box until "... stop"
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr const wchar_t* kStopEvent = L"ZeltaPjMessageBoxAnswererStop";

struct Sweep {
  std::set<HWND>* answered;
  std::wstring prompt;
};

BOOL CALLBACK promptText(HWND child, LPARAM param) {
  wchar_t className[32] = {};
  GetClassNameW(child, className, 32);
  wchar_t text[512] = {};
  GetWindowTextW(child, text, 512);
  // The icon is a static too, without text.
  if (_wcsicmp(className, L"Static") == 0 && text[0] != 0) reinterpret_cast<Sweep*>(param)->prompt = text;
  return TRUE;
}

std::string utf8(const std::wstring& text) {
  std::string out(static_cast<std::size_t>(text.size() * 4 + 1), '\0');
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                    static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return out;
}

BOOL CALLBACK answerIfBox(HWND window, LPARAM param) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[32] = {};
  GetClassNameW(window, className, 32);
  auto* sweep = reinterpret_cast<Sweep*>(param);
  if (process == GetCurrentProcessId() || wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window) ||
      sweep->answered->contains(window))
    return TRUE;
  const HWND ok = GetDlgItem(window, IDOK);
  if (ok == nullptr) return TRUE;
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  sweep->prompt.clear();
  EnumChildWindows(window, promptText, param);
  // A prompt's line breaks on one line of the report.
  std::wstring prompt = sweep->prompt;
  for (wchar_t& c : prompt)
    if (c == L'\r' || c == L'\n') c = L' ';
  std::printf("BOX %s | %s\n", utf8(title).c_str(), utf8(prompt).c_str());
  std::fflush(stdout);
  sweep->answered->insert(window);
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
    Sweep sweep{&answered, {}};
    EnumWindows(answerIfBox, reinterpret_cast<LPARAM>(&sweep));
  }
  CloseHandle(stop);
  return 0;
}
