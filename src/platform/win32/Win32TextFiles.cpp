// Creating and writing output files with CreateFileW and WriteFile, lines in the ANSI code page.
#include "platform/win32/Win32TextFiles.h"

#include <windows.h>

#include "automation/Error.h"
#include "platform/win32/Win32Errors.h"
#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

namespace {

class HandleSink final : public TextSink {
 public:
  explicit HandleSink(HANDLE file) : file_(file) {}
  ~HandleSink() override { CloseHandle(file_); }
  HandleSink(const HandleSink&) = delete;
  HandleSink& operator=(const HandleSink&) = delete;

  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD written = 0;
      if (!WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        throw fileError(GetLastError());
      bytes.remove_prefix(written);
    }
  }

 private:
  HANDLE file_;
};

}  // namespace

std::unique_ptr<TextSink> Win32TextFiles::createSink(automation::BStrView path, bool append) {
  if (path.empty()) throw automation::Error(automation::errc::FileNotFound);
  // Others may read the log while it is written, as they can a file VB opened for output.
  const HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw fileError(GetLastError());
  if (append && SetFilePointer(file, 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    throw fileError(error);
  }
  return std::make_unique<HandleSink>(file);
}

std::string Win32TextFiles::encode(automation::BStrView text) const {
  if (text.empty()) return {};
  const std::wstring wideText = wide(text);
  const UINT codePage = GetACP();
  // A system set to UTF-8 as its ANSI page can hold every character, and refuses a default.
  const char* defaultChar = codePage == CP_UTF8 ? nullptr : "?";
  const int size = WideCharToMultiByte(codePage, 0, wideText.data(), static_cast<int>(wideText.size()), nullptr, 0,
                                       defaultChar, nullptr);
  if (size <= 0) throw automation::Error(automation::errc::PathFileAccessError, u"The text cannot be written in the system's code page.");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, wideText.data(), static_cast<int>(wideText.size()), bytes.data(), size, defaultChar,
                      nullptr);
  return bytes;
}

}  // namespace zeltapj::platform::win32
