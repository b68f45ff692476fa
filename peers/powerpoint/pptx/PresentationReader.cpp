// Reading the presentation's parts.
#include "powerpoint/pptx/PresentationReader.h"

#include "powerpoint/pptx/PackageError.h"
#include "powerpoint/pptx/Relationships.h"
#include "powerpoint/pptx/ShapeTree.h"
#include "powerpoint/pptx/TextBodyXml.h"

#include <set>

namespace zeltapj::peers::powerpoint::pptx {

using presentation::Presentation;
using presentation::Slide;
using presentation::SlideKind;
using presentation::Tags;

namespace {

// Builds the presentation model from the package, following relationships from the package root to
// the presentation part and on to masters, layouts, slides and notes. readPresentation() drives
// the order, and one Reader serves the whole run: part() turns a single XML part into a Slide,
// taking each shape's text from its own body or, through readPieces(), from table cells or a chart
// part. Reader shares two things between calls, the relationships of the part read last and the
// set of chart parts already claimed. Masters come before slides, because slides look up their
// layout among those already read.
class Reader {
 public:
  Reader(const Package& package, Presentation& presentation) : package_(package), presentation_(presentation) {}

  void tagsOf(Tags& tags, const pugi::xml_node& owner, const Prefixes& prefixes, const Relationships& rels) {
    // Set before the early return, so an owner without a tags relationship still gets an empty
    // Tags made with this presentation's revision().
    tags = Tags(presentation_.revision());
    const std::string id = tagsRelationshipId(owner, prefixes);
    if (id.empty()) return;
    const Relationship* r = rels.byId(id);
    if (r == nullptr || r->external) throw PackageError("the tags of \"" + rels.partName() + "\" name no tags part");
    tags.load(readTagsPart(package_, r->target), r->target);
  }

  std::shared_ptr<Slide> part(const std::string& partName, SlideKind kind) {
    auto slide = std::make_shared<Slide>();
    slide->kind = kind;
    slide->partName = partName;
    pugi::xml_document document;
    parsePart(document, package_.read(partName), partName);
    const pugi::xml_node root = document.document_element();
    const Prefixes prefixes = Prefixes::of(root);
    const pugi::xml_node cSld = commonSlideData(root);
    if (!cSld) throw PackageError("the part \"" + partName + "\" has no slide data");
    const Relationships rels = Relationships::read(package_, partName);
    slide->name = automation::fromUtf8(cSld.attribute("name").value());
    tagsOf(slide->tags, cSld, prefixes, rels);
    forEachShape(childNamed(cSld, "spTree"), [&](const pugi::xml_node& node) {
      presentation::Shape shape;
      const pugi::xml_node cNvPr = shapeDrawingProperties(node);
      shape.name = automation::fromUtf8(cNvPr.attribute("name").value());
      shape.id = cNvPr.attribute("id").as_int();
      if (const pugi::xml_node txBody = shapeTextBody(node))
        shape.text = readTextBody(txBody, prefixes, presentation_.revision());
      else
        readPieces(shape, node, prefixes, rels, partName);
      tagsOf(shape.tags, shapeApplicationProperties(node), prefixes, rels);
      // Added even when the shape has neither text nor tags: Writer::slide walks the tree with the
      // same forEachShape and pairs nodes with shapes by index, so a skipped one would shift all
      // that follow.
      slide->shapes.push_back(std::move(shape));
    });
    // The next call replaces this, so a caller that still needs these relationships while reading
    // further parts has to copy them first.
    rels_ = rels;
    return slide;
  }

  // A table's cells or a chart's rich texts as the shape's text, each kept as a piece.
  void readPieces(presentation::Shape& shape, const pugi::xml_node& node, const Prefixes& prefixes,
                  const Relationships& rels, const std::string& partName) {
    // Table cells take precedence; the chart relationship is looked up only when the node has
    // none.
    std::vector<pugi::xml_node> bodies = tableTextBodies(node);
    Prefixes piecePrefixes = prefixes;
    std::string part = partName;
    // Declared outside the block that parses it, because the nodes in bodies point into this
    // document and are read further down.
    pugi::xml_document chart;
    if (bodies.empty()) {
      const std::string id = chartRelationshipId(node);
      const Relationship* r = id.empty() ? nullptr : rels.byId(id);
      // A chart whose part is not there shows no text to translate; it stays as the file has it.
      // So does a second frame on a chart part already read (the first one holds its texts),
      // and a "chart" that is the slide's own part.
      if (r == nullptr || r->external || !package_.has(r->target) || r->target == partName ||
          !chartParts_.insert(r->target).second)
        return;
      parsePart(chart, package_.read(r->target), r->target);
      // The chart part is a document of its own, so the slide's prefixes do not apply to its
      // bodies.
      piecePrefixes = Prefixes::of(chart.document_element());
      bodies = chartTextBodies(chart.document_element());
      part = r->target;
    }
    if (bodies.empty()) return;
    std::vector<presentation::Paragraph> paragraphs;
    for (const pugi::xml_node& body : bodies) {
      const presentation::TextBody piece = readTextBody(body, piecePrefixes, nullptr);
      paragraphs.insert(paragraphs.end(), piece.paragraphs().begin(), piece.paragraphs().end());
      // Keeps each body's own paragraphs beside the joined text. Cells with 2 and 1 paragraphs
      // give a shape text of 3 and pieces of 2 and 1, and Writer::pieces uses those counts to cut
      // the edited text back into cells.
      shape.pieces.push_back({print(body), piece.paragraphs()});
    }
    // The slide's part for a table, the chart's part for a chart; Writer::slide opens the latter
    // by this name to save chart texts.
    shape.piecesPart = std::move(part);
    shape.text = presentation::TextBody(presentation_.revision(), std::move(paragraphs), {});
  }

  // The part a relationship id names, checked to exist.
  std::string target(const Relationships& rels, const std::string& id) {
    const Relationship* r = rels.byId(id);
    // Checks the relationship only; a target absent from the archive fails later, when the part is
    // read.
    if (r == nullptr || r->external) throw PackageError("the relationship \"" + id + "\" of \"" + rels.partName() + "\" is missing");
    return r->target;
  }

  Relationships rels_;  // those of the part read last

 private:
  // Spans the whole presentation rather than one slide, since Writer::editPart throws when the
  // same part is edited twice in a save.
  std::set<std::string> chartParts_;  // the chart parts whose texts a frame holds
  const Package& package_;
  Presentation& presentation_;
};

}  // namespace

std::vector<Tags::Entry> readTagsPart(const Package& package, const std::string& partName) {
  pugi::xml_document document;
  parsePart(document, package.read(partName), partName);
  std::vector<Tags::Entry> entries;
  // Entries keep file order, and escapes are decoded in both name and value, the reverse of the
  // encoding done when tags are written. A missing attribute reads as an empty string.
  for (const pugi::xml_node& tag : document.document_element().children())
    if (localName(tag) == "tag")
      entries.emplace_back(decodeTextEscapes(automation::fromUtf8(tag.attribute("name").value())),
                           decodeTextEscapes(automation::fromUtf8(tag.attribute("val").value())));
  return entries;
}

std::shared_ptr<Presentation> readPresentation(std::shared_ptr<Package> package) {
  if (!package->has("/[Content_Types].xml")) throw PackageError("the part \"/[Content_Types].xml\" is missing");
  {
    pugi::xml_document types;
    // The parsed result is dropped; this only makes a malformed content types part fail at opening
    // instead of at a save that has to edit it.
    parsePart(types, package->read("/[Content_Types].xml"), "/[Content_Types].xml");
  }
  const Relationships packageRels = Relationships::read(*package, "/");
  const Relationship* office = packageRels.firstOfType("officeDocument");
  if (office == nullptr) throw PackageError("the package names no presentation part");
  const std::string presentationPart = office->target;

  auto presentation = std::make_shared<Presentation>();
  presentation->package = package;
  Reader reader(*package, *presentation);

  pugi::xml_document document;
  parsePart(document, package->read(presentationPart), presentationPart);
  const pugi::xml_node root = document.document_element();
  if (localName(root) != "presentation") throw PackageError("the part \"" + presentationPart + "\" is not a presentation");
  const Prefixes prefixes = Prefixes::of(root);
  const Relationships rels = Relationships::read(*package, presentationPart);
  // The attribute's qualified name depends on the prefix this document uses, so it is built from
  // prefixes rather than fixed.
  const std::string rId = prefixes.rel("id");
  reader.tagsOf(presentation->tags, root, prefixes, rels);

  std::map<std::string, std::shared_ptr<Slide>> layoutsByPart;
  for (const pugi::xml_node& id : childNamed(root, "sldMasterIdLst").children()) {
    if (localName(id) != "sldMasterId") continue;
    const std::string masterPart = reader.target(rels, id.attribute(rId.c_str()).value());
    std::shared_ptr<Slide> master = reader.part(masterPart, SlideKind::SlideMaster);
    // A copy, because reading the first layout below overwrites reader.rels_ while later layout
    // ids still need the master's relationships.
    const Relationships masterRels = reader.rels_;
    pugi::xml_document masterXml;
    // Parsed a second time because part() returns only the model, and the list of layout ids is in
    // the XML.
    parsePart(masterXml, package->read(masterPart), masterPart);
    const Prefixes masterPrefixes = Prefixes::of(masterXml.document_element());
    for (const pugi::xml_node& layoutId : childNamed(masterXml.document_element(), "sldLayoutIdLst").children()) {
      if (localName(layoutId) != "sldLayoutId") continue;
      const std::string layoutPart =
          reader.target(masterRels, layoutId.attribute(masterPrefixes.rel("id").c_str()).value());
      std::shared_ptr<Slide> layout = reader.part(layoutPart, SlideKind::Layout);
      // For a layout, this field holds its master; for a slide, it holds the slide's layout.
      layout->layout = master;
      layoutsByPart[layoutPart] = layout;
      master->layouts.push_back(layout);
    }
    presentation->slideMasters.push_back(master);
  }

  std::int32_t position = 0;
  for (const pugi::xml_node& id : childNamed(root, "sldIdLst").children()) {
    if (localName(id) != "sldId") continue;
    const std::string slidePart = reader.target(rels, id.attribute(rId.c_str()).value());
    std::shared_ptr<Slide> slide = reader.part(slidePart, SlideKind::Slide);
    // Copied for the same reason as the master's: the notes pointer below points into it while
    // part() replaces reader.rels_.
    const Relationships slideRels = reader.rels_;
    // The plain id attribute is the slide's number, separate from the relationship id that located
    // its part.
    slide->slideId = id.attribute("id").as_int();
    if (slide->name.empty()) slide->name = u"Slide" + automation::fromUtf8(std::to_string(++position));
    // A layout that no master listed is not in the map, and the slide is then left without one
    // instead of failing.
    if (const Relationship* layout = slideRels.firstOfType("slideLayout"))
      if (auto found = layoutsByPart.find(layout->target); found != layoutsByPart.end()) slide->layout = found->second;
    if (const Relationship* notes = slideRels.firstOfType("notesSlide"))
      slide->notes = reader.part(notes->target, SlideKind::NotesSlide);
    presentation->slides.push_back(slide);
  }

  // Reads the first matching entry and ignores later ones; a list that is absent or empty gives
  // null, so these masters are optional.
  auto single = [&](std::string_view list, std::string_view item, SlideKind kind) -> std::shared_ptr<Slide> {
    for (const pugi::xml_node& id : childNamed(root, list).children())
      if (localName(id) == item) return reader.part(reader.target(rels, id.attribute(rId.c_str()).value()), kind);
    return nullptr;
  };
  presentation->notesMaster = single("notesMasterIdLst", "notesMasterId", SlideKind::NotesMaster);
  presentation->handoutMaster = single("handoutMasterIdLst", "handoutMasterId", SlideKind::HandoutMaster);
  // Last, once every part has been read into the model, just as writePresentation() ends with it
  // after its updates.
  presentation->markSaved();
  return presentation;
}

}  // namespace zeltapj::peers::powerpoint::pptx
