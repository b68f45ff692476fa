// Parsing, prefixes and printing.
#include "powerpoint/pptx/Xml.h"

#include "powerpoint/pptx/PackageError.h"

#include <sstream>

namespace zeltapj::peers::powerpoint::pptx {

void parsePart(pugi::xml_document& document, std::string_view bytes, std::string_view partName) {
  const pugi::xml_parse_result result =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_auto);
  if (!result)
    throw PackageError("the part \"" + std::string(partName) + "\" is not well-formed XML (" + result.description() +
                       " at byte " + std::to_string(result.offset) + ")");
  if (!document.document_element())
    throw PackageError("the part \"" + std::string(partName) + "\" holds no XML element");
}

std::string Prefixes::qualify(const std::string& prefix, std::string_view local) {
  return prefix.empty() ? std::string(local) : prefix + ":" + std::string(local);
}

Prefixes Prefixes::of(const pugi::xml_node& root) {
  Prefixes prefixes;
  for (const pugi::xml_attribute& attribute : root.attributes()) {
    const std::string_view name = attribute.name();
    std::string prefix;
    if (name == "xmlns")
      prefix = "";
    else if (name.starts_with("xmlns:") && name.size() > 6 && name.find(':', 6) == std::string_view::npos)
      prefix = std::string(name.substr(6));
    else
      continue;
    const std::string_view uri = attribute.value();
    if (uri == kPresentationNs) prefixes.p = prefix;
    if (uri == kDrawingNs) prefixes.a = prefix;
    if (uri == kRelationshipsNs) prefixes.r = prefix;
  }
  return prefixes;
}

std::string_view localName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string print(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(out).str();
}

}  // namespace zeltapj::peers::powerpoint::pptx
