// Xml: the XML helpers the .pptx reader and writer share — parsing a part with pugixml, the
// prefixes a part gives the namespaces it uses, names by local part, printing a node.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace zeltapj::peers::powerpoint::pptx {

inline constexpr std::string_view kPresentationNs = "http://schemas.openxmlformats.org/presentationml/2006/main";
inline constexpr std::string_view kDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr std::string_view kRelationshipsNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Parses a part, keeping whitespace-only text (a run of one space is text). No DTD is read, so
// no entity can expand. Raises PackageError naming the part and the place of a fault.
void parsePart(pugi::xml_document& document, std::string_view bytes, std::string_view partName);

// The qualified names of a part's elements in the three namespaces, from the declarations on
// its root element (where every producer puts them).
struct Prefixes {
  std::string p = "p";
  std::string a = "a";
  std::string r = "r";
  static Prefixes of(const pugi::xml_node& root);
  [[nodiscard]] std::string pml(std::string_view local) const { return qualify(p, local); }
  [[nodiscard]] std::string dml(std::string_view local) const { return qualify(a, local); }
  [[nodiscard]] std::string rel(std::string_view local) const { return qualify(r, local); }
  static std::string qualify(const std::string& prefix, std::string_view local);
};

[[nodiscard]] std::string_view localName(const pugi::xml_node& node);
[[nodiscard]] std::string print(const pugi::xml_node& node);

}  // namespace zeltapj::peers::powerpoint::pptx
