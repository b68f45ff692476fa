// GeneratedDeck: the parts of a minimal PresentationML package, zipped with libzip.
#include "GeneratedDeck.h"

#include <zip.h>

#include <stdexcept>
#include <utility>

namespace zeltapj::bench {

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Starts with a space so that it can follow an element name directly, as in "<p:sldMaster" + kNs.
const std::string kNs = " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                        " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
// Ends in a slash: rels() appends a short type such as "slide" or "image" to form the full
// relationship type.
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const std::string kPml = "application/vnd.openxmlformats-officedocument.presentationml.";

using TypeTarget = std::vector<std::pair<std::string, std::string>>;

// Numbers the relationships from rId1 in list order, so the order of the list decides the ids that
// other parts must refer to.
std::string rels(const TypeTarget& typeTarget) {
  std::string out = kDecl + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  int n = 0;
  for (const auto& [type, target] : typeTarget)
    out += "<Relationship Id=\"rId" + std::to_string(++n) + "\" Type=\"" + kRel + type + "\" Target=\"" + target + "\"/>";
  return out + "</Relationships>";
}

// Wraps shapes in the tree that slides, notes pages and the master share; root names both the
// opening and the closing tag. The group itself takes shape id 1, so the shapes passed in need ids
// from 2 up.
std::string part(const std::string& root, const std::string& shapes) {
  return kDecl + "<p:" + root + kNs + "><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/>" +
         "<p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" + shapes + "</p:spTree></p:cSld></p:" + root + ">";
}

}  // namespace

// The paragraphs go in as XML, unescaped, so the caller escapes any text in them.
std::string textShape(int id, const std::string& paragraphs) {
  return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"Shape " + std::to_string(id) +
         "\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></a:xfrm>"
         "</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>" + paragraphs + "</p:txBody></p:sp>";
}

void writeDeck(const std::filesystem::path& path, const std::string& masterShapes,
               const std::vector<GeneratedSlide>& slides) {
  // Holds the bytes of each part until the archive is closed, because libzip is given pointers
  // into these strings.
  std::vector<std::pair<std::string, std::string>> entries;
  std::string types = kDecl + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/>";
  // Declares a part whose type the extension defaults do not give; "slide" becomes kPml +
  // "slide+xml". The name has no leading slash, as in the zip entry.
  const auto override = [&](const std::string& name, const std::string& type) {
    types += "<Override PartName=\"/" + name + "\" ContentType=\"" + kPml + type + "+xml\"/>";
  };
  override("ppt/presentation.xml", "presentation.main");
  override("ppt/slideMasters/slideMaster1.xml", "slideMaster");
  // The master comes first so that it gets rId1, the id written into the presentation's master
  // list below.
  TypeTarget presentationRels = {{"slideMaster", "slideMasters/slideMaster1.xml"}};
  std::string ids;
  for (std::size_t i = 1; i <= slides.size(); ++i) {
    const GeneratedSlide& slide = slides[i - 1];
    const std::string n = std::to_string(i);
    override("ppt/slides/slide" + n + ".xml", "slide");
    presentationRels.emplace_back("slide", "slides/slide" + n + ".xml");
    // The slide was just appended, so the list's size is its relationship number: slide 1 gets
    // rId2 after the master, and id 256, the lowest that the format allows for a slide.
    ids += "<p:sldId id=\"" + std::to_string(255 + i) + "\" r:id=\"rId" + std::to_string(presentationRels.size()) + "\"/>";
    entries.emplace_back("ppt/slides/slide" + n + ".xml", part("sld", slide.shapes));
    TypeTarget slideRels;
    if (!slide.notesShapes.empty()) {
      override("ppt/notesSlides/notesSlide" + n + ".xml", "notesSlide");
      // Targets are relative to ppt/slides, the folder of the slide that owns them.
      slideRels.emplace_back("notesSlide", "../notesSlides/notesSlide" + n + ".xml");
      entries.emplace_back("ppt/notesSlides/notesSlide" + n + ".xml", part("notes", slide.notesShapes));
    }
    if (!slide.picture.empty()) {
      // The picture is rId2 on a slide with notes and rId1 on one without; the slide's shapes must
      // use the matching id.
      slideRels.emplace_back("image", "../media/image" + n + ".png");
      entries.emplace_back("ppt/media/image" + n + ".png", slide.picture);
    }
    // A slide with neither notes nor a picture gets no relationships part.
    if (!slideRels.empty()) entries.emplace_back("ppt/slides/_rels/slide" + n + ".xml.rels", rels(slideRels));
  }
  // First in the package, as office programs write it.
  entries.insert(entries.begin(), {"[Content_Types].xml", types + "</Types>"});
  entries.emplace_back("_rels/.rels", rels({{"officeDocument", "ppt/presentation.xml"}}));
  entries.emplace_back("ppt/presentation.xml", kDecl + "<p:presentation" + kNs +
                                                   "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/>"
                                                   "</p:sldMasterIdLst><p:sldIdLst>" + ids + "</p:sldIdLst></p:presentation>");
  // Written after the loop, when the list holds the master and every slide in the order the ids
  // assume.
  entries.emplace_back("ppt/_rels/presentation.xml.rels", rels(presentationRels));
  entries.emplace_back("ppt/slideMasters/slideMaster1.xml", part("sldMaster", masterShapes));

  int code = 0;
  // ZIP_TRUNCATE drops the entries of a deck already at this path, so none of them survive into
  // the new one.
  zip_t* zip = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (zip == nullptr) throw std::runtime_error("cannot write the deck " + path.string());
  // The final 0 leaves the buffers with entries: libzip neither copies nor frees them, and reads
  // them only in zip_close. Changing entries before then would leave it with dangling pointers.
  for (const auto& [name, bytes] : entries)
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
  // Compression and writing happen here, so a full disk or an unwritable folder shows up at this
  // call.
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write the deck " + path.string());
}

}  // namespace zeltapj::bench
