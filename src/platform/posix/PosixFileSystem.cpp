// PosixFileSystem: stat for Dir$'s question, dladdr for the module's folder.
#include "platform/posix/PosixFileSystem.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <climits>
#include <cstdlib>
#include <utility>

namespace zeltapj::platform::posix {

namespace {

// A function of this library whose address dladdr can place in the module that holds it.
void moduleAnchor() {}

// With a null second argument realpath allocates its result, so it is copied and freed here. An
// empty string means the path did not resolve, and moduleFile then tries its next source.
std::string resolved(const char* path) {
  char* real = ::realpath(path, nullptr);
  if (real == nullptr) return {};
  std::string result(real);
  std::free(real);
  return result;
}

std::string moduleFile() {
  Dl_info info{};
  // A name without a slash, such as "tool" for a program started through PATH, would be resolved
  // against the current folder, so it is passed over in favour of /proc/self/exe.
  if (::dladdr(reinterpret_cast<void*>(&moduleAnchor), &info) != 0 && info.dli_fname != nullptr &&
      std::string_view(info.dli_fname).find('/') != std::string_view::npos) {
    if (std::string file = resolved(info.dli_fname); !file.empty()) return file;
  }
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  // readlink writes no terminating NUL, so the length has to come from n.
  return std::string(buffer, static_cast<std::size_t>(n));
}

// "/opt/a/b.so" gives "/opt/a", "/b.so" gives "/" and "b.so" gives ".". An empty name also gives
// ".", so componentFolder answers the current folder when moduleFile finds nothing.
std::string folderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return file.substr(0, slash);
}

}  // namespace

PosixFileSystem::PosixFileSystem(std::optional<std::string> componentFolder) : folder_(std::move(componentFolder)) {}

bool PosixFileSystem::isNormalFile(automation::BStrView path) const {
  const std::string file = automation::toUtf8(path);
  const std::size_t slash = file.rfind('/');
  const std::string_view name = slash == std::string::npos ? std::string_view(file)
                                                           : std::string_view(file).substr(slash + 1);
  // A path ending in '/' leaves an empty name and is refused before stat, as are "." and "..".
  if (name.empty() || name.front() == '.') return false;
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file counts and a dangling one does not.
  return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

automation::BStr PosixFileSystem::componentFolder() const {
  if (folder_) return automation::fromUtf8(*folder_);
  return automation::fromUtf8(folderOf(moduleFile()));
}

}  // namespace zeltapj::platform::posix
