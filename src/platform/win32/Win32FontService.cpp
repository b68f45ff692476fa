// Font faces through EnumFontFamiliesExA, the dialog font through GetStockObject and GetObjectA.
#include "platform/win32/Win32FontService.h"

#include <windows.h>

#include "automation/Error.h"
#include "platform/win32/WideText.h"

#include <cstring>
#include <string>

namespace zeltapj::platform::win32 {

namespace {

// A face name field (32 bytes, NUL-padded) in the ANSI code page.
automation::BStr faceName(const char (&field)[LF_FACESIZE]) {
  const std::size_t length = strnlen(field, LF_FACESIZE);
  if (length == 0) return {};
  const int units = MultiByteToWideChar(CP_ACP, 0, field, static_cast<int>(length), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_ACP, 0, field, static_cast<int>(length), text.data(), units);
  return narrowToBStr(text);
}

int CALLBACK collectFace(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD /*fontType*/, LPARAM names) {
  const auto* description = reinterpret_cast<const ENUMLOGFONTEXA*>(font);
  // A face whose name starts with "@" is the vertical variant of an East Asian font.
  const bool vertical = description->elfFullName[0] == '@' || description->elfLogFont.lfFaceName[0] == '@';
  const bool scalable = (metrics->tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE | TMPF_DEVICE)) != 0;
  if (!vertical && scalable)
    reinterpret_cast<std::vector<automation::BStr>*>(names)->push_back(faceName(description->elfLogFont.lfFaceName));
  return 1;
}

void enumerateInto(HDC device, std::vector<automation::BStr>& names) {
  LOGFONTA everyFace{};
  everyFace.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(device, &everyFace, collectFace,
                      reinterpret_cast<LPARAM>(&names), 0);
}

// The default printer's device context, or none when no printer is set up.
HDC defaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return nullptr;
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return nullptr;
  return CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
}

}  // namespace

std::vector<automation::BStr> Win32FontService::enumerateFonts() const {
  std::vector<automation::BStr> names;
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) throw automation::Error(automation::errc::InvalidProcedureCall, u"The screen's fonts cannot be read.");
  enumerateInto(screen, names);
  ReleaseDC(nullptr, screen);
  if (const HDC printer = defaultPrinter(); printer != nullptr) {
    enumerateInto(printer, names);
    DeleteDC(printer);
  }
  return names;
}

automation::BStr Win32FontService::defaultGuiFontName() const {
  LOGFONTA font{};
  const HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  if (stock == nullptr || GetObjectA(stock, sizeof font, &font) == 0)
    throw automation::Error(automation::errc::InvalidProcedureCall, u"The default GUI font cannot be read.");
  return faceName(font.lfFaceName);
}

}  // namespace zeltapj::platform::win32
