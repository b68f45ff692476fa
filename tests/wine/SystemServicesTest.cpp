// The Win32 services under Wine that answer from the system: settings where VBA's GetSetting
// reads them, INI files through the system's reader and through our own, file attributes and
// the module's folder, the tick count and the key state, and message boxes answered through
// their buttons.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Checks.h"
#include "MessageBoxWindows.h"
#include "automation/Error.h"
#include "platform/IniProfileReader.h"
#include "platform/Keyboard.h"
#include "platform/StreamFileReader.h"
#include "platform/win32/Win32CodePages.h"
#include "platform/win32/Win32Devices.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32ProfileReader.h"
#include "platform/win32/Win32SettingsStore.h"

namespace {

using namespace zeltapj;
using namespace zeltapj::wine_tests;
using automation::BStr;
using automation::BStrView;
namespace win32 = platform::win32;

// GetTempPathW returns the path with a closing backslash, so callers append a file or folder name
// without adding a separator.
std::wstring tempFolder() {
  wchar_t buffer[MAX_PATH];
  GetTempPathW(MAX_PATH, buffer);
  return buffer;
}

// Copies unit by unit. wchar_t is a 16-bit UTF-16 unit on Windows, so a surrogate pair passes
// through unchanged.
BStr bstr(const std::wstring& text) { return BStr(text.begin(), text.end()); }

// Writes the bytes as given, with no line-end translation, and replaces an existing file. The
// length comes from the string, so zero bytes, as in UTF-16 text, are written too.
void writeFile(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// ---- settings -------------------------------------------------------------------------------

constexpr const wchar_t* kTestApp = L"Software\\VB and VBA Program Settings\\ZeltaPj Wine Test";

// What VBA's GetSetting finds: the string value under the application's section key.
std::optional<std::wstring> registryValue(const wchar_t* section, const wchar_t* name) {
  const std::wstring key = std::wstring(kTestApp) + L"\\" + section;
  wchar_t buffer[256];
  // RegGetValueW takes and returns this size in bytes, not characters. A value that does not fit
  // the 256 characters makes the call fail and reads as no value.
  DWORD size = sizeof buffer;
  DWORD type = 0;
  // RRF_RT_ANY accepts a value of whatever type, so the test of type that follows is what turns a
  // number or binary value into nullopt.
  if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_ANY, &type, buffer, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  return std::wstring(buffer);
}

void settings() {
  // Clears what an interrupted run may have left, since the first check needs the value to be
  // absent. The result is ignored because the key is normally not there.
  RegDeleteTreeW(HKEY_CURRENT_USER, kTestApp);
  win32::Win32SettingsStore store;
  // Must stay equal to the last part of kTestApp. The direct registry reads and both deletions go
  // through that path, while the store is given this name.
  const BStrView app = u"ZeltaPj Wine Test";

  checkEqual("nothing stored yet", store.read(app, u"Options", u"Lang", u"<none>"), BStr(u"<none>"));
  store.write(app, u"Options", u"Lang", u"3");
  checkEqual("read back", store.read(app, u"Options", u"Lang", u""), BStr(u"3"));
  // Reads the registry without the store. A store that wrote and read consistently in the wrong
  // place would pass the check above but fail here, where nullopt differs from "3".
  checkTrue("a string value where GetSetting reads it", registryValue(L"Options", L"Lang") == std::wstring(L"3"));
  checkEqual("names in another case", store.read(app, u"OPTIONS", u"lang", u""), BStr(u"3"));
  // Registry names ignore case, so this must overwrite the 3 stored under Options and Lang. The
  // read below, with the first spelling, then gives 0.
  store.write(app, u"options", u"LANG", u"0");
  checkEqual("a write in another case replaces the value", store.read(app, u"Options", u"Lang", u""), BStr(u"0"));
  // The section exists by now and only the value is missing, whereas in the first check the
  // section was missing as well.
  checkEqual("another key of the section", store.read(app, u"Options", u"Left", u"<none>"), BStr(u"<none>"));

  // Values of every kind come back as written: empty (not the default), outside the BMP, with
  // a zero character inside, longer than any first guess of a buffer.
  const BStr withZero = BStr(u"a") + u'\0' + u"b";
  // 70000 characters take 140000 bytes, which also exceeds a 16-bit byte count.
  const BStr longValue(70000, u'x');
  // The loop reuses one name, so a value must fully replace the one before it. Sizes count UTF-16
  // units: the second value has 5, two for the emoji's surrogate pair, one for the space and two
  // for the ideographs.
  for (const BStr& value : {BStr(), BStr(u"\U0001F600 \u65E5\u672C"), withZero, longValue}) {
    store.write(app, u"Values", u"V", value);
    checkEqual(("value of " + std::to_string(value.size()) + " characters").c_str(),
               store.read(app, u"Values", u"V", u"<none>"), value);
  }

  // A value of another type is no setting.
  HKEY section = nullptr;
  // The loop above has already created this section key, so the call opens it. KEY_SET_VALUE is
  // enough for the one write that follows.
  RegCreateKeyExW(HKEY_CURRENT_USER, (std::wstring(kTestApp) + L"\\Values").c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                  nullptr, &section, nullptr);
  const DWORD number = 7;
  // Written directly to the registry, past the store, to put a REG_DWORD where the store looks for
  // a string.
  RegSetValueExW(section, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  RegCloseKey(section);
  checkEqual("a number value reads as absent", store.read(app, u"Values", u"Number", u"<none>"), BStr(u"<none>"));
  RegDeleteTreeW(HKEY_CURRENT_USER, kTestApp);
}

// ---- INI files --------------------------------------------------------------------------------

// One call and what the caller's buffer holds after it, zeros shown as '|', up to the count
// returned plus the zeros that end it. Both readers must agree with each row. Wine's reader
// differs from ours where Windows' own behaviour is not pinned down here: it lists a section
// or key that appears twice twice, and takes only spaces, not tabs, off the end of a default;
// the rows leave those cases to the native tests.
struct ProfileCase {
  const char* label;
  std::string file;  // empty: no file at all
  // With nullopt here the reader is asked for the list of section names; with a section but no
  // key, for the list of that section's key names.
  std::optional<BStr> section;
  std::optional<BStr> key;
  BStr defaultValue;
  // The buffer's size in characters, ending zeros included. With size 4, "abcdef" leaves room for
  // "abc" and its zero, so the count is 3.
  std::size_t size;
  // Its length also decides how much of the buffer is compared, so the ending zeros must be
  // written out as '|': one after a value, two after a list.
  BStr expected;
  // Leaves out the final zero but, in a list, counts the zero after each name: "Files|Other||"
  // gives 6 + 6 = 12. A list that is cut returns the size less two, so 11 gives 9.
  std::uint32_t count;
};

// Takes the length from the array, less the literal's own ending zero. Building a std::string from
// the pointer alone would stop at the first zero byte inside UTF-16 text.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

std::vector<ProfileCase> profileCases(UINT ansiCodePage) {
  const std::string job = "[ExtractText]\r\nFileCount=2\r\nFile1=C:\\Decks\\a.pptx\r\nFile2=C:\\Decks\\b.pptx\r\n";
  // The rows fix which blanks are lost: those around a name or an unquoted value go, those inside
  // quotes stay, and a default loses its trailing ones only, so "  d  " becomes "  d" with count
  // 3.
  std::vector<ProfileCase> cases = {
      {"a job's value", job, u"ExtractText", u"File2", u"", 64, u"C:\\Decks\\b.pptx|", 15},
      {"names in another case", job, u"EXTRACTTEXT", u"filecount", u"", 64, u"2|", 1},
      {"blanks around names and value", "  [ S ]  \r\n\t key \t=\t  two words \t\r\n", u"S", u"key", u"", 64,
       u"two words|", 9},
      {"double quotes taken off", "[S]\r\nk=\"  padded  \"\r\n", u"S", u"k", u"", 64, u"  padded  |", 10},
      {"single quotes taken off", "[S]\r\nk='x'\r\n", u"S", u"k", u"", 64, u"x|", 1},
      {"inner quotes stay", "[S]\r\nk=say \"hi\" now\r\n", u"S", u"k", u"", 64, u"say \"hi\" now|", 12},
      {"a commented line", "[S]\r\n;k=commented\r\nk=real\r\n", u"S", u"k", u"", 64, u"real|", 4},
      {"the first of two keys", "[S]\r\nk=first\r\nK=second\r\n", u"S", u"k", u"", 64, u"first|", 5},
      {"the first of two sections", "[S]\r\nk=first\r\n[s]\r\nk=second\r\n", u"S", u"k", u"", 64, u"first|", 5},
      {"a missing key gives the default without trailing blanks", job, u"ExtractText", u"File3", u"  d  ", 64,
       u"  d|", 3},
      {"a missing file gives the default", "", u"S", u"k", u"fallback", 64, u"fallback|", 8},
      {"a value cut at the buffer", "[S]\r\nk=abcdef\r\n", u"S", u"k", u"", 4, u"abc|", 3},
      {"the default cut at the buffer", "[S]\r\n", u"S", u"k", u"default", 4, u"def|", 3},
      {"UTF-16 with its mark", bytes("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE5\x65\x2C\x67\r\0\n\0"), u"S", u"k", u"",
       64, u"\u65E5\u672C|", 2},
      {"UTF-8 with its mark", "\xEF\xBB\xBF[S]\r\nk=caf\xC3\xA9\r\n", u"S", u"k", u"", 64, u"caf\u00E9|", 4},
      {"section names", "[Files]\r\nFile1=a\r\n[Other]\r\n", std::nullopt, std::nullopt, u"", 64,
       u"Files|Other||", 12},
      {"key names", "[Files]\r\nFile1=a\r\nFile2=b\r\n", u"files", std::nullopt, u"", 64,
       u"File1|File2||", 12},
      {"a section list cut in its last name", "[Alpha]\r\n[Beta]\r\n[Gamma]\r\n", std::nullopt, std::nullopt, u"",
       11, u"Alpha|Bet||", 9},
  };
  // Text without a mark is decoded in the system's ANSI code page, so these bytes have a known
  // meaning only when that page is active. Here 0x80 is the euro sign and 0xE9 is é.
  if (ansiCodePage == 1252)
    cases.push_back({"ANSI text in code page 1252", "[S]\r\nk=\x80 caf\xE9\r\n", u"S", u"k", u"", 64,
                     u"\u20AC caf\u00E9|", 6});
  // Two bytes make one character in these names and values, so the six bytes of the value count as
  // 3. The section name must be decoded as well before it can match.
  if (ansiCodePage == 932)
    cases.push_back({"ANSI text in code page 932", "[\x93\xFA\x96\x7B]\r\nk=\x83\x65\x83\x58\x83\x67\r\n",
                     u"\u65E5\u672C", u"k", u"", 64, u"\u30C6\u30B9\u30C8|", 3});
  return cases;
}

void profiles() {
  // The same page selects the rows and is handed to our own reader, so both readers decode
  // unmarked text alike.
  const UINT codePage = GetACP();
  const win32::Win32ProfileReader system;
  const platform::IniProfileReader portable(std::make_shared<platform::StreamFileReader>(),
                                            std::make_shared<win32::Win32CodePages>(), codePage);
  const struct {
    const char* name;
    const platform::ProfileReader& reader;
  } readers[] = {{"GetPrivateProfileStringW", system}, {"IniProfileReader", portable}};

  // A full path is needed: GetPrivateProfileStringW looks for a bare file name in the Windows
  // folder.
  const std::wstring path = tempFolder() + L"zeltapj-job.ini";
  for (const ProfileCase& c : profileCases(codePage)) {
    // Without this, a row whose file is empty would read the file left by the row before it
    // instead of finding none.
    DeleteFileW(path.c_str());
    if (!c.file.empty()) writeFile(path, c.file);
    for (const auto& r : readers) {
      // The '#' filling exposes a zero the reader failed to write. In a zeroed buffer a missing
      // terminator would look like a correct one.
      std::vector<char16_t> buffer(c.size, u'#');
      // These stay unset when the row has no section or key, which is how a list is requested.
      // Otherwise they view the row's own strings, which outlive the call.
      std::optional<BStrView> section, key;
      if (c.section) section = *c.section;
      if (c.key) key = *c.key;
      const std::uint32_t count = r.reader.getPrivateProfileString(section, key, c.defaultValue, buffer, bstr(path));
      // Compares as many characters as the row expects, ending zeros included, and never reads
      // past the buffer. For "2|" that is the first 2 of 64.
      BStr shown(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                      c.expected.size(), buffer.size())));
      for (char16_t& ch : shown) ch = ch == u'\0' ? u'|' : ch;
      const std::string label = std::string(r.name) + ", " + c.label;
      checkEqual(label.c_str(), shown, c.expected);
      checkEqual((label + ", count").c_str(), count, c.count);
    }
  }
  DeleteFileW(path.c_str());

  // A vector of size zero has no room even for the ending zero, so the count must be 0 although
  // the default is not empty.
  std::vector<char16_t> none;
  checkEqual("an empty buffer receives nothing", system.getPrivateProfileString(u"S", u"k", u"d", none, bstr(path)),
             0u);
}

// ---- files and the module's folder ----------------------------------------------------------

void files() {
  const win32::Win32FileSystem fileSystem;
  const std::wstring folder = tempFolder() + L"zeltapj-files";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring normal = folder + L"\\ZeltaJ.ppa";
  const std::wstring hidden = folder + L"\\hidden.ppa";
  writeFile(normal, "x");
  writeFile(hidden, "x");
  SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
  // The order of the rows matters: the first two share one path, and the file becomes read-only
  // between them.
  const struct {
    const char* label;
    std::wstring path;
    bool normal;
  } rows[] = {{"a normal file", normal, true},
              {"a read-only file is normal too", normal, true},
              {"a hidden file", hidden, false},
              {"a folder", folder, false},
              {"a missing file", folder + L"\\missing.ppa", false},
              {"an empty path", L"", false}};
  for (const auto& row : rows) {
    // The label triggers the attribute change, so rewording it would leave the row testing a plain
    // file again. The attribute then stays set until after the loop.
    if (std::string(row.label).find("read-only") != std::string::npos)
      SetFileAttributesW(normal.c_str(), FILE_ATTRIBUTE_READONLY);
    checkEqual(row.label, fileSystem.isNormalFile(bstr(row.path)), row.normal);
  }
  // DeleteFileW refuses a read-only file, and the folder can be removed only once it is empty, so
  // attributes, files and folder are undone in this order.
  SetFileAttributesW(normal.c_str(), FILE_ATTRIBUTE_NORMAL);
  SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(normal.c_str());
  DeleteFileW(hidden.c_str());
  RemoveDirectoryW(folder.c_str());

  // Linked into this program, the module is the program itself.
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring expected(program);
  // Cuts the backslash along with the program's name, so C:\\t\\x.exe leaves C:\\t.
  // componentFolder must therefore return no closing backslash, and joinPath must add one.
  expected.erase(expected.find_last_of(L'\\'));
  checkEqual("the module's folder", fileSystem.componentFolder(), bstr(expected));
  checkEqual("a path beside the module", fileSystem.joinPath(fileSystem.componentFolder(), u"Templates\\ZeltaJ.ppa"),
             bstr(expected + L"\\Templates\\ZeltaJ.ppa"));
}

// ---- tick count and keys ----------------------------------------------------------------------

void clockAndKeys() {
  win32::Win32Clock clock;
  const std::uint32_t before = clock.tickCount();
  checkTrue("the tick count is the system's", GetTickCount() - before < 1000);
  // The sleep measured on the performance counter: Wine's tick count is a value its server
  // refreshes, which lags behind on a busy machine.
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  clock.sleep(50);
  QueryPerformanceCounter(&end);
  checkTrue("sleep waits its time", (end.QuadPart - start.QuadPart) * 1000 >= 49 * frequency.QuadPart);
  // GetTickCount moves in steps of up to 16 ms on Windows; given time (up to 5 s on the
  // performance counter), it moves past the sleep.
  LARGE_INTEGER now = end;
  while (clock.tickCount() - before < 50 - 16 && (now.QuadPart - end.QuadPart) < 5 * frequency.QuadPart) {
    Sleep(10);
    QueryPerformanceCounter(&now);
  }
  checkTrue("the tick count moves on past the sleep", clock.tickCount() - before >= 50 - 16);

  const win32::Win32Keyboard keyboard;
  BYTE state[256] = {};
  for (const bool on : {true, false}) {
    GetKeyboardState(state);
    state[platform::vk::NumLock] = on ? 1 : 0;
    SetKeyboardState(state);
    checkEqual(on ? "NumLock toggled on" : "NumLock toggled off", keyboard.isToggled(platform::vk::NumLock), on);
  }

  // A key pressed anywhere: the asynchronous state follows the input as it arrives.
  for (const bool down : {true, false}) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = platform::vk::Escape;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    checkEqual("key input sent", SendInput(1, &input, sizeof input), 1u);
    checkEqual(down ? "Escape held down" : "Escape released", keyboard.isDown(platform::vk::Escape), down);
  }
}

// ---- message boxes ----------------------------------------------------------------------------

// The box as another thread finds it, and the button it presses there, as a user would.
struct BoxAnswer {
  // Set by the test before the thread starts. The answering thread fills in the other members, and
  // the test reads them after that thread has ended.
  int button = 0;
  std::wstring title;
  std::wstring prompt;
  std::vector<int> buttons;
  bool answered = false;
};

// Returning TRUE moves EnumWindows on to the next window; FALSE ends the search once the box has
// been answered.
BOOL CALLBACK answerIfBox(HWND window, LPARAM param) {
  if (!isMessageBox(window, true)) return TRUE;
  auto* answer = reinterpret_cast<BoxAnswer*>(param);
  answer->title = messageBoxTitle(window);
  answer->prompt = messageBoxPrompt(window);
  // Buttons are collected in this fixed order, not as they appear on the box, so the expected
  // lists must follow it: Yes, No and Cancel is written IDCANCEL, IDYES, IDNO.
  for (const int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
    if (const HWND button = GetDlgItem(window, id); button != nullptr && IsWindowVisible(button))
      answer->buttons.push_back(id);
  }
  // Posted, not sent, so this thread does not wait while the box handles the click and closes.
  // Title, prompt and buttons are read before this, while the box still exists.
  PostMessageW(GetDlgItem(window, answer->button), BM_CLICK, 0, 0);
  answer->answered = true;
  return FALSE;
}

DWORD WINAPI answerBox(void* param) {
  auto* answer = static_cast<BoxAnswer*>(param);
  // Looks for the box up to 200 times, 25 ms apart, so for about 5 seconds. If none turns up, the
  // thread ends with answered still false.
  for (int attempt = 0; attempt < 200 && !answer->answered; ++attempt) {
    EnumWindows(answerIfBox, reinterpret_cast<LPARAM>(param));
    Sleep(25);
  }
  return 0;
}

void messageBoxes() {
  // VB's style values: buttons 0..5, icons 16/32/48/64, default button 256/512.
  const struct {
    const char* label;
    // A sum of one value from each group: 4 + 32 + 256 asks for Yes and No, the question icon and
    // the second button as default.
    std::int32_t style;
    int press;
    std::vector<int> buttons;
  } rows[] = {
      {"OK only", 0, IDOK, {IDOK}},
      {"OK and Cancel, Cancel pressed", 1 + 64, IDCANCEL, {IDOK, IDCANCEL}},
      {"Abort, Retry and Ignore, Retry pressed", 2 + 16, IDRETRY, {IDABORT, IDRETRY, IDIGNORE}},
      {"Yes, No and Cancel, No pressed", 3 + 48, IDNO, {IDCANCEL, IDYES, IDNO}},
      {"Yes and No with No as default, Yes pressed", 4 + 32 + 256, IDYES, {IDYES, IDNO}},
      {"Retry and Cancel, Cancel pressed", 5, IDCANCEL, {IDCANCEL, IDRETRY}},
  };
  for (const auto& row : rows) {
    BoxAnswer answer;
    answer.button = row.press;
    // Must start before the box is shown, because showMessageBox does not return until a button is
    // pressed and this thread could not press it.
    const HANDLE answerer = CreateThread(nullptr, 0, answerBox, &answer, 0, nullptr);
    const std::int32_t result = win32::showMessageBox(u"Save the changes?", u"ZeltaPj", row.style);
    // The thread writes into answer, a local of this loop pass, so it must have ended before
    // answer is read or goes out of scope.
    WaitForSingleObject(answerer, INFINITE);
    CloseHandle(answerer);
    const std::string label = std::string("message box ") + row.label;
    checkTrue((label + " was shown").c_str(), answer.answered);
    checkEqual((label + ", title").c_str(), bstr(answer.title), BStr(u"ZeltaPj"));
    checkEqual((label + ", prompt").c_str(), bstr(answer.prompt), BStr(u"Save the changes?"));
    checkTrue((label + ", its buttons").c_str(), answer.buttons == row.buttons);
    // vbOK 1, vbCancel 2, vbAbort 3, vbRetry 4, vbIgnore 5, vbYes 6, vbNo 7: the button's id.
    checkEqual((label + ", answer").c_str(), result, row.press);
  }
}

}  // namespace

// ---- code pages ------------------------------------------------------------------------------

// Each character decodes whole, and each byte that starts none becomes one U+FFFD without
// taking the bytes after it.
void codePages() {
  const win32::Win32CodePages pages;
  struct Case {
    const char* label;
    UINT codePage;
    std::string bytes;
    BStr text;
  };
  const Case cases[] = {
      {"UTF-8 of two, three and four bytes", CP_UTF8, "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", u"caf\u00E9 \u20AC \U0001F600"},
      {"UTF-8 continuation byte alone", CP_UTF8, "a\x80" "b", u"a\uFFFDb"},
      {"UTF-8 character cut by the next one", CP_UTF8, "\xE2\x82" "a", u"\uFFFD\uFFFDa"},
      {"UTF-8 character cut at the end", CP_UTF8, "a\xF0\x9F", u"a\uFFFD\uFFFD"},
      {"Shift-JIS double bytes", 932, "\x93\xFA\x96\x7B", u"\u65E5\u672C"},
      {"Shift-JIS lead byte at the end", 932, "a\x93", u"a\uFFFD"},
      {"Windows-1252", 1252, "\x80\xE9", u"\u20AC\u00E9"},
  };
  for (const Case& c : cases) checkEqual(c.label, pages.decode(c.codePage, c.bytes), c.text);
}

int main() {
  return runChecks("system-services", {settings, profiles, files, clockAndKeys, messageBoxes, codePages});
}
