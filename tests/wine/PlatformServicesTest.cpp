// The Win32 services under Wine: the clipboard in each of its formats as other programs see
// them, GDI font enumeration and the default GUI font, log lines in the ANSI code page, the
// WinHelp request and topmost windows.
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Checks.h"
#include "automation/Error.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32FontService.h"
#include "platform/win32/Win32HelpService.h"
#include "platform/win32/Win32TextFiles.h"
#include "platform/win32/Win32WindowPlacement.h"

namespace {

using namespace zeltapj;
using namespace zeltapj::wine_tests;
using automation::BStr;
namespace win32 = platform::win32;
using platform::ClipboardFormat;

// Turns an expected exception into a number that can be compared. 0 means that nothing was thrown,
// so a call that wrongly succeeds fails its check; exceptions of other types pass through.
template <class Call>
std::int32_t errorNumberOf(Call call) {
  try {
    call();
  } catch (const automation::Error& e) {
    return e.number();
  }
  return 0;
}

// GetTempPathW ends the path with a backslash, so callers append the file name directly.
std::wstring tempFolder() {
  wchar_t buffer[MAX_PATH];
  GetTempPathW(MAX_PATH, buffer);
  return buffer;
}

// wchar_t has 16 bits on Windows, so units are copied one to one and surrogate pairs stay whole.
BStr bstr(const std::wstring& text) { return BStr(text.begin(), text.end()); }

// ---- clipboard ------------------------------------------------------------------------------

// What another program finds on the clipboard in one format: its bytes, or none.
std::optional<std::string> rawClipboard(UINT format) {
  // Goes straight to the Win32 API rather than through Win32Clipboard, so that a mistake there
  // cannot hide itself. A clipboard that cannot be opened and a format that is not there both give
  // no value.
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> bytes;
  if (const HANDLE memory = GetClipboardData(format); memory != nullptr) {
    const void* data = GlobalLock(memory);
    // Copied before the clipboard is closed, since the memory belongs to the clipboard. GlobalSize
    // may be larger than what was asked for, so callers cut at the null or compare only the
    // beginning.
    bytes = std::string(static_cast<const char*>(data), GlobalSize(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return bytes;
}

// Another program's window putting something on the clipboard, emptying it first.
void putFromAnotherOwner(HWND owner, UINT format, HANDLE data) {
  // EmptyClipboard removes every earlier format and makes `owner` the clipboard's owner. After
  // SetClipboardData the handle belongs to the system, so the callers do not free it.
  OpenClipboard(owner);
  EmptyClipboard();
  SetClipboardData(format, data);
  CloseClipboard();
}

// Without a null, find gives npos and the whole string is returned.
std::string cutAtNul(std::string bytes) { return bytes.substr(0, bytes.find('\0')); }

// Low byte first, as the bitmap format stores numbers: 0x1234 is appended as 34 12.
void put16(std::string& s, unsigned v) { s.append({char(v & 0xFF), char((v >> 8) & 0xFF)}); }
void put32(std::string& s, unsigned v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// A .bmp file of width x height at bitsPerPixel, with a colour table when it has one, pixels
// in a pattern so that a lost or shifted row shows.
std::string bitmapFile(int width, int height, int bitsPerPixel) {
  const unsigned colours = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
  // Rows are padded to a multiple of four bytes. For 13 pixels of 24 bits: 312 + 31 = 343 bits,
  // divided by 32 gives 10, times 4 is 40 bytes, of which 39 hold pixels.
  const unsigned stride = ((width * bitsPerPixel + 31) / 32) * 4;
  // File header, info header, then four bytes per colour: 54 for a 24-bit picture, 14 + 40 + 64 =
  // 118 for one of 16 colours.
  const unsigned offset = 14 + 40 + colours * 4;
  std::string file = "BM";
  put32(file, offset + stride * height);
  put32(file, 0);
  put32(file, offset);
  put32(file, 40);
  put32(file, width);
  put32(file, height);
  put16(file, 1);
  put16(file, bitsPerPixel);
  put32(file, 0);  // BI_RGB
  put32(file, stride * height);
  put32(file, 2835);
  put32(file, 2835);
  put32(file, colours);
  put32(file, 0);
  // Gives each entry its own colour. With 16 colours the largest factor is 15, which makes the
  // bytes FF, E1 and C3, so none carries into the next and the fourth stays 0.
  for (unsigned c = 0; c < colours; ++c) put32(file, c * 0x00110F0Du);
  // Adding the row number keeps neighbouring rows from following the same pattern. The padding
  // bytes are filled as well, so they too have to survive the round trip.
  for (unsigned i = 0; i < stride * height; ++i) file.push_back(static_cast<char>((i * 7 + i / stride) & 0xFF));
  return file;
}

// Width and height lie at offsets 18 and 22, behind the 14-byte file header and the info header's
// size field. Anything shorter than 26 bytes gives 0 x 0.
std::pair<long, long> bitmapSize(const std::string& file) {
  if (file.size() < 26) return {0, 0};
  long width = 0, height = 0;
  std::memcpy(&width, file.data() + 18, 4);
  std::memcpy(&height, file.data() + 22, 4);
  return {width, height};
}

HGLOBAL memoryOf(const std::string& bytes) {
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  return memory;
}

// The bytes of an enhanced metafile on the clipboard, empty when there is none.
std::string enhancedMetafileBits() {
  std::string bits;
  if (!OpenClipboard(nullptr)) return bits;
  if (const auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)); metafile != nullptr) {
    bits.resize(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, static_cast<UINT>(bits.size()), reinterpret_cast<BYTE*>(bits.data()));
  }
  CloseClipboard();
  return bits;
}

// What a copy in another program leaves: text, HTML, a file list, a drawing and its own
// format, all put back after the clipboard was borrowed, and again from the same contents.
void keepsEveryFormat(win32::Win32Clipboard& clipboard, HWND other) {
  const UINT html = RegisterClipboardFormatW(L"HTML Format");
  const UINT shapes = RegisterClipboardFormatW(L"PowerPoint 12.0 Internal Shapes");
  const std::string htmlBytes = "Version:0.9\r\n<b>Agenda</b>";
  const std::string shapeBytes("\x01\x00shape\xff", 8);
  DROPFILES drop{};
  drop.pFiles = sizeof drop;
  drop.fWide = TRUE;
  std::string dropBytes(reinterpret_cast<const char*>(&drop), sizeof drop);
  const wchar_t files[] = L"C:\\a.pptx\0C:\\b.pptx\0";
  dropBytes.append(reinterpret_cast<const char*>(files), sizeof files);
  const std::wstring text = L"Agenda";
  const std::string textBytes(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t));

  const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  Rectangle(recorder, 1, 1, 30, 20);
  const HENHMETAFILE drawing = CloseEnhMetaFile(recorder);

  OpenClipboard(other);
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, memoryOf(textBytes));
  SetClipboardData(html, memoryOf(htmlBytes));
  SetClipboardData(CF_HDROP, memoryOf(dropBytes));
  SetClipboardData(CF_ENHMETAFILE, drawing);
  SetClipboardData(shapes, memoryOf(shapeBytes));
  CloseClipboard();
  const std::string drawingBits = enhancedMetafileBits();
  checkTrue("the drawing is on the clipboard", !drawingBits.empty());

  const std::unique_ptr<const platform::ClipboardContents> held = clipboard.contents();
  for (int time = 1; time <= 2; ++time) {
    // Borrowed as a build borrows it for the button faces.
    clipboard.setPicture(bitmapFile(16, 16, 4));
    clipboard.setText(u"");
    clipboard.restore(*held);
    const std::string round = " (restore " + std::to_string(time) + ")";
    checkEqual(("text kept" + round).c_str(), clipboard.text().value_or(u"<none>"), BStr(u"Agenda"));
    checkEqual(("text still offered as CF_TEXT" + round).c_str(), cutAtNul(rawClipboard(CF_TEXT).value_or("")),
               std::string("Agenda"));
    checkEqual(("HTML kept" + round).c_str(), rawClipboard(html).value_or("<none>").substr(0, htmlBytes.size()),
               htmlBytes);
    checkEqual(("file list kept" + round).c_str(), rawClipboard(CF_HDROP).value_or("<none>").substr(0, dropBytes.size()),
               dropBytes);
    checkEqual(("the program's own format kept" + round).c_str(),
               rawClipboard(shapes).value_or("<none>").substr(0, shapeBytes.size()), shapeBytes);
    checkEqual(("the drawing kept" + round).c_str(), enhancedMetafileBits(), drawingBits);
    checkTrue(("the borrowed picture is gone" + round).c_str(), !clipboard.has(ClipboardFormat::Picture));
  }

  // A device bitmap with its palette, as older programs copy pictures.
  const HDC screen = GetDC(nullptr);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 6, 3);
  ReleaseDC(nullptr, screen);
  putFromAnotherOwner(other, CF_BITMAP, bitmap);
  const std::unique_ptr<const platform::ClipboardContents> picture = clipboard.contents();
  clipboard.clear();
  clipboard.restore(*picture);
  checkEqual("a device bitmap kept, its width", bitmapSize(clipboard.picture().value_or("")).first, 6L);
  checkEqual("a device bitmap kept, its height", bitmapSize(clipboard.picture().value_or("")).second, 3L);
}

void clipboardFormats() {
  win32::Win32Clipboard clipboard;
  const HWND other = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);

  clipboard.clear();
  for (const auto format : {ClipboardFormat::PlainText, ClipboardFormat::Rtf, ClipboardFormat::Picture})
    checkTrue("a cleared clipboard holds no format", !clipboard.has(format));
  checkTrue("no text on a cleared clipboard", !clipboard.text().has_value());

  // Unicode text, a character beyond the BMP included.
  const BStr text = u"Zo\u00EB \u65E5\u672C \U0001D11E";
  clipboard.setText(text);
  checkEqual("text read back", clipboard.text().value_or(u"<none>"), text);
  const auto rawText = rawClipboard(CF_UNICODETEXT);
  std::wstring rawUnits;
  if (rawText) rawUnits.assign(reinterpret_cast<const wchar_t*>(rawText->data()), rawText->size() / 2);
  checkEqual("text as CF_UNICODETEXT", bstr(rawUnits.substr(0, rawUnits.find(L'\0'))), text);
  // Programs that read 8-bit text get the new text too, not what was there before.
  clipboard.setText(u"plain");
  checkEqual("new text as CF_TEXT", cutAtNul(rawClipboard(CF_TEXT).value_or("")), std::string("plain"));
  clipboard.setText(text);

  // RTF in the registered format, its 8-bit bytes untouched; the text stays beside it.
  checkEqual("the RTF format is the registered one", win32::rtfClipboardFormat(),
             RegisterClipboardFormatW(L"Rich Text Format"));
  const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252 caf\xE9 \\'e9}";
  clipboard.setRtf(rtf);
  checkEqual("RTF read back", clipboard.rtf().value_or("<none>"), rtf);
  checkEqual("RTF as \"Rich Text Format\"", cutAtNul(rawClipboard(win32::rtfClipboardFormat()).value_or("")), rtf);
  checkEqual("text kept beside RTF", clipboard.text().value_or(u"<none>"), text);

  // Pictures: a 24-bit and a 16-colour bitmap, as the button faces are.
  const struct {
    const char* label;
    int width, height, bits;
  } pictures[] = {{"24-bit picture", 16, 16, 24}, {"16-colour picture", 16, 16, 4}, {"odd-width picture", 13, 5, 24}};
  for (const auto& p : pictures) {
    const std::string file = bitmapFile(p.width, p.height, p.bits);
    clipboard.setPicture(file);
    const std::string label = p.label;
    checkEqual((label + " read back").c_str(), clipboard.picture().value_or("<none>"), file);
    checkEqual((label + " as CF_DIB").c_str(), rawClipboard(CF_DIB).value_or("").substr(0, file.size() - 14),
               file.substr(14));
    BITMAP bitmap{};
    if (OpenClipboard(nullptr)) {
      if (const HANDLE handle = GetClipboardData(CF_BITMAP)) GetObjectW(handle, sizeof bitmap, &bitmap);
      CloseClipboard();
    }
    checkEqual((label + " offered as CF_BITMAP, width").c_str(), bitmap.bmWidth, static_cast<LONG>(p.width));
    checkEqual((label + " offered as CF_BITMAP, height").c_str(), bitmap.bmHeight, static_cast<LONG>(p.height));
  }
  checkEqual("RTF kept beside the picture", clipboard.rtf().value_or("<none>"), rtf);

  const std::string lastPicture = clipboard.picture().value_or("");
  std::string pixelsBeyondTheEnd = bitmapFile(16, 16, 24);
  pixelsBeyondTheEnd[10] = '\x7F';  // bfOffBits far past the pixels
  std::string hugeWidth = bitmapFile(4, 4, 24);
  hugeWidth.replace(18, 4, "\xFF\xFF\xFF\x7F");
  const struct {
    const char* label;
    std::string bytes;
  } notBitmaps[] = {{"GIF bytes", "GIF89a" + std::string(60, '.')},
                    {"a bitmap cut short", bitmapFile(16, 16, 24).substr(0, 300)},
                    {"pixels said to lie beyond the end", pixelsBeyondTheEnd},
                    {"a width no buffer holds", hugeWidth},
                    {"no bytes", ""}};
  for (const auto& bad : notBitmaps)
    checkEqual((std::string("refused as a picture: ") + bad.label).c_str(),
               errorNumberOf([&] { clipboard.setPicture(bad.bytes); }), 481);
  checkEqual("a refused picture leaves the last one", clipboard.picture().value_or(""), lastPicture);

  clipboard.clear();
  for (const auto format : {ClipboardFormat::PlainText, ClipboardFormat::Rtf, ClipboardFormat::Picture})
    checkTrue("clear removes every format", !clipboard.has(format));

  // What other programs put there: a device bitmap alone, and text.
  const HDC screen = GetDC(nullptr);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 4);
  ReleaseDC(nullptr, screen);
  putFromAnotherOwner(other, CF_BITMAP, bitmap);
  const std::string picture = clipboard.picture().value_or("");
  checkEqual("another program's bitmap is a .bmp", picture.substr(0, 2), std::string("BM"));
  checkEqual("another program's bitmap, its width", bitmapSize(picture).first, 8L);
  checkEqual("another program's bitmap, its height", bitmapSize(picture).second, 4L);
  checkTrue("another program's bitmap replaced ours", !clipboard.has(ClipboardFormat::Rtf));

  const wchar_t otherText[] = L"from elsewhere";
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof otherText);
  std::memcpy(GlobalLock(memory), otherText, sizeof otherText);
  GlobalUnlock(memory);
  putFromAnotherOwner(other, CF_UNICODETEXT, memory);
  checkEqual("another program's text", clipboard.text().value_or(u"<none>"), BStr(u"from elsewhere"));

  // Our own text survives the owner window's end (the DLL's objects go long before the user pastes).
  {
    win32::Win32Clipboard shortLived;
    shortLived.setText(u"kept");
  }
  checkEqual("text outlives its clipboard object", clipboard.text().value_or(u"<none>"), BStr(u"kept"));

  keepsEveryFormat(clipboard, other);
  DestroyWindow(other);
}

// ---- fonts ----------------------------------------------------------------------------------

struct FaceCensus {
  std::map<std::wstring, int> scalable;  // reports per face, over the character sets
  std::set<std::wstring> raster;
  std::set<std::wstring> vertical;
};

// Called once for each face and character set, so a scalable face with three character sets ends
// up with the count 3. The "@" test comes first, which keeps vertical variants out of the other
// two groups even when they scale. Returning 1 continues the enumeration.
int CALLBACK countFace(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM param) {
  auto* census = reinterpret_cast<FaceCensus*>(param);
  const std::wstring face = font->lfFaceName;
  if (face[0] == L'@') census->vertical.insert(face);
  else if ((type & (TRUETYPE_FONTTYPE | DEVICE_FONTTYPE)) == 0 && (metrics->tmPitchAndFamily & TMPF_VECTOR) == 0)
    census->raster.insert(face);
  else ++census->scalable[face];
  return 1;
}

// Compares the service's list with an enumeration made here, in both directions: every listed face
// has to be scalable, and every scalable face has to be listed as often as it was reported.
void fonts() {
  const win32::Win32FontService service;
  const auto names = service.enumerateFonts();
  std::map<std::wstring, int> listed;
  // Counts repeats instead of dropping them, as a name is expected once per character set.
  for (const BStr& name : names) ++listed[std::wstring(name.begin(), name.end())];

  // The same enumeration through the wide API, sorted by kind.
  FaceCensus census;
  LOGFONTW everyFace{};
  // With an empty face name, DEFAULT_CHARSET asks for all faces in all character sets.
  everyFace.lfCharSet = DEFAULT_CHARSET;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &everyFace, countFace, reinterpret_cast<LPARAM>(&census), 0);
  ReleaseDC(nullptr, screen);
  std::printf("  fonts: %zu names, %zu scalable faces, %zu raster, %zu vertical\n", names.size(),
              census.scalable.size(), census.raster.size(), census.vertical.size());

  checkTrue("Wine's Tahoma is listed", listed.count(L"Tahoma") != 0);
  // Without at least one raster and one vertical face on the system, the checks for leaving them
  // out would pass without testing anything.
  checkTrue("a raster font is there to be left out", !census.raster.empty());
  checkTrue("a vertical East Asian face is there to be left out", !census.vertical.empty());
  for (const auto& [face, count] : listed) {
    const std::string label = "listed face " + automation::toUtf8(bstr(face));
    checkTrue((label + " is no vertical variant").c_str(), face[0] != L'@');
    checkTrue((label + " is scalable").c_str(), census.scalable.count(face) != 0);
  }
  for (const auto& [face, count] : census.scalable) {
    const std::string label = "scalable face " + automation::toUtf8(bstr(face)) + " once per character set";
    // Looks before indexing, since listed[face] would add an entry for a missing face.
    checkEqual(label.c_str(), listed.count(face) ? listed[face] : 0, count);
  }
  for (const auto& face : census.raster) {
    if (census.scalable.count(face)) continue;  // a raster size of a face that also scales
    checkTrue(("raster-only face " + automation::toUtf8(bstr(face)) + " left out").c_str(), listed.count(face) == 0);
  }

  checkEqual("default GUI font", service.defaultGuiFontName(), BStr(u"MS Shell Dlg"));
}

// ---- text files -----------------------------------------------------------------------------

std::string fileBytes(const std::wstring& path) {
  std::string bytes;
  // Shares writing as well, because the file is read while the service under test still has it
  // open; without that the open would fail.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<no file>";
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

void ansiTextFiles() {
  // One line per code page a test prefix may run in; characters the page lacks become "?".
  const struct {
    UINT codePage;
    const char16_t* text;
    const char* bytes;
  } rows[] = {
      {1252, u"Zo\u00EB caf\u00E9 \u2013 \u20AC", "Zo\xEB caf\xE9 \x96 \x80"},
      {1252, u"\u65E5\u672C 1", "?? 1"},
      {932, u"\u65E5\u672C\u8A9E", "\x93\xFA\x96\x7B\x8C\xEA"},
  };
  // The code page is fixed for the process, so only the rows that match it can be tested in one
  // run.
  const UINT codePage = GetACP();
  std::printf("  ANSI code page %u\n", codePage);
  const std::wstring path = tempFolder() + L"zeltapj-ansi-log.txt";
  int checked = 0;
  for (const auto& row : rows) {
    if (row.codePage != codePage) continue;
    ++checked;
    win32::Win32TextFiles files;
    const int number = files.freeFile();
    files.openForOutput(number, bstr(path));
    files.print(number, row.text);
    // An empty line still has to write its line end, which is why two of them close the expected
    // bytes.
    files.print(number, u"");
    // Read before close: a printed line has to be in the file at once, not held back in a buffer.
    checkEqual(("line in code page " + std::to_string(row.codePage) + " (written before close)").c_str(),
               fileBytes(path), std::string(row.bytes) + "\r\n\r\n");
    files.close(number);
  }
  // Under a code page without a row the loop checks nothing; this makes the test fail then instead
  // of passing silently.
  checkTrue("a line in this prefix's code page was checked", checked > 0);
  DeleteFileW(path.c_str());
}

// ---- help -----------------------------------------------------------------------------------

// WinHelp hands its request to the window of class "MS_WINHELP" (the help viewer's) as
// WM_COPYDATA; this test stands in for the viewer and keeps what arrived.
struct HelpRequest {
  bool arrived = false;
  unsigned command = 0;
  long data = 0;
  std::string bytes;
};
// Global because the window procedure has no parameter of its own to carry it. help empties it
// between its two requests.
HelpRequest lastHelpRequest;

LRESULT CALLBACK helpViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    lastHelpRequest.arrived = true;
    // The data of WM_COPYDATA is valid only while the message is handled, so it is copied, not
    // pointed to.
    lastHelpRequest.bytes.assign(static_cast<const char*>(copy->lpData), copy->cbData);
    // The request starts with its size, the command and its data (WORD, WORD, LONG).
    if (copy->cbData >= 8) {
      WORD command = 0;
      // Skips the two bytes of the size; the command is at offset 2 and the data at offset 4.
      // Copied with memcpy because a string's bytes need not be aligned for these types.
      std::memcpy(&command, lastHelpRequest.bytes.data() + 2, 2);
      lastHelpRequest.command = command;
      std::memcpy(&lastHelpRequest.data, lastHelpRequest.bytes.data() + 4, 4);
    }
    // TRUE tells the sender that the data was taken.
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The viewer window has to exist before the first request, or there is nobody to receive it. It
// belongs to this thread and WM_COPYDATA is sent, not posted, so the request has already been
// recorded when showHelp returns and no message loop is needed.
void help() {
  WNDCLASSW viewerClass{};
  viewerClass.lpfnWndProc = helpViewerProc;
  viewerClass.hInstance = GetModuleHandleW(nullptr);
  viewerClass.lpszClassName = L"MS_WINHELP";
  RegisterClassW(&viewerClass);
  // An ordinary hidden top-level window, because a search by class name passes over message-only
  // windows.
  const HWND viewer = CreateWindowExW(0, L"MS_WINHELP", L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                      viewerClass.hInstance, nullptr);
  checkTrue("a help viewer window stands by", viewer != nullptr);

  const std::wstring helpFile = tempFolder() + L"ZelPPT1033.hlp";
  // An empty file is enough: it only has to exist, as showHelp answers a missing one with error
  // 53.
  CloseHandle(CreateFileW(helpFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  win32::Win32HelpService service;
  service.showHelp(bstr(helpFile));
  checkTrue("the help request reached the viewer", lastHelpRequest.arrived);
  checkEqual("help opened at its contents", lastHelpRequest.command, static_cast<unsigned>(HELP_FINDER));
  checkTrue("the help request names the file", lastHelpRequest.bytes.find("ZelPPT1033.hlp") != std::string::npos);

  // Clears the first request, so that anything found after the next call comes from that call.
  lastHelpRequest = {};
  checkEqual("a help file that is not there",
             errorNumberOf([&] { service.showHelp(bstr(tempFolder() + L"ZelPPT1041.hlp")); }), 53);
  checkTrue("nothing asked of the viewer for a missing file", !lastHelpRequest.arrived);
  DestroyWindow(viewer);
  DeleteFileW(helpFile.c_str());
}

// ---- topmost --------------------------------------------------------------------------------

void topmost() {
  // Position and size are all different from zero, so a call that moved the window to the corner
  // or shrank it would show in the rectangle.
  const HWND window = CreateWindowExW(0, L"STATIC", L"splash", WS_POPUP | WS_VISIBLE, 40, 30, 200, 100, nullptr,
                                      nullptr, nullptr, nullptr);
  RECT before{}, after{};
  GetWindowRect(window, &before);
  win32::Win32WindowPlacement placement;
  const auto handle = reinterpret_cast<platform::WindowHandle>(window);
  // Sets, clears and sets again, so that setting is also tested on a window that has been topmost
  // before.
  for (const bool on : {true, false, true}) {
    placement.setTopmost(handle, on);
    const std::string label = on ? "topmost set" : "topmost cleared";
    checkEqual(label.c_str(), (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, on);
    GetWindowRect(window, &after);
    // RECT is four LONGs without gaps, so comparing the bytes compares the four edges.
    checkTrue((label + ": neither moved nor resized").c_str(), std::memcmp(&before, &after, sizeof before) == 0);
  }
  DestroyWindow(window);
  // The old handle is used on purpose after DestroyWindow: the service has to report the failure
  // as error 5 and not ignore it.
  checkEqual("a window that is gone", errorNumberOf([&] { placement.setTopmost(handle, true); }), 5);
}

}  // namespace

int main() {
  // None of the five relies on another: the clipboard check starts by clearing, and the others
  // make the windows and files they need themselves.
  return runChecks("platform-services", {clipboardFormats, fonts, ansiTextFiles, help, topmost});
}
