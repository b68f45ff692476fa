// PosixTextFiles: creating, writing and closing the output files.
#include "platform/posix/PosixTextFiles.h"

#include "platform/posix/FileErrors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

namespace zeltapj::platform::posix {

namespace {

// Owns the descriptor from construction on and closes it when destroyed. Copying is deleted
// because two sinks would close the same descriptor twice.
class DescriptorSink final : public TextSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  ~DescriptorSink() override { ::close(fd_); }
  DescriptorSink(const DescriptorSink&) = delete;
  DescriptorSink& operator=(const DescriptorSink&) = delete;

  // write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
  // remaining 6. When a later round fails, the bytes already taken stay in the file. Empty input
  // makes no system call.
  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        throw fileError(errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

 private:
  int fd_;
};

bool folderExists(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  // "out.txt" is looked up in ".", "/out.txt" in "/" and "logs/out.txt" in "logs".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::unique_ptr<TextSink> PosixTextFiles::createSink(automation::BStrView path, bool append) {
  const std::string file = automation::toUtf8(path);
  if (file.empty()) throw automation::Error(automation::errc::FileNotFound);
  // With O_APPEND each write lands at the current end of the file, while O_TRUNC empties an
  // existing file at once. The process's umask narrows the 0666.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC) | O_CLOEXEC, 0666);
  if (fd < 0) {
    // Saved first, since the stat in folderExists can overwrite errno.
    const int error = errno;
    // The folder is there but the name cannot be made (a dangling link, say): the file,
    // not the path, is what is missing.
    if (error == ENOENT && folderExists(file)) throw automation::Error(automation::errc::FileNotFound);
    throw fileError(error);
  }
  return std::make_unique<DescriptorSink>(fd);
}

}  // namespace zeltapj::platform::posix
