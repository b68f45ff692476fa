// Walking shapes and finding their parts.
#include "powerpoint/pptx/ShapeTree.h"

#include "powerpoint/pptx/PackageError.h"

#include <algorithm>
#include <array>

namespace zeltapj::peers::powerpoint::pptx {

// Finds shapes and the elements inside them by local name, whatever prefix the file uses.
// forEachShape hands each shape to a visitor, and the other functions take such a shape, or a
// part's root, and step down to its text, properties or relationship ids. A missing element comes
// back as an empty node, which itself has no children, so lookups can be chained without a test at
// every step.
pugi::xml_node childNamed(const pugi::xml_node& parent, std::string_view local) {
  for (const pugi::xml_node& c : parent.children())
    if (c.type() == pugi::node_element && localName(c) == local) return c;
  return {};
}

pugi::xml_node commonSlideData(const pugi::xml_node& root) { return childNamed(root, "cSld"); }

namespace {
// Groups in real decks nest a few levels; a hostile file could nest them until the stack ends.
constexpr int kMaxGroupDepth = 100;

void walk(const pugi::xml_node& spTree, const std::function<void(const pugi::xml_node&)>& visit, int depth) {
  // The tree itself is depth 0, so the contents of 100 nested groups are walked and those of the
  // 101st raise. Visits made before that are not undone.
  if (depth > kMaxGroupDepth) throw PackageError("the shapes are grouped more than 100 levels deep");
  static constexpr std::array<std::string_view, 6> kShapes = {"sp", "grpSp", "graphicFrame", "pic", "cxnSp", "contentPart"};
  for (const pugi::xml_node& c : spTree.children()) {
    if (c.type() != pugi::node_element) continue;
    const std::string_view local = localName(c);
    // Anything else, such as a group's own properties, is passed over with all it contains and
    // does not count as a shape.
    if (std::find(kShapes.begin(), kShapes.end(), local) == kShapes.end()) continue;
    // The visitor must leave the node in place: the walk goes on into it and to its next sibling.
    visit(c);
    if (local == "grpSp") walk(c, visit, depth + 1);
  }
}
}  // namespace

void forEachShape(const pugi::xml_node& spTree, const std::function<void(const pugi::xml_node&)>& visit) {
  walk(spTree, visit, 0);
}

pugi::xml_node shapeTextBody(const pugi::xml_node& shape) {
  return localName(shape) == "sp" ? childNamed(shape, "txBody") : pugi::xml_node();
}

namespace {
pugi::xml_node nonVisual(const pugi::xml_node& shape) {
  // The wrapper's name varies with the kind of shape (nvSpPr, nvPicPr, nvGrpSpPr), so the shared
  // "nv" start stands for them all.
  for (const pugi::xml_node& c : shape.children())
    if (c.type() == pugi::node_element && localName(c).starts_with("nv")) return c;
  return {};
}
}  // namespace

pugi::xml_node shapeDrawingProperties(const pugi::xml_node& shape) { return childNamed(nonVisual(shape), "cNvPr"); }
pugi::xml_node shapeApplicationProperties(const pugi::xml_node& shape) { return childNamed(nonVisual(shape), "nvPr"); }

namespace {
// A graphic frame's a:graphic/a:graphicData, where its table or chart stands.
pugi::xml_node graphicData(const pugi::xml_node& shape) {
  return localName(shape) == "graphicFrame" ? childNamed(childNamed(shape, "graphic"), "graphicData") : pugi::xml_node();
}
}  // namespace

std::vector<pugi::xml_node> tableTextBodies(const pugi::xml_node& shape) {
  std::vector<pugi::xml_node> bodies;
  for (const pugi::xml_node& row : childNamed(graphicData(shape), "tbl").children()) {
    if (row.type() != pugi::node_element || localName(row) != "tr") continue;
    // Cells without a text body are left out, so a position in the result is not always a cell's
    // position in the table.
    for (const pugi::xml_node& cell : row.children())
      if (cell.type() == pugi::node_element && localName(cell) == "tc")
        if (const pugi::xml_node body = childNamed(cell, "txBody")) bodies.push_back(body);
  }
  return bodies;
}

std::string chartRelationshipId(const pugi::xml_node& shape) {
  const pugi::xml_node chart = childNamed(graphicData(shape), "chart");
  for (const pugi::xml_attribute& attribute : chart.attributes()) {
    const std::string_view name = attribute.name();
    // The colon keeps a plain "id" attribute from matching while leaving the relationships prefix
    // open.
    if (name.ends_with(":id")) return attribute.value();
  }
  return {};
}

std::vector<pugi::xml_node> chartTextBodies(const pugi::xml_node& root) {
  // Walked with a stack of its own: a chart part's nesting is the file's to choose.
  std::vector<pugi::xml_node> bodies;
  std::vector<pugi::xml_node> stack{root};
  while (!stack.empty()) {
    const pugi::xml_node node = stack.back();
    stack.pop_back();
    // A rich text is taken whole and not searched further, so no body in the result lies inside
    // another.
    if (localName(node) == "rich") {
      bodies.push_back(node);
      continue;
    }
    // Children pushed last first, so that they come off in document order.
    for (pugi::xml_node c = node.last_child(); c; c = c.previous_sibling())
      if (c.type() == pugi::node_element) stack.push_back(c);
  }
  return bodies;
}

std::string tagsRelationshipId(const pugi::xml_node& owner, const Prefixes& prefixes) {
  const pugi::xml_node tags = childNamed(childNamed(owner, "custDataLst"), "tags");
  // Unlike the chart lookup, this asks for the exact prefixed name. A p:tags without that
  // attribute also gives an empty string.
  return tags ? tags.attribute(prefixes.rel("id").c_str()).value() : std::string();
}

}  // namespace zeltapj::peers::powerpoint::pptx
