// Reading and writing the zip package with libzip.
#include "powerpoint/pptx/Package.h"

#include "platform/posix/FileReplacement.h"
#include "powerpoint/pptx/CompoundFile.h"
#include "powerpoint/pptx/PackageError.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace zeltapj::peers::powerpoint::pptx {

namespace {

// Accepts only relative names whose segments stay below the package root. The name is cut at each
// '/': "a/b/" gives "a", "b" and an empty last segment and passes, while "a//b" has an empty
// segment in the middle and "a/../b" a "..", so both are refused.
bool entryNameIsSafe(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The bound is <= so that a name ending in '/' gets one more pass for its empty last segment;
  // `end` is clamped to the size, which makes the following start size + 1 and ends the loop.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    // A folder entry ends with '/', which leaves an empty last segment; nothing else may.
    if ((segment.empty() && end != name.size()) || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// ASCII letters in lower case: names that differ only in ASCII case fold alike.
std::string foldedName(std::string_view name) {
  // Only the bytes A to Z change, whatever the locale, so the bytes of a multi-byte UTF-8
  // character stay as they are.
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

// Copies the text before zip_error_fini releases it. The error is used up afterwards, so call this
// once for each failure.
std::string zipMessage(zip_error_t* error) {
  std::string message = zip_error_strerror(error);
  zip_error_fini(error);
  return message;
}

}  // namespace

// Part names carry a leading '/' and zip entries none: "ppt/a.xml" becomes "/ppt/a.xml".
// entryOfPartName reverses this and also takes a name without the slash.
std::string partNameOfEntry(std::string_view entry) { return "/" + std::string(entry); }
std::string entryOfPartName(std::string_view partName) {
  return std::string(partName.starts_with('/') ? partName.substr(1) : partName);
}

// Opens the archive over bytes_ and checks every directory entry against the limits before any
// part is inflated. A throw here means the destructor does not run, so each failure after the open
// must discard archive_ itself.
Package::Package(std::string bytes, PackageLimits limits) : bytes_(std::move(bytes)), limits_(limits) {
  // Office keeps a deck saved with a password as an encrypted package inside a compound file.
  if (holdsEncryptedPackage(bytes_))
    throw PackageError("the deck is protected by a password: remove the password in PowerPoint and save it again");
  // Must follow the password check: a protected deck is a compound file too and would get this
  // less helpful message.
  if (isCompoundFile(bytes_))
    throw PackageError("the file is an OLE compound file (such as a PowerPoint 97-2003 .ppt), not a zip package");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to take over the buffer. It reads from bytes_ for as long as the
  // archive is open, so bytes_ must not change or go away before archive_ does.
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
  if (source == nullptr) throw PackageError("the file cannot be read: " + zipMessage(&error));
  archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive_ == nullptr) {
    // libzip takes over the source only when the open succeeds; after a failure it is still ours
    // to free.
    zip_source_free(source);
    throw PackageError("the file is not a zip package (" + zipMessage(&error) + ")");
  }
  zip_error_fini(&error);

  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  if (count == 0) {
    zip_discard(archive_);
    throw PackageError("the file is not a zip package (it holds no parts)");
  }
  if (count < 0 || static_cast<std::uint64_t>(count) > limits_.maxParts) {
    zip_discard(archive_);
    throw PackageError("the package holds too many parts");
  }
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) != 0 || (st.valid & ZIP_STAT_NAME) == 0) {
      zip_discard(archive_);
      throw PackageError("the zip directory is damaged");
    }
    // A copy, because st.name belongs to the archive, which is discarded before the message is
    // thrown.
    const std::string name = st.name;
    std::string problem;
    if (!entryNameIsSafe(name))
      problem = "the part name \"" + name + "\" leaves the package";
    else if (st.size > limits_.maxPartSize)
      problem = "the part \"" + name + "\" is too large";
    else if (st.size > (1u << 20) && st.size / std::max<zip_uint64_t>(st.comp_size, 1) > limits_.maxRatio)
      problem = "the part \"" + name + "\" expands too far (a zip bomb)";
    // Added up from the declared sizes; read later holds each part to its declaration, so these
    // sums also bound what is inflated.
    total += st.size;
    // Lets indexOf find a part whose name differs only in ASCII case.
    folded_.emplace(foldedName(name), i);
    if (problem.empty() && total > limits_.maxTotalSize) problem = "the parts together are too large (a zip bomb)";
    if (!problem.empty()) {
      zip_discard(archive_);
      throw PackageError(problem);
    }
  }
}

std::shared_ptr<Package> Package::fromBytes(std::string bytes, PackageLimits limits) {
  return std::shared_ptr<Package>(new Package(std::move(bytes), limits));
}

// Loads the whole file into memory, so the package does not depend on the file afterwards. An
// empty file gets through here and is refused by the constructor.
std::shared_ptr<Package> Package::fromFile(const std::filesystem::path& file, PackageLimits limits) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PackageError("the file cannot be opened");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw PackageError("the file cannot be read");
  return fromBytes(std::move(buffer).str(), limits);
}

// Runs before the members are destroyed, so bytes_ is still there while libzip lets go of it.
Package::~Package() { zip_discard(archive_); }

// Tries the exact name first, so of two entries that differ only in case each is found under its
// own spelling; the folded name is the fallback. Gives -1 when neither matches.
std::int64_t Package::indexOf(std::string_view partName) const {
  const std::string entry = entryOfPartName(partName);
  const zip_int64_t index = zip_name_locate(archive_, entry.c_str(), ZIP_FL_ENC_GUESS);
  if (index >= 0) return index;
  // The zip library's own search without regard to case goes through every entry.
  const auto folded = folded_.find(foldedName(entry));
  return folded != folded_.end() ? folded->second : -1;
}

bool Package::has(std::string_view partName) const { return indexOf(partName) >= 0; }

std::string Package::read(std::string_view partName) const {
  const std::int64_t index = indexOf(partName);
  if (index < 0) throw PackageError("the part \"" + std::string(partName) + "\" is missing");
  zip_stat_t st;
  zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st);
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (file == nullptr)
    throw PackageError("the part \"" + std::string(partName) + "\" cannot be read (" + zip_strerror(archive_) + ")");
  // Read one byte past the declared size: an entry that inflates beyond it is lying.
  std::string data(static_cast<std::size_t>(st.size) + 1, '\0');
  std::size_t got = 0;
  zip_int64_t n = 0;
  // One zip_fread may give less than asked, so it repeats until the buffer is full, the part ends
  // (0) or an error comes (negative).
  while (got < data.size() && (n = zip_fread(file, data.data() + got, data.size() - got)) > 0)
    got += static_cast<std::size_t>(n);
  const bool failed = n < 0;
  // Taken before zip_fclose, which frees the file the message belongs to.
  const std::string message = failed ? zip_file_strerror(file) : std::string();
  zip_fclose(file);
  if (failed) throw PackageError("the part \"" + std::string(partName) + "\" is damaged (" + message + ")");
  // For a declared size of 10 the buffer holds 11: a part that inflates to 9 or to 11 or more
  // bytes fails here, and only exactly 10 passes. The resize then drops the spare byte.
  if (got != st.size) throw PackageError("the part \"" + std::string(partName) + "\" is not the size it declares");
  data.resize(got);
  return data;
}

// In archive order and in the entries' own spelling, folder entries included.
std::vector<std::string> Package::partNames() const {
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) names.push_back(partNameOfEntry(zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)));
  return names;
}

namespace {

// The whole archive that `out` wrote into `source`, once it is closed.
std::string bytesOf(zip_source_t* source) {
  zip_stat_t st;
  zip_stat_init(&st);
  // The size must be known before the read, since the buffer is allocated from it.
  if (zip_source_stat(source, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0 || zip_source_open(source) != 0)
    throw PackageError("the file cannot be written: the new package cannot be read back");
  std::string bytes(static_cast<std::size_t>(st.size), '\0');
  const zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  if (got < 0 || static_cast<std::uint64_t>(got) != st.size)
    throw PackageError("the file cannot be written: the new package cannot be read back");
  return bytes;
}

}  // namespace

// Builds the new archive in memory: old entries keep their order, replaced ones get their new
// bytes in place, and new parts come last. A part named in both `removed` and `parts` is left out
// of the copy and then added at the end with its new bytes. This package stays unchanged.
std::string Package::assemble(const std::map<std::string, std::string>& parts,
                              const std::set<std::string>& removed) const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (target == nullptr) throw PackageError("the file cannot be written: " + zipMessage(&error));
  // Kept past zip_close, which would otherwise free it with the archive.
  zip_source_keep(target);
  zip_t* out = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (out == nullptr) {
    zip_source_free(target);
    throw PackageError("the file cannot be written: " + zipMessage(&error));
  }
  zip_error_fini(&error);
  // Always throws, so the code after a call to it may rely on the step having worked. It releases
  // both holds on the target, the archive's and the one kept above.
  auto fail = [&](const std::string& why) {
    zip_discard(out);
    zip_source_free(target);
    throw PackageError("the file cannot be written: " + why);
  };
  auto addBytes = [&](const std::string& entry, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(out, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = source ? zip_file_add(out, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
      // zip_file_add takes the source over only on success.
      if (source) zip_source_free(source);
      fail(zip_strerror(out));
    }
    zip_set_file_compression(out, static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE, 0);
  };

  // libzip reads the new bytes at zip_close: they stay in `parts` until then.
  std::set<std::string> written;
  std::set<std::int64_t> dropped;
  // Resolved through indexOf, so ASCII case does not matter here, and a name the package lacks is
  // ignored.
  for (const std::string& partName : removed)
    if (const std::int64_t index = indexOf(partName); index >= 0) dropped.insert(index);
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (dropped.contains(i)) continue;
    const std::string entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
    // Unlike removal, replacement needs the exact part name, leading '/' and case included.
    const auto replaced = parts.find(partNameOfEntry(entry));
    if (replaced != parts.end()) {
      addBytes(entry, replaced->second);
      written.insert(replaced->first);
      continue;
    }
    // The compressed bytes as they are: the part comes out exactly as it went in.
    zip_source_t* source = zip_source_zip(out, archive_, static_cast<zip_uint64_t>(i), ZIP_FL_COMPRESSED, 0, -1);
    if (source == nullptr || zip_file_add(out, entry.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      fail(zip_strerror(out));
    }
  }
  for (const auto& [partName, bytes] : parts)
    if (!written.contains(partName)) addBytes(entryOfPartName(partName), bytes);
  // A failed zip_close leaves the archive open, so `fail` may still discard it; after success
  // `out` is gone and only our hold on the target remains.
  if (zip_close(out) != 0) fail(zip_strerror(out));
  std::string bytes;
  try {
    bytes = bytesOf(target);
  } catch (...) {
    zip_source_free(target);
    throw;
  }
  zip_source_free(target);
  return bytes;
}

// Builds, reopens and only then replaces the file, so a failure in the first two steps leaves the
// old deck on disk. Returns the package as saved; this one still holds the old parts.
std::shared_ptr<Package> Package::write(const std::filesystem::path& file,
                                        const std::map<std::string, std::string>& parts,
                                        const std::set<std::string>& removed) const {
  // Opened as the next open will open it, before anything on disk changes: a package that the
  // limits refuse would replace a deck that opens with one that does not.
  std::shared_ptr<Package> written;
  try {
    written = fromBytes(assemble(parts, removed), limits_);
  } catch (const PackageError& e) {
    throw PackageError(std::string("the saved package would not open again: ") + e.what());
  }
  try {
    platform::posix::replaceFile(file, written->bytes_, "deck");
  } catch (const platform::posix::FileReplaceError& e) {
    throw PackageError(std::string("the file cannot be written: ") + std::strerror(e.errnoValue()));
  }
  return written;
}

}  // namespace zeltapj::peers::powerpoint::pptx
