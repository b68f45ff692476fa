// Creating and writing output files with CreateFileW and WriteFile.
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

std::unique_ptr<TextSink> Win32TextFiles::createSink(automation::BStrView path) {
  if (path.empty()) throw automation::Error(automation::errc::FileNotFound);
  // Others may read the log while it is written, as they can a file VB opened for output.
  const HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw fileError(GetLastError());
  return std::make_unique<HandleSink>(file);
}

}  // namespace zeltapj::platform::win32
