// Package: a .pptx as a zip package of parts — reading parts with bounds against hostile
// archives, and writing the package again with unchanged parts copied as they are (their
// compressed bytes included) and only the given parts replaced or added.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace zeltapj::peers::powerpoint::pptx {

struct PackageLimits {
  std::uint64_t maxPartSize = 64ull << 20;      // one part read into memory
  std::uint64_t maxTotalSize = 1ull << 30;      // all parts together, as the archive declares them
  std::uint64_t maxRatio = 200;                 // uncompressed to compressed, for parts above 1 MiB
  std::uint64_t maxParts = 20000;
};

class Package {
 public:
  // Reads the archive from bytes held in memory; raises PackageError for what is not a zip,
  // a zip bomb, or a part name that leaves the package.
  static std::shared_ptr<Package> fromBytes(std::string bytes, PackageLimits limits = {});
  static std::shared_ptr<Package> fromFile(const std::filesystem::path& file, PackageLimits limits = {});
  ~Package();
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  // Part names are absolute ("/ppt/presentation.xml"), compared as the archive spells them,
  // then without regard to ASCII case.
  [[nodiscard]] bool has(std::string_view partName) const;
  // The part's bytes; PackageError when it is missing, too large or damaged.
  [[nodiscard]] std::string read(std::string_view partName) const;
  [[nodiscard]] std::vector<std::string> partNames() const;

  // Writes the package to `file`: every part in archive order but those in `removed`, those in
  // `parts` with their new bytes, then the parts of `parts` the package did not have. The new package is checked
  // against this package's limits before anything is replaced, and written through
  // platform::posix::replaceFile (its save steps named "deck-..."), so a failure leaves the old
  // file as it was and no new file where there was none. Returns the package as written.
  std::shared_ptr<Package> write(const std::filesystem::path& file, const std::map<std::string, std::string>& parts,
                                 const std::set<std::string>& removed = {}) const;

 private:
  Package(std::string bytes, PackageLimits limits);
  [[nodiscard]] std::int64_t indexOf(std::string_view partName) const;
  // The whole new archive, in memory.
  [[nodiscard]] std::string assemble(const std::map<std::string, std::string>& parts,
                                     const std::set<std::string>& removed) const;

  std::string bytes_;
  PackageLimits limits_;
  zip* archive_ = nullptr;
  // Each entry's name folded to lower case, to its first index.
  std::unordered_map<std::string, std::int64_t> folded_;
};

// The package-relative name a zip entry stands for, and back.
[[nodiscard]] std::string partNameOfEntry(std::string_view entry);
[[nodiscard]] std::string entryOfPartName(std::string_view partName);

}  // namespace zeltapj::peers::powerpoint::pptx
