// WellFormedPackage: the parts of a saved package that a strict XML 1.0 reader would refuse,
// each named with its fault.
#pragma once

#include "powerpoint/pptx/XmlCharacters.h"

#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zeltapj::testing {

// Every .xml and .rels entry of the zip, read whole and checked by xml10Fault; an archive that
// does not open is one fault.
[[nodiscard]] inline std::vector<std::string> malformedParts(const std::filesystem::path& file) {
  int error = 0;
  zip_t* archive = zip_open(file.string().c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return {file.string() + " does not open as a zip"};
  std::vector<std::string> faults;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    const bool read = entry != nullptr && zip_fread(entry, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
    if (entry != nullptr) zip_fclose(entry);
    if (!read) {
      faults.push_back(name + ": cannot be read");
    } else if (const auto fault = peers::powerpoint::pptx::xml10Fault(bytes)) {
      faults.push_back(name + ": " + *fault);
    }
  }
  zip_close(archive);
  return faults;
}

}  // namespace zeltapj::testing
