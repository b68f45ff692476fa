// ScaleInputs: decks of DrawingML slides and TMX memories of generated sentences.
#include "ScaleInputs.h"

#include <zip.h>

#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zeltapj::bench {

namespace {

namespace fs = std::filesystem;

constexpr int kSentencesPerSlide = 10;
constexpr int kKnownSentences = 20000;

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const std::string kNs = " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                        " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string slideShape(int slide);

}  // namespace

const fs::path& folder() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / "zeltapj-translate-bench";
    fs::create_directories(p / "component" / "Templates");
    std::ofstream(p / "component" / "Templates" / "ZeltaJ.ppa") << "add-in";
    return p;
  }();
  return path;
}

std::string sentence(int n) {
  const char* topics[] = {"paper tray", "toner cartridge", "front cover", "duplex unit", "output bin"};
  const std::string topic = topics[n % 5];
  if (n % 4 == 0) return "Step " + std::to_string(n) + " explains how the " + topic + " is checked again.";
  return "Step " + std::to_string(n) + " shows how the " + topic + " is opened and closed.";
}

namespace {

std::string rels(const std::vector<std::pair<std::string, std::string>>& typeTarget) {
  std::string out = kDecl + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  int n = 0;
  for (const auto& [type, target] : typeTarget)
    out += "<Relationship Id=\"rId" + std::to_string(++n) + "\" Type=\"" + kRel + type + "\" Target=\"" + target + "\"/>";
  return out + "</Relationships>";
}

std::string part(const std::string& root, const std::string& shapes) {
  return kDecl + "<p:" + root + kNs + "><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/>" +
         "<p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" + shapes + "</p:spTree></p:cSld></p:" + root + ">";
}

std::string slideShape(int slide) {
  std::string body;
  for (int p = 0; p < kSentencesPerSlide / 2; ++p) {
    const int first = slide * kSentencesPerSlide + 2 * p;
    body += "<a:p><a:r><a:rPr lang=\"en-US\" sz=\"2000\"/><a:t>" + sentence(first) + " " + sentence(first + 1) +
            "</a:t></a:r></a:p>";
  }
  return "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Text 2\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr/>"
         "<p:txBody><a:bodyPr/><a:lstStyle/>" + body + "</p:txBody></p:sp>";
}

}  // namespace

fs::path deckOf(int segments) {
  const int slides = segments / kSentencesPerSlide;
  static std::map<int, fs::path> written;
  if (auto it = written.find(slides); it != written.end()) return it->second;
  std::vector<std::pair<std::string, std::string>> entries;
  const std::string pml = "application/vnd.openxmlformats-officedocument.presentationml.";
  std::string types = kDecl + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                      "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"" + pml + "presentation.main+xml\"/>"
                      "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" ContentType=\"" + pml + "slideMaster+xml\"/>";
  std::vector<std::pair<std::string, std::string>> presentationRels = {{"slideMaster", "slideMasters/slideMaster1.xml"}};
  std::string ids;
  for (int i = 1; i <= slides; ++i) {
    const std::string n = std::to_string(i);
    types += "<Override PartName=\"/ppt/slides/slide" + n + ".xml\" ContentType=\"" + pml + "slide+xml\"/>";
    presentationRels.emplace_back("slide", "slides/slide" + n + ".xml");
    ids += "<p:sldId id=\"" + std::to_string(255 + i) + "\" r:id=\"rId" + std::to_string(presentationRels.size()) + "\"/>";
    entries.emplace_back("ppt/slides/slide" + n + ".xml", part("sld", slideShape(i - 1)));
  }
  entries.emplace_back("[Content_Types].xml", types + "</Types>");
  entries.emplace_back("_rels/.rels", rels({{"officeDocument", "ppt/presentation.xml"}}));
  entries.emplace_back("ppt/presentation.xml", kDecl + "<p:presentation" + kNs +
                                                   "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/>"
                                                   "</p:sldMasterIdLst><p:sldIdLst>" + ids + "</p:sldIdLst></p:presentation>");
  entries.emplace_back("ppt/_rels/presentation.xml.rels", rels(presentationRels));
  entries.emplace_back("ppt/slideMasters/slideMaster1.xml", part("sldMaster", ""));

  const fs::path path = folder() / ("deck-" + std::to_string(slides) + ".pptx");
  int code = 0;
  zip_t* zip = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (zip == nullptr) throw std::runtime_error("cannot write the deck");
  for (const auto& [name, bytes] : entries)
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write the deck");
  return written[slides] = path;
}

fs::path memoryOf(int units) {
  static std::map<int, fs::path> written;
  if (auto it = written.find(units); it != written.end()) return it->second;
  const fs::path path = [&] {
    const fs::path file = folder() / ("memory-" + std::to_string(units) + ".tmx");
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">\n<header creationtool=\"bench\" "
           "creationtoolversion=\"1\" segtype=\"sentence\" o-tmf=\"Lexaro\" adminlang=\"en-US\" srclang=\"en-US\" "
           "datatype=\"rtf\"/>\n<body>\n";
    const char* words[] = {"printer", "driver", "network", "cable", "screen", "menu", "button", "setting", "label", "sheet"};
    std::mt19937 random(11);
    for (int u = 0; u < units; ++u) {
      std::string source, target;
      if (u < kKnownSentences && u % 4 != 0) {
        source = sentence(u);
        target = "Etape " + std::to_string(u) + " traduite.";
      } else {
        source = "Note " + std::to_string(u) + " on the";
        for (int w = 0; w < 8; ++w) source += std::string(" ") + words[random() % 10];
        source += ".";
        target = "Remarque " + std::to_string(u) + ".";
      }
      out << "<tu><tuv xml:lang=\"en-US\"><seg>" << source << "</seg></tuv><tuv xml:lang=\"fr-FR\"><seg>" << target
          << "</seg></tuv></tu>\n";
    }
    out << "</body>\n</tmx>\n";
    return file;
  }();
  return written[units] = path;
}

}  // namespace zeltapj::bench
