// The clipboard through OpenClipboard, SetClipboardData and GetClipboardData.
#include "platform/win32/Win32Clipboard.h"

#include <windows.h>

#include "automation/Error.h"
#include "platform/win32/WideText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zeltapj::platform::win32 {

namespace {

constexpr std::int32_t kCannotOpenClipboard = 521;
constexpr std::int32_t kInvalidPicture = 481;
constexpr std::int32_t kOutOfMemory = 7;
constexpr std::size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);  // 14
// Far beyond any picture on a clipboard, and small enough that no size computed from it wraps.
constexpr std::uint64_t kLongestSide = 1 << 20;

[[noreturn]] void clipboardFailed(const char16_t* what) { throw automation::Error(kCannotOpenClipboard, what); }

HGLOBAL globalCopy(const void* data, std::size_t size) {
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) throw automation::Error(kOutOfMemory);
  std::memcpy(GlobalLock(memory), data, size);
  GlobalUnlock(memory);
  return memory;
}

// The bytes of a clipboard handle, as many as the allocation holds.
std::string globalBytes(HANDLE memory) {
  const void* data = GlobalLock(memory);
  if (data == nullptr) return {};
  std::string bytes(static_cast<const char*>(data), GlobalSize(memory));
  GlobalUnlock(memory);
  return bytes;
}

// How a packed DIB is laid out: the header with its colour table, then the pixels.
struct DibLayout {
  std::size_t headerAndColours = 0;
  std::size_t total = 0;
};

std::optional<DibLayout> dibLayout(std::string_view dib) {
  BITMAPINFOHEADER header;
  if (dib.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, dib.data(), sizeof header);
  if (header.biSize < sizeof header || header.biSize > dib.size() || header.biWidth <= 0 || header.biHeight == 0)
    return std::nullopt;
  // In 64 bits, so that no header field, however large, wraps the sizes on a 32-bit build.
  std::uint64_t colours = header.biClrUsed;
  if (colours == 0 && header.biBitCount <= 8) colours = std::uint64_t{1} << header.biBitCount;
  std::uint64_t masks = 0;
  if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header) masks = 3 * sizeof(DWORD);
  const std::uint64_t headerAndColours = header.biSize + masks + colours * sizeof(RGBQUAD);
  const std::uint64_t stride = ((static_cast<std::uint64_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
  const std::uint64_t rows = header.biHeight < 0 ? -static_cast<std::int64_t>(header.biHeight) : header.biHeight;
  if (static_cast<std::uint64_t>(header.biWidth) > kLongestSide || rows > kLongestSide) return std::nullopt;
  const std::uint64_t pixels = header.biSizeImage != 0 ? header.biSizeImage : stride * rows;
  if (headerAndColours + pixels > dib.size()) return std::nullopt;
  return DibLayout{static_cast<std::size_t>(headerAndColours), static_cast<std::size_t>(headerAndColours + pixels)};
}

// A .bmp file's bytes as the packed DIB that CF_DIB carries: its pixels directly after the
// colour table, wherever the file put them.
std::string dibOfBitmapFile(const std::string& file) {
  BITMAPFILEHEADER fileHeader;
  if (file.size() < kFileHeaderSize) throw automation::Error(kInvalidPicture);
  std::memcpy(&fileHeader, file.data(), kFileHeaderSize);
  if (fileHeader.bfType != 0x4D42) throw automation::Error(kInvalidPicture);  // "BM"
  const std::string_view rest = std::string_view(file).substr(kFileHeaderSize);
  const auto layout = dibLayout(rest);
  if (!layout || fileHeader.bfOffBits < kFileHeaderSize + layout->headerAndColours ||
      fileHeader.bfOffBits > file.size())
    throw automation::Error(kInvalidPicture);
  const std::size_t pixels = layout->total - layout->headerAndColours;
  if (file.size() - fileHeader.bfOffBits < pixels) throw automation::Error(kInvalidPicture);
  std::string dib(rest.substr(0, layout->headerAndColours));
  dib.append(file, fileHeader.bfOffBits, pixels);
  return dib;
}

std::string bitmapFileOfDib(std::string_view dib) {
  const auto layout = dibLayout(dib);
  if (!layout) return {};
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = 0x4D42;
  fileHeader.bfSize = static_cast<DWORD>(kFileHeaderSize + layout->total);
  fileHeader.bfOffBits = static_cast<DWORD>(kFileHeaderSize + layout->headerAndColours);
  std::string file(reinterpret_cast<const char*>(&fileHeader), kFileHeaderSize);
  file.append(dib.substr(0, layout->total));
  return file;
}

// A device-dependent bitmap as a 24-bit DIB, for a clipboard that offers only CF_BITMAP.
std::string dibOfBitmap(HBITMAP bitmap) {
  BITMAP info;
  if (GetObjectW(bitmap, sizeof info, &info) == 0) return {};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = info.bmWidth;
  header.biHeight = info.bmHeight;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  const std::size_t stride = ((static_cast<std::size_t>(info.bmWidth) * 24 + 31) / 32) * 4;
  std::string dib(sizeof header + stride * static_cast<std::size_t>(info.bmHeight), '\0');
  std::memcpy(dib.data(), &header, sizeof header);
  const HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), dib.data() + sizeof header,
                             reinterpret_cast<BITMAPINFO*>(dib.data()), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return rows == info.bmHeight ? dib : std::string();
}

// How Windows keeps a format's data: most in global memory, a few as GDI objects.
enum class HandleKind { Memory, Bitmap, EnhancedMetafile, MetafilePicture, Palette };

HandleKind kindOf(UINT format) {
  switch (format) {
    case CF_BITMAP:
    case CF_DSPBITMAP: return HandleKind::Bitmap;
    case CF_ENHMETAFILE:
    case CF_DSPENHMETAFILE: return HandleKind::EnhancedMetafile;
    case CF_METAFILEPICT:
    case CF_DSPMETAFILEPICT: return HandleKind::MetafilePicture;
    case CF_PALETTE: return HandleKind::Palette;
    default: return HandleKind::Memory;
  }
}

// Owner-display data is drawn by its owner on request, and the private and GDI-object ranges
// hold handles whose meaning only their owner knows: none of these can be copied.
bool copyable(UINT format) {
  if (format == CF_OWNERDISPLAY) return false;
  if (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) return false;
  if (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST) return false;
  return true;
}

// The formats the system converts among. It lists the formats derived from one right after
// it, so in each family the first listed is what a program put there.
enum class Family { None, Text, Bitmap, Metafile };

Family familyOf(UINT format) {
  switch (format) {
    case CF_TEXT:
    case CF_OEMTEXT:
    case CF_UNICODETEXT: return Family::Text;
    case CF_BITMAP:
    case CF_DIB:
    case CF_DIBV5: return Family::Bitmap;
    case CF_ENHMETAFILE:
    case CF_METAFILEPICT: return Family::Metafile;
    default: return Family::None;
  }
}

HANDLE copyOfMemory(HANDLE source) {
  const SIZE_T size = GlobalSize(source);
  const void* data = GlobalLock(source);
  if (data == nullptr) return nullptr;
  const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
  if (copy != nullptr) {
    std::memcpy(GlobalLock(copy), data, size);
    GlobalUnlock(copy);
  }
  GlobalUnlock(source);
  return copy;
}

HANDLE copyOfMetafilePicture(HANDLE source) {
  const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(source));
  if (picture == nullptr) return nullptr;
  METAFILEPICT copy = *picture;
  GlobalUnlock(source);
  copy.hMF = CopyMetaFileW(copy.hMF, nullptr);
  if (copy.hMF == nullptr) return nullptr;
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof copy);
  if (memory == nullptr) {
    DeleteMetaFile(copy.hMF);
    return nullptr;
  }
  std::memcpy(GlobalLock(memory), &copy, sizeof copy);
  GlobalUnlock(memory);
  return memory;
}

HANDLE copyOfPalette(HANDLE source) {
  const auto palette = static_cast<HPALETTE>(source);
  const UINT count = GetPaletteEntries(palette, 0, 0, nullptr);
  if (count == 0) return nullptr;
  std::vector<char> buffer(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(buffer.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(count);
  if (GetPaletteEntries(palette, 0, count, logical->palPalEntry) != count) return nullptr;
  return CreatePalette(logical);
}

// A copy of a clipboard handle that the caller owns; null when it cannot be made.
HANDLE copyOfHandle(HandleKind kind, HANDLE source) {
  switch (kind) {
    case HandleKind::Memory: return copyOfMemory(source);
    case HandleKind::Bitmap: return CopyImage(source, IMAGE_BITMAP, 0, 0, 0);
    case HandleKind::EnhancedMetafile: return CopyEnhMetaFileW(static_cast<HENHMETAFILE>(source), nullptr);
    case HandleKind::MetafilePicture: return copyOfMetafilePicture(source);
    case HandleKind::Palette: return copyOfPalette(source);
  }
  return nullptr;
}

void freeHandle(HandleKind kind, HANDLE handle) {
  switch (kind) {
    case HandleKind::Memory: GlobalFree(handle); return;
    case HandleKind::Bitmap:
    case HandleKind::Palette: DeleteObject(handle); return;
    case HandleKind::EnhancedMetafile: DeleteEnhMetaFile(static_cast<HENHMETAFILE>(handle)); return;
    case HandleKind::MetafilePicture:
      if (const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(handle)); picture != nullptr) {
        DeleteMetaFile(picture->hMF);
        GlobalUnlock(handle);
      }
      GlobalFree(handle);
      return;
  }
}

// The copies a snapshot owns until it goes; what is put back are copies of these.
class Win32ClipboardContents final : public ClipboardContents {
 public:
  struct Item {
    UINT format;
    HandleKind kind;
    HANDLE handle;
  };

  Win32ClipboardContents() = default;
  ~Win32ClipboardContents() override {
    for (const Item& item : items) freeHandle(item.kind, item.handle);
  }
  Win32ClipboardContents(const Win32ClipboardContents&) = delete;
  Win32ClipboardContents& operator=(const Win32ClipboardContents&) = delete;

  std::vector<Item> items;
};

}  // namespace

unsigned rtfClipboardFormat() {
  static const UINT format = RegisterClipboardFormatW(L"Rich Text Format");
  return format;
}

// The clipboard open for the owner window while the session lasts. Another program may hold
// it open for a moment, so opening is tried for about a second before it counts as failed.
class Win32Clipboard::Session {
 public:
  explicit Session(HWND owner) {
    for (int attempt = 0; !OpenClipboard(owner); ++attempt) {
      if (attempt == 50) clipboardFailed(u"The clipboard is held open by another program.");
      Sleep(20);
    }
  }
  ~Session() { CloseClipboard(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Puts data in one format and keeps the other two of the component's formats as they
  // are. The clipboard is emptied and they are put back, because the system keeps what it
  // derived from the old data (CF_TEXT from text, CF_BITMAP from a picture) until then, and
  // another program reading those would find the old content.
  void replace(UINT format, const std::string& data) {
    std::vector<std::pair<UINT, std::string>> contents;
    for (const UINT kept : {UINT{CF_UNICODETEXT}, UINT{rtfClipboardFormat()}, UINT{CF_DIB}}) {
      if (kept == format) continue;
      if (const HANDLE memory = GetClipboardData(kept); memory != nullptr) contents.emplace_back(kept, globalBytes(memory));
    }
    contents.emplace_back(format, data);
    if (!EmptyClipboard()) clipboardFailed(u"The clipboard could not be emptied.");
    for (const auto& [kept, bytes] : contents) put(kept, bytes);
  }

 private:
  static void put(UINT format, const std::string& bytes) {
    const HGLOBAL memory = globalCopy(bytes.data(), bytes.size());
    if (SetClipboardData(format, memory) == nullptr) {
      GlobalFree(memory);
      clipboardFailed(u"The clipboard did not take the data.");
    }
  }
};

Win32Clipboard::~Win32Clipboard() {
  if (owner_ != nullptr) DestroyWindow(static_cast<HWND>(owner_));
}

void* Win32Clipboard::ownerWindow() const {
  // A message-only window: it never shows, and what is put on the clipboard has an owner.
  if (owner_ == nullptr)
    owner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (owner_ == nullptr) clipboardFailed(u"No window could be made to own the clipboard.");
  return owner_;
}

void Win32Clipboard::clear() {
  Session session(static_cast<HWND>(ownerWindow()));
  if (!EmptyClipboard()) clipboardFailed(u"The clipboard could not be emptied.");
}

void Win32Clipboard::setText(const automation::BStr& text) {
  const std::wstring units = wide(text);
  const std::string data(reinterpret_cast<const char*>(units.c_str()), (units.size() + 1) * sizeof(wchar_t));
  Session session(static_cast<HWND>(ownerWindow()));
  session.replace(CF_UNICODETEXT, data);
}

void Win32Clipboard::setRtf(const std::string& rtf) {
  Session session(static_cast<HWND>(ownerWindow()));
  session.replace(rtfClipboardFormat(), std::string(rtf.c_str(), rtf.size() + 1));
}

void Win32Clipboard::setPicture(const std::string& pictureBytes) {
  const std::string dib = dibOfBitmapFile(pictureBytes);
  Session session(static_cast<HWND>(ownerWindow()));
  session.replace(CF_DIB, dib);
}

bool Win32Clipboard::has(ClipboardFormat format) const {
  switch (format) {
    case ClipboardFormat::PlainText: return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0;
    case ClipboardFormat::Rtf: return IsClipboardFormatAvailable(rtfClipboardFormat()) != 0;
    case ClipboardFormat::Picture:
      return IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_BITMAP) ||
             IsClipboardFormatAvailable(CF_DIBV5);
  }
  return false;
}

std::optional<automation::BStr> Win32Clipboard::text() const {
  if (!has(ClipboardFormat::PlainText)) return std::nullopt;
  Session session(static_cast<HWND>(ownerWindow()));
  const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
  if (memory == nullptr) return std::nullopt;
  const std::string bytes = globalBytes(memory);
  std::wstring_view units(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  units = units.substr(0, units.find(L'\0'));
  return narrowToBStr(units);
}

std::optional<std::string> Win32Clipboard::rtf() const {
  if (!has(ClipboardFormat::Rtf)) return std::nullopt;
  Session session(static_cast<HWND>(ownerWindow()));
  const HANDLE memory = GetClipboardData(rtfClipboardFormat());
  if (memory == nullptr) return std::nullopt;
  std::string bytes = globalBytes(memory);
  // The allocation may be longer than the text; the text ends at its NUL.
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  return bytes;
}

std::optional<std::string> Win32Clipboard::picture() const {
  if (!has(ClipboardFormat::Picture)) return std::nullopt;
  Session session(static_cast<HWND>(ownerWindow()));
  std::string dib;
  if (const HANDLE memory = GetClipboardData(CF_DIB); memory != nullptr) dib = globalBytes(memory);
  else if (const HANDLE bitmap = GetClipboardData(CF_BITMAP); bitmap != nullptr)
    dib = dibOfBitmap(static_cast<HBITMAP>(bitmap));
  std::string file = bitmapFileOfDib(dib);
  if (file.empty()) return std::nullopt;
  return file;
}

std::unique_ptr<const ClipboardContents> Win32Clipboard::contents() const {
  auto contents = std::make_unique<Win32ClipboardContents>();
  Session session(static_cast<HWND>(ownerWindow()));
  std::vector<Family> families;
  bool deviceIndependentBitmap = false;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    if (!copyable(format)) continue;
    const Family family = familyOf(format);
    if (family != Family::None && std::find(families.begin(), families.end(), family) != families.end()) continue;
    // The system derives a palette from a DIB; one beside a device bitmap was put there.
    if (format == CF_PALETTE && deviceIndependentBitmap) continue;
    const HANDLE data = GetClipboardData(format);
    if (data == nullptr) continue;  // an owner that failed to render its delayed data
    const HandleKind kind = kindOf(format);
    const HANDLE copy = copyOfHandle(kind, data);
    if (copy == nullptr) continue;
    contents->items.push_back({format, kind, copy});
    if (family != Family::None) families.push_back(family);
    if (format == CF_DIB || format == CF_DIBV5) deviceIndependentBitmap = true;
  }
  return contents;
}

void Win32Clipboard::restore(const ClipboardContents& contents) {
  const auto* own = dynamic_cast<const Win32ClipboardContents*>(&contents);
  if (own == nullptr) throw std::invalid_argument("clipboard contents taken from another kind of clipboard");
  Session session(static_cast<HWND>(ownerWindow()));
  if (!EmptyClipboard()) clipboardFailed(u"The clipboard could not be emptied.");
  // Every format is tried, so that one the system refuses costs only itself.
  bool allTaken = true;
  for (const Win32ClipboardContents::Item& item : own->items) {
    const HANDLE copy = copyOfHandle(item.kind, item.handle);
    if (copy != nullptr && SetClipboardData(item.format, copy) != nullptr) continue;
    if (copy != nullptr) freeHandle(item.kind, copy);
    allTaken = false;
  }
  if (!allTaken) clipboardFailed(u"The clipboard did not take back every format it held.");
}

}  // namespace zeltapj::platform::win32
