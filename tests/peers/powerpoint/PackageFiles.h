// PackageFiles: test helpers for .pptx packages — a scratch folder, a minimal deck made from
// XML strings, zips made from named entries, and the parts of a package file read back.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zeltapj::peers::powerpoint::testing {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip of `entries` in order (deflated).
void writeZip(const std::filesystem::path& file, const Entries& entries);
// Every entry's uncompressed bytes by part name ("/ppt/slides/slide1.xml").
[[nodiscard]] std::map<std::string, std::string> readZip(const std::filesystem::path& file);

// A small deck as PowerPoint writes one: one master with one layout, `slides` slide XML
// bodies (the content of p:spTree after its group properties), slide 1 with a notes page.
[[nodiscard]] Entries minimalDeck(const std::vector<std::string>& slideShapes);
// A p:sp with a text body holding `paragraphsXml`.
[[nodiscard]] std::string textShape(int id, const std::string& name, const std::string& paragraphsXml);

[[nodiscard]] std::filesystem::path testData(const std::string& name);

}  // namespace zeltapj::peers::powerpoint::testing
