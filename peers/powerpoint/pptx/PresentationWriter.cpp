// Saving the presentation's changed parts.
#include "powerpoint/pptx/PresentationWriter.h"

#include "powerpoint/pptx/Package.h"
#include "powerpoint/pptx/PackageError.h"
#include "powerpoint/pptx/PartEdits.h"
#include "powerpoint/pptx/Relationships.h"
#include "powerpoint/pptx/ShapeTree.h"
#include "powerpoint/pptx/TextBodyXml.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace zeltapj::peers::powerpoint::pptx {

using presentation::Presentation;
using presentation::Slide;
using presentation::Tags;

namespace {

// Saves a presentation by gathering new contents for the parts that changed and handing them to
// the package, which copies the rest. Writer edits slide parts in place through PartEdits, while
// tags parts are generated whole. A tags part that is new also needs a relationship from its
// owner's part, a reference in the owner's XML and a content type entry, and these are built up
// together. Model updates are queued as callbacks and run only after the new file has been written
// and opened again.
constexpr std::string_view kTagsContentType = "application/vnd.openxmlformats-officedocument.presentationml.tags+xml";

// Part names in the content types compare without regard to ASCII case.
bool foldedEqual(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return fold(x) == fold(y);
  });
}

// One p:tag element, named `element` (with the part's prefix).
std::string tagXml(const std::string& element, const Tags::Entry& entry) {
  pugi::xml_document holder;
  pugi::xml_node tag = holder.append_child(element.c_str());
  tag.append_attribute("name").set_value(automation::toUtf8(encodeTextEscapes(entry.first)).c_str());
  tag.append_attribute("val").set_value(automation::toUtf8(encodeTextEscapes(entry.second)).c_str());
  return print(tag);
}

std::string tagsPartXml(const Tags& tags) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  declaration.append_attribute("standalone").set_value("yes");
  pugi::xml_node list = document.append_child("p:tagLst");
  list.append_attribute("xmlns:a").set_value(std::string(kDrawingNs).c_str());
  list.append_attribute("xmlns:r").set_value(std::string(kRelationshipsNs).c_str());
  list.append_attribute("xmlns:p").set_value(std::string(kPresentationNs).c_str());
  for (const Tags::Entry& entry : tags.entries()) {
    pugi::xml_node tag = list.append_child("p:tag");
    // Characters XML 1.0 cannot hold go in as "_xHHHH_", the escape of the package's strings.
    tag.append_attribute("name").set_value(automation::toUtf8(encodeTextEscapes(entry.first)).c_str());
    tag.append_attribute("val").set_value(automation::toUtf8(encodeTextEscapes(entry.second)).c_str());
  }
  return print(document);
}

class Writer {
 public:
  explicit Writer(const Package& package) : package_(package) {}

  // The parts to write and, once the package is written, the model updates that go with them.
  std::map<std::string, std::string> parts;
  // Parts that became empty: a tags part whose last tag went, a relationships part left with none.
  std::set<std::string> removed;
  std::vector<std::function<void()>> afterWrite;

  void editPart(const std::string& partName, const std::function<void(const pugi::xml_node&, const Prefixes&, PartEdits&,
                                                                       const std::string&)>& edit) {
    // Each edit starts from the file's bytes: a part edited twice would lose the first edits.
    if (parts.contains(partName) || removed.contains(partName))
      throw PackageError("the part \"" + partName + "\" is named twice among the parts that hold text");
    const std::string bytes = package_.read(partName);
    pugi::xml_document document;
    parsePart(document, bytes, partName);
    const pugi::xml_node root = document.document_element();
    const Prefixes prefixes = Prefixes::of(root);
    PartEdits edits(bytes, partName);
    relsBytes_ = Relationships::read(package_, partName).bytes();
    relsChanged_ = false;
    edit(root, prefixes, edits, partName);
    if (!edits.empty()) parts[partName] = edits.apply();
    if (relsChanged_) {
      if (relsBytes_.empty())
        removed.insert(relationshipsPartOf(partName));
      else
        parts[relationshipsPartOf(partName)] = relsBytes_;
    }
  }

  // Writes changed tags into their part, or into a new part that `owner` names through a new
  // p:custDataLst entry put where `before` says.
  void tags(Tags& tags, const pugi::xml_node& owner, const Prefixes& prefixes, PartEdits& edits, const std::string& partName,
            std::initializer_list<std::string_view> before) {
    if (!tags.changedSinceFile()) return;
    std::string tagsPart = tags.partName();
    if (!tagsPart.empty() && tags.entries().empty()) {
      removeTags(tags, owner, prefixes, edits, partName);
      return;
    }
    if (tagsPart.empty()) {
      if (tags.entries().empty()) return;
      tagsPart = newTagsPart();
      const std::string id = newRelationshipId(partName);
      relsBytes_ = withRelationship(relsBytes_, id, "tags", tagsPart, partName);
      relsChanged_ = true;
      addContentType(tagsPart);
      const std::string tagsElement = "<" + prefixes.pml("tags") + " xmlns:" + (prefixes.r.empty() ? "r" : prefixes.r) +
                                      "=\"" + std::string(kRelationshipsNs) + "\" " +
                                      Prefixes::qualify(prefixes.r.empty() ? "r" : prefixes.r, "id") + "=\"" + id + "\"/>";
      if (const pugi::xml_node list = childNamed(owner, "custDataLst"))
        edits.appendInside(list, tagsElement);
      else
        edits.insertAt(owner, before,
                       "<" + prefixes.pml("custDataLst") + ">" + tagsElement + "</" + prefixes.pml("custDataLst") + ">");
    }
    parts[tagsPart] = package_.has(tagsPart) ? editedTagsPart(tagsPart, tags) : tagsPartXml(tags);
    afterWrite.push_back([&tags, tagsPart] { tags.markWritten(tagsPart); });
  }

  // A tags part the file has, edited in place: the tags that went are taken out, those whose
  // value changed rewritten, new ones added at the end, and every other byte stays, so that tags
  // of other programs come back as they were once ours are removed.
  std::string editedTagsPart(const std::string& tagsPart, const Tags& tags) {
    const std::string bytes = package_.read(tagsPart);
    pugi::xml_document document;
    parsePart(document, bytes, tagsPart);
    const pugi::xml_node list = document.document_element();
    PartEdits edits(bytes, tagsPart);
    std::vector<automation::BStr> inFile;
    for (const pugi::xml_node& tag : list.children()) {
      if (tag.type() != pugi::node_element || localName(tag) != "tag") continue;
      const automation::BStr name = decodeTextEscapes(automation::fromUtf8(tag.attribute("name").value()));
      inFile.push_back(name);
      const auto entry = std::find_if(tags.entries().begin(), tags.entries().end(),
                                      [&](const Tags::Entry& e) { return e.first == name; });
      if (entry == tags.entries().end())
        edits.replaceElement(tag, "");
      else if (decodeTextEscapes(automation::fromUtf8(tag.attribute("val").value())) != entry->second)
        edits.replaceElement(tag, tagXml(tag.name(), *entry));
    }
    std::string added;
    for (const Tags::Entry& entry : tags.entries())
      if (std::find(inFile.begin(), inFile.end(), entry.first) == inFile.end())
        added += tagXml(Prefixes::of(list).pml("tag"), entry);
    if (!added.empty()) edits.appendInside(list, added);
    return edits.empty() ? bytes : edits.apply();
  }

  // The last tag went: the tags part goes, with its relationship, its content type, its entry in
  // p:custDataLst and the list itself when nothing else is in it, so that a deck whose tags
  // were all added and then removed again has every byte of those parts back as it was.
  void removeTags(Tags& tags, const pugi::xml_node& owner, const Prefixes& prefixes, PartEdits& edits,
                  const std::string& partName) {
    const pugi::xml_node list = childNamed(owner, "custDataLst");
    const pugi::xml_node element = childNamed(list, "tags");
    const std::string id = tagsRelationshipId(owner, prefixes);
    if (!element || id.empty()) throw PackageError("the part \"" + partName + "\" changed under the model");
    auto holdsOnly = [](const pugi::xml_node& parent, const pugi::xml_node& only) {
      for (const pugi::xml_node& c : parent.children())
        if (c != only && !(c.type() == pugi::node_pcdata && std::string_view(c.value()).find_first_not_of(" \t\r\n") ==
                                                                  std::string_view::npos))
          return false;
      return true;
    };
    if (!holdsOnly(list, element))
      edits.replaceElement(element, "");
    else if (!holdsOnly(owner, list))
      edits.replaceElement(list, "");
    else
      edits.selfClose(owner);  // a p:nvPr that held nothing else, as it was before the tags came
    relsBytes_ = withoutRelationship(relsBytes_, id, relationshipsPartOf(partName));
    relsChanged_ = true;
    const std::string tagsPart = tags.partName();
    removed.insert(tagsPart);
    goneOverrides_.push_back(tagsPart);
    afterWrite.push_back([&tags] { tags.markWritten({}); });
  }

  void slide(Slide& slide) {
    std::vector<presentation::Shape*> charts;
    bool changed = slide.tags.changedSinceFile();
    for (const presentation::Shape& shape : slide.shapes)
      changed = changed || shape.tags.changedSinceFile() || (shape.text && shape.text->changedSinceFile());
    if (!changed) return;
    editPart(slide.partName, [&](const pugi::xml_node& root, const Prefixes& prefixes, PartEdits& edits,
                                 const std::string& partName) {
      const pugi::xml_node cSld = commonSlideData(root);
      tags(slide.tags, cSld, prefixes, edits, partName, {"controls", "extLst"});
      std::size_t index = 0;
      forEachShape(childNamed(cSld, "spTree"), [&](const pugi::xml_node& node) {
        if (index >= slide.shapes.size()) throw PackageError("the part \"" + partName + "\" changed under the model");
        presentation::Shape& shape = slide.shapes[index++];
        tags(shape.tags, shapeApplicationProperties(node), prefixes, edits, partName, {"extLst"});
        if (!shape.pieces.empty()) {
          if (!shape.text || !shape.text->changedSinceFile()) return;
          if (const std::vector<pugi::xml_node> cells = tableTextBodies(node); !cells.empty())
            pieces(shape, cells, prefixes, edits, partName);
          else
            charts.push_back(&shape);
          return;
        }
        const pugi::xml_node txBody = shapeTextBody(node);
        if (!shape.text || !txBody || !shape.text->changedSinceFile()) return;
        std::string xml = writeTextBody(*shape.text, prefixes, txBody.name());
        edits.replaceElement(txBody, xml);
        presentation::TextBody* body = &*shape.text;
        afterWrite.push_back([body, xml = std::move(xml)] { body->markWritten(xml); });
      });
    });
    // A chart's texts live in its own part, edited once the slide's is done.
    for (presentation::Shape* chart : charts)
      editPart(chart->piecesPart, [&](const pugi::xml_node& root, const Prefixes& prefixes, PartEdits& edits,
                                      const std::string& partName) {
        pieces(*chart, chartTextBodies(root), prefixes, edits, partName);
      });
  }

  // Writes each piece of a table's or a chart's text whose paragraphs changed into its own text
  // body. The pieces take their paragraphs in order, as many as each had in the file; the last
  // one takes any more, and a piece left with none gets one empty paragraph, as a body needs.
  void pieces(presentation::Shape& shape, const std::vector<pugi::xml_node>& bodies, const Prefixes& prefixes,
              PartEdits& edits, const std::string& partName) {
    if (bodies.size() != shape.pieces.size()) throw PackageError("the part \"" + partName + "\" changed under the model");
    const std::vector<presentation::Paragraph>& all = shape.text->paragraphs();
    std::size_t at = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      presentation::TextPiece& piece = shape.pieces[i];
      const std::size_t count = i + 1 == bodies.size() ? all.size() - std::min(at, all.size()) : piece.paragraphs.size();
      const std::size_t from = std::min(at, all.size());
      std::vector<presentation::Paragraph> slice(all.begin() + static_cast<std::ptrdiff_t>(from),
                                                 all.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, all.size())));
      at += count;
      if (slice.empty()) slice.emplace_back();
      if (slice == piece.paragraphs) continue;
      std::string xml = writeTextBody(presentation::TextBody(nullptr, slice, piece.sourceXml), prefixes, bodies[i].name());
      edits.replaceElement(bodies[i], xml);
      afterWrite.push_back([&piece, xml = std::move(xml), slice = std::move(slice)]() mutable {
        piece.sourceXml = std::move(xml);
        piece.paragraphs = std::move(slice);
      });
    }
    presentation::TextBody* body = &*shape.text;
    afterWrite.push_back([body] { body->markWritten({}); });
  }

  void finish() {
    if (newOverrides_.empty() && goneOverrides_.empty()) return;
    const std::string contentTypes = package_.read("/[Content_Types].xml");
    pugi::xml_document document;
    parsePart(document, contentTypes, "/[Content_Types].xml");
    PartEdits edits(contentTypes, "/[Content_Types].xml");
    for (const pugi::xml_node& entry : document.document_element().children())
      if (localName(entry) == "Override" &&
          std::ranges::any_of(goneOverrides_, [&](const std::string& gone) {
            return foldedEqual(gone, entry.attribute("PartName").value());
          }))
        edits.replaceElement(entry, "");
    if (!newOverrides_.empty()) edits.appendInside(document.document_element(), newOverrides_);
    if (!edits.empty()) parts["/[Content_Types].xml"] = edits.apply();
  }

 private:
  // Numbers go up from where the last new part's stopped: counting from 1 for each new part
  // would make a save with many new tags parts quadratic.
  std::string newTagsPart() {
    for (;; ++nextTagNumber_) {
      const std::string name = "/ppt/tags/tag" + std::to_string(nextTagNumber_) + ".xml";
      if (!package_.has(name) && !parts.contains(name)) {
        ++nextTagNumber_;
        return name;
      }
    }
  }

  std::string newRelationshipId(const std::string& partName) {
    const Relationships rels = Relationships::read(package_, partName);
    for (int n = 1;; ++n) {
      const std::string id = "rIdZpj" + std::to_string(n);
      // The raw text also holds ids added during this edit, which the package does not know yet.
      // Searching with the quotes keeps rIdZpj1 from being found inside "rIdZpj10".
      if (rels.byId(id) == nullptr && relsBytes_.find("\"" + id + "\"") == std::string::npos) return id;
    }
  }

  // Gathered and added in one edit by finish(): one edit per new part would parse the growing
  // content types again each time.
  void addContentType(const std::string& partName) {
    newOverrides_ += "<Override PartName=\"" + partName + "\" ContentType=\"" + std::string(kTagsContentType) + "\"/>";
  }

  const Package& package_;
  std::string relsBytes_;
  bool relsChanged_ = false;
  std::string newOverrides_;
  std::vector<std::string> goneOverrides_;
  int nextTagNumber_ = 1;
};

std::string presentationPartOf(const Package& package) {
  const Relationships rels = Relationships::read(package, "/");
  const Relationship* office = rels.firstOfType("officeDocument");
  if (office == nullptr) throw PackageError("the package names no presentation part");
  return office->target;
}

}  // namespace

void writePresentation(Presentation& presentation, const std::filesystem::path& file) {
  if (!presentation.package) throw PackageError("the presentation has no package to write into");
  const Package& package = *presentation.package;
  Writer writer(package);
  if (presentation.tags.changedSinceFile())
    writer.editPart(presentationPartOf(package), [&](const pugi::xml_node& root, const Prefixes& prefixes,
                                                     PartEdits& edits, const std::string& partName) {
      writer.tags(presentation.tags, root, prefixes, edits, partName,
                  {"kinsoku", "defaultTextStyle", "modifyVerifier", "extLst"});
    });
  for (const std::shared_ptr<Slide>& part : presentation.allParts()) writer.slide(*part);
  writer.finish();

  std::shared_ptr<Package> written = package.write(file, writer.parts, writer.removed);
  for (const std::function<void()>& update : writer.afterWrite) update();
  presentation.package = std::move(written);
  presentation.markSaved();
}

}  // namespace zeltapj::peers::powerpoint::pptx
