// Fuzzes the .pptx text body reader: any part XML holding a txBody is read, written back and
// read again, which must give the same paragraphs, runs and formats; the rewritten body is
// spliced into the part in place, which must stay well-formed or be refused. What is written is
// well-formed XML 1.0 as a strict reader sees it (XmlCharacters) whenever the part read was: the
// body and the part it is spliced into. Inputs that
// start like a zip go through the package and presentation readers, which may only refuse.
#include "powerpoint/pptx/Package.h"
#include "powerpoint/pptx/PackageError.h"
#include "powerpoint/pptx/PartEdits.h"
#include "powerpoint/pptx/PresentationReader.h"
#include "powerpoint/pptx/TextBodyXml.h"
#include "powerpoint/pptx/XmlCharacters.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace zeltapj::peers::powerpoint;

// pugixml's search walks without recursion, so deep nesting cannot end the stack.
pugi::xml_node findTextBody(const pugi::xml_node& node) {
  return node.find_node([](const pugi::xml_node& n) { return n.type() == pugi::node_element && pptx::localName(n) == "txBody"; });
}

bool sameContent(const std::vector<presentation::Paragraph>& a, const std::vector<presentation::Paragraph>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t p = 0; p < a.size(); ++p) {
    if (a[p].runs.size() != b[p].runs.size()) return false;
    for (std::size_t r = 0; r < a[p].runs.size(); ++r) {
      const auto& x = a[p].runs[r];
      const auto& y = b[p].runs[r];
      if (x.kind != y.kind || x.text != y.text || !(x.format == y.format)) return false;
    }
  }
  return true;
}

void fuzzTextBody(const std::string& bytes) {
  pugi::xml_document document;
  try {
    pptx::parsePart(document, bytes, "/fuzz.xml");
  } catch (const pptx::PackageError&) {
    return;
  }
  const pptx::Prefixes prefixes = pptx::Prefixes::of(document.document_element());
  const pugi::xml_node txBody = findTextBody(document);
  if (!txBody) return;
  const presentation::TextBody body = pptx::readTextBody(txBody, prefixes, nullptr);
  const std::string written = pptx::writeTextBody(body, prefixes, txBody.name());
  const bool strictInput = !pptx::xml10Fault(bytes);
  if (strictInput && pptx::xml10Fault(written)) std::abort();

  pugi::xml_document again;
  if (!again.load_buffer(written.data(), written.size(), pugi::parse_default | pugi::parse_ws_pcdata)) std::abort();
  const presentation::TextBody reread = pptx::readTextBody(again.document_element(), prefixes, nullptr);
  if (!sameContent(body.paragraphs(), reread.paragraphs())) std::abort();

  try {
    pptx::PartEdits edits(bytes, "/fuzz.xml");
    edits.replaceElement(txBody, written);
    const std::string part = edits.apply();
    if (strictInput && pptx::xml10Fault(part)) std::abort();
  } catch (const pptx::PackageError&) {
  }
}

void fuzzPackage(const std::string& bytes) {
  try {
    pptx::PackageLimits limits;
    limits.maxPartSize = 1u << 20;
    limits.maxTotalSize = 4u << 20;
    (void)pptx::readPresentation(pptx::Package::fromBytes(bytes, limits));
  } catch (const pptx::PackageError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.starts_with("PK"))
    fuzzPackage(bytes);
  else
    fuzzTextBody(bytes);
  return 0;
}
