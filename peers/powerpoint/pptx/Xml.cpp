// Parsing, prefixes and printing.
#include "powerpoint/pptx/Xml.h"

#include "powerpoint/pptx/PackageError.h"

#include <sstream>

namespace zeltapj::peers::powerpoint::pptx {

// load_buffer copies the bytes, so they need not outlive the call. The encoding is detected from
// the data. When this returns normally, document_element() is a real element.
void parsePart(pugi::xml_document& document, std::string_view bytes, std::string_view partName) {
  const pugi::xml_parse_result result =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_auto);
  if (!result)
    throw PackageError("the part \"" + std::string(partName) + "\" is not well-formed XML (" + result.description() +
                       " at byte " + std::to_string(result.offset) + ")");
  if (!document.document_element())
    throw PackageError("the part \"" + std::string(partName) + "\" holds no XML element");
}

namespace {

// A namespace prefix XML allows (an NCName; bytes beyond ASCII are taken as the letters of
// UTF-8 names). A declaration with any other name binds nothing, and elements written with it
// would not parse.
bool isPrefixName(std::string_view name) {
  // Refuses an empty name and ones such as "1a" or "a:b"; "a1" and "a-b" pass.
  if (name.empty()) return false;
  const auto letter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; };
  if (!letter(static_cast<unsigned char>(name.front()))) return false;
  for (const char ch : name.substr(1)) {
    const auto c = static_cast<unsigned char>(ch);
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

// An empty prefix stands for the default namespace, and the name is then written without a colon.
std::string Prefixes::qualify(const std::string& prefix, std::string_view local) {
  return prefix.empty() ? std::string(local) : prefix + ":" + std::string(local);
}

// A namespace the root does not declare keeps its usual prefix p, a or r. When one is declared
// twice, the later declaration wins.
Prefixes Prefixes::of(const pugi::xml_node& root) {
  Prefixes prefixes;
  for (const pugi::xml_attribute& attribute : root.attributes()) {
    const std::string_view name = attribute.name();
    std::string prefix;
    if (name == "xmlns")
      prefix = "";
    else if (name.starts_with("xmlns:") && isPrefixName(name.substr(6)))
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

// "a:rPr" gives "rPr", and a name without a colon is returned whole. The view points into the
// node's own name, so it must not be used after the node is renamed or removed.
std::string_view localName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string print(const pugi::xml_node& node) {
  std::ostringstream out;
  // Raw format adds no indentation or line breaks, which would be read as text when the fragment
  // is parsed again with whitespace kept. The UTF-8 output matches what appendFragment expects. A
  // null node prints as an empty string.
  node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(out).str();
}

}  // namespace zeltapj::peers::powerpoint::pptx
