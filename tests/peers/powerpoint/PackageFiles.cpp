// The package test helpers.
#include "PackageFiles.h"

#include <zip.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace zeltapj::peers::powerpoint::testing {

// The random number in the name keeps test programs that run at the same time out of each other's
// folders.
ScratchFolder::ScratchFolder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("zeltapj-pptx-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

// The overload with an error code is used because an exception leaving a destructor would end the
// program. A folder that can't be removed is simply left behind.
ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// Adding an entry only registers it; libzip reads the bytes and writes the file in zip_close. The
// names go in unchecked, which lets tests store ones such as ../../evil.xml.
void writeZip(const std::filesystem::path& file, const Entries& entries) {
  int code = 0;
  // ZIP_TRUNCATE drops the contents of an existing file; without it, the new entries would join
  // the old ones.
  zip_t* zip = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (zip == nullptr) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, bytes] : entries) {
    // The final 0 leaves the buffer with the caller. libzip keeps just the pointer until
    // zip_close, so the entries must stay alive and unchanged until then; the loop therefore binds
    // references, not copies.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    // The result is the new entry's index, or -1 on failure. A name that is already in the archive
    // fails too, since no overwrite flag is given.
    if (zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) throw std::runtime_error(zip_strerror(zip));
  }
  // The actual writing happens here, so a full disk or an unwritable folder shows up at this call.
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + file.string());
}

// The map sorts by name, so the order of the entries in the archive is lost.
std::map<std::string, std::string> readZip(const std::filesystem::path& file) {
  int code = 0;
  zip_t* zip = zip_open(file.string().c_str(), ZIP_RDONLY, &code);
  if (zip == nullptr) throw std::runtime_error("cannot open " + file.string());
  std::map<std::string, std::string> parts;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
    // The buffer has exactly the size the directory states, and the read below must fill it; a
    // shorter read counts as a failure.
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (f == nullptr || zip_fread(f, bytes.data(), st.size) != static_cast<zip_int64_t>(st.size))
      throw std::runtime_error("cannot read an entry of " + file.string());
    zip_fclose(f);
    // The slash turns a zip name into a part name: ppt/presentation.xml becomes
    // /ppt/presentation.xml.
    parts["/" + std::string(st.name)] = bytes;
  }
  // Closes the archive without writing anything, which is all that reading needs.
  zip_discard(zip);
  return parts;
}

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Begins with a space so that it can follow an element name directly, as in "<p:sld" + kNs.
const std::string kNs =
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
// The common start of the relationship types; callers give just the last word, such as slide or
// image.
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Ids are numbered by position from rId1, so the order of the list matters to any XML that refers
// to them. Each pair is a type and a target, and the targets are relative to the folder of the
// part that owns the relationships.
std::string rels(const std::vector<std::pair<std::string, std::string>>& idTypeTarget, const std::string& extra = "") {
  std::string out = kDecl + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  int n = 0;
  for (const auto& [type, target] : idTypeTarget)
    out += "<Relationship Id=\"rId" + std::to_string(++n) + "\" Type=\"" + kRel + type + "\" Target=\"" + target + "\"/>";
  return out + extra + "</Relationships>";
}

// The frame that master, layout, slide and notes page share. The root group takes id 1, so the
// shapes passed in should start at 2. What is given as after lands behind p:cSld, where the master
// has its list of layouts.
std::string part(const std::string& root, const std::string& shapes, const std::string& after = "") {
  return kDecl + "<p:" + root + kNs + "><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/>"
         "</p:nvGrpSpPr><p:grpSpPr/>" + shapes + "</p:spTree></p:cSld>" + after + "</p:" + root + ">";
}

}  // namespace

// The name and the paragraphs go in unescaped, so a & or < in them must already be written as an
// entity. That also lets a test pass in any markup it likes.
std::string textShape(int id, const std::string& name, const std::string& paragraphsXml) {
  return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + name +
         "\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>" + paragraphsXml +
         "</p:txBody></p:sp>";
}

// Slide n gets the parts slide<n>.xml and slide<n>.xml.rels. The notes page and the picture are
// written once, whatever the number of slides, and an empty list gives a deck with no slide.
Entries minimalDeck(const std::vector<std::string>& slideShapes) {
  std::string types = kDecl + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                      "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                      "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml\"/>";
  std::string sldIds;
  // The master comes first so that it becomes rId1, the id that presentation.xml uses for it
  // below.
  std::vector<std::pair<std::string, std::string>> presentationRels = {{"slideMaster", "slideMasters/slideMaster1.xml"}};
  Entries entries;
  for (std::size_t i = 0; i < slideShapes.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    types += "<Override PartName=\"/ppt/slides/slide" + n +
             ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slide+xml\"/>";
    presentationRels.emplace_back("slide", "slides/slide" + n + ".xml");
    // The slide's relationship was added just above, so the size of the list is its number: the
    // first slide gets id 256 and rId2, the second 257 and rId3.
    sldIds += "<p:sldId id=\"" + std::to_string(256 + i) + "\" r:id=\"rId" + std::to_string(presentationRels.size()) + "\"/>";
  }
  types += "</Types>";
  entries.emplace_back("[Content_Types].xml", types);
  entries.emplace_back("_rels/.rels", rels({{"officeDocument", "ppt/presentation.xml"}}));
  entries.emplace_back("ppt/presentation.xml",
                       kDecl + "<p:presentation" + kNs + "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/>"
                       "</p:sldMasterIdLst><p:sldIdLst>" + sldIds +
                       "</p:sldIdLst><p:sldSz cx=\"9144000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
                       "<p:defaultTextStyle/></p:presentation>");
  entries.emplace_back("ppt/_rels/presentation.xml.rels", rels(presentationRels));
  // The layout's id, 2147483649, follows the master's 2147483648 in presentation.xml, because
  // masters and layouts draw their ids from one range and must not share one.
  entries.emplace_back("ppt/slideMasters/slideMaster1.xml",
                       part("sldMaster", textShape(2, "Master Title", "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Master title</a:t></a:r></a:p>"),
                            "<p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/></p:sldLayoutIdLst>"));
  entries.emplace_back("ppt/slideMasters/_rels/slideMaster1.xml.rels", rels({{"slideLayout", "../slideLayouts/slideLayout1.xml"}}));
  entries.emplace_back("ppt/slideLayouts/slideLayout1.xml", part("sldLayout", ""));
  entries.emplace_back("ppt/slideLayouts/_rels/slideLayout1.xml.rels", rels({{"slideMaster", "../slideMasters/slideMaster1.xml"}}));
  for (std::size_t i = 0; i < slideShapes.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    entries.emplace_back("ppt/slides/slide" + n + ".xml", part("sld", slideShapes[i]));
    // The order fixes the ids a shape must use: on slide 1 the layout is rId1, the notes page rId2
    // and the picture rId3, while on later slides the picture is rId2.
    std::vector<std::pair<std::string, std::string>> slideRels = {{"slideLayout", "../slideLayouts/slideLayout1.xml"}};
    if (i == 0) slideRels.emplace_back("notesSlide", "../notesSlides/notesSlide1.xml");
    slideRels.emplace_back("image", "../media/image1.png");
    entries.emplace_back("ppt/slides/_rels/slide" + n + ".xml.rels", rels(slideRels));
  }
  entries.emplace_back("ppt/notesSlides/notesSlide1.xml",
                       part("notes", textShape(3, "Notes Placeholder", "<a:p><a:r><a:t>Notes of slide one</a:t></a:r></a:p>")));
  static constexpr char kPicture[] = "\x89PNG\r\n\x1a\n not really a picture";
  // The size is given so that the array's closing zero byte stays out of the part.
  entries.emplace_back("ppt/media/image1.png", std::string(kPicture, sizeof kPicture - 1));
  // No relationship points to this part and no content type covers .bin, so a reader that follows
  // relationships never meets it.
  entries.emplace_back("ppt/custom/unknown.bin", std::string(2000, 'x') + "an extension the model does not know");
  return entries;
}

// The environment variable takes precedence over the folder compiled in. Whether the file exists
// is not checked here.
std::filesystem::path testData(const std::string& name) {
  const char* dir = std::getenv("ZELTAPJ_TEST_DATA_DIR");
  return std::filesystem::path(dir != nullptr ? dir : ZELTAPJ_TEST_DATA_DIR) / "pptx" / name;
}

}  // namespace zeltapj::peers::powerpoint::testing
