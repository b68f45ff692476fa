// ShapeTree: the walk over a part's shapes that the reader and the writer share, so that the
// n-th shape of the model is the n-th shape of the file, and where a part keeps its tags.
#pragma once

#include "powerpoint/pptx/Xml.h"

#include <functional>
#include <string>
#include <vector>

namespace zeltapj::peers::powerpoint::pptx {

// The slide-like parts' roots (p:sld, p:sldLayout, p:sldMaster, p:notes, p:notesMaster,
// p:handoutMaster) hold p:cSld, which holds p:spTree.
[[nodiscard]] pugi::xml_node commonSlideData(const pugi::xml_node& root);

// Calls `visit` for every shape (p:sp, p:grpSp, p:graphicFrame, p:pic, p:cxnSp, p:contentPart)
// in document order, a group before the shapes inside it. Raises PackageError for groups
// nested beyond any real deck's depth.
void forEachShape(const pugi::xml_node& spTree, const std::function<void(const pugi::xml_node&)>& visit);

[[nodiscard]] pugi::xml_node childNamed(const pugi::xml_node& parent, std::string_view local);
// A shape's p:txBody, its non-visual properties (p:cNvPr) and application properties (p:nvPr).
[[nodiscard]] pugi::xml_node shapeTextBody(const pugi::xml_node& shape);
[[nodiscard]] pugi::xml_node shapeDrawingProperties(const pugi::xml_node& shape);
[[nodiscard]] pugi::xml_node shapeApplicationProperties(const pugi::xml_node& shape);
// The text bodies of a graphic frame's table (each a:tc's a:txBody, row by row), none for
// any other shape.
[[nodiscard]] std::vector<pugi::xml_node> tableTextBodies(const pugi::xml_node& shape);
// The relationship id a graphic frame's chart (c:chart) names its part by, empty for any other
// shape.
[[nodiscard]] std::string chartRelationshipId(const pugi::xml_node& shape);
// A chart part's rich texts (c:rich: its title, axis titles, data labels...) in document order.
[[nodiscard]] std::vector<pugi::xml_node> chartTextBodies(const pugi::xml_node& root);
// The relationship id of the p:tags in `owner`'s p:custDataLst, empty when none.
[[nodiscard]] std::string tagsRelationshipId(const pugi::xml_node& owner, const Prefixes& prefixes);

}  // namespace zeltapj::peers::powerpoint::pptx
