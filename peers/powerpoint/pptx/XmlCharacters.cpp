// XmlCharacters: one pass over the characters and references, then pugixml for the markup.
#include "powerpoint/pptx/XmlCharacters.h"

#include <pugixml.hpp>

namespace zeltapj::peers::powerpoint::pptx {
namespace {

// Looks for a reason to refuse a part's bytes as strict XML 1.0 and returns it as text, or nothing
// when there is none. xml10Fault first refuses a document type declaration, then walks the bytes
// one character at a time, decoding with utf8At, testing with xmlAllows and handing what stands
// between "&" and ";" to referenceFault. pugixml parses the bytes only after that walk has passed,
// and judges the markup itself. Faults that have a place are worded through this helper, which
// puts the byte offset in front.
std::string at(std::size_t offset, const std::string& what) { return "byte " + std::to_string(offset) + ": " + what; }

// The UTF-8 character at `i`, its length in `length`; nothing for bytes that are not UTF-8.
std::optional<char32_t> utf8At(std::string_view text, std::size_t i, std::size_t& length) {
  const auto b = static_cast<unsigned char>(text[i]);
  // Bytes 0x80 to 0xC1 get length 0: they are continuation bytes, or leads that could only spell
  // an overlong two-byte form.
  length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
  if (length == 0 || b > 0xF4 || i + length > text.size()) return std::nullopt;
  if (length == 1) return b;
  // The mask drops the lead byte's length bits. For E2 82 AC, 0xE2 & 0x0F is 2, then c becomes
  // 0x82, then 0x20AC.
  char32_t c = b & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF decode without complaint above, so they
  // need their own test: E0 80 80 gives 0 and F4 90 80 80 gives 0x110000.
  if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
    return std::nullopt;
  return c;
}

std::optional<std::string> referenceFault(std::string_view reference) {
  if (reference == "amp" || reference == "lt" || reference == "gt" || reference == "quot" || reference == "apos")
    return std::nullopt;
  if (reference.size() < 2 || reference[0] != '#') return "a reference to an undeclared entity";
  const bool hex = reference[1] == 'x';
  const std::string_view digits = reference.substr(hex ? 2 : 1);
  // Eight digits at most keep c within 32 bits (FFFFFFFF just fits), so a long number cannot wrap
  // round to an allowed character.
  if (digits.empty() || digits.size() > 8) return "a character reference without its number";
  char32_t c = 0;
  for (const char d : digits) {
    const int v = d >= '0' && d <= '9' ? d - '0' : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10 : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
    if (v < 0) return "a character reference with a stray digit";
    c = c * (hex ? 16 : 10) + static_cast<char32_t>(v);
  }
  if (!xmlAllows(c)) return "a reference to a character XML 1.0 does not allow";
  return std::nullopt;
}

}  // namespace

bool xmlAllows(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

std::optional<std::string> xml10Fault(std::string_view bytes) {
  // A document type declaration could declare entities; the parts of a package have none.
  if (bytes.find("<!DOCTYPE") != std::string_view::npos) return at(bytes.find("<!DOCTYPE"), "a document type declaration");
  bool inTag = false;
  char quote = 0;  // the quote of the attribute value being read
  for (std::size_t i = 0; i < bytes.size();) {
    const char b = bytes[i];
    if (inTag) {
      // A lenient reader takes "<" inside an attribute value, a strict one does not.
      if (quote != 0 && b == '<') return at(i, "a \"<\" inside an attribute value");
      if (quote != 0 && b == quote) quote = 0;
      else if (quote == 0 && (b == '"' || b == '\'')) quote = b;
      else if (quote == 0 && b == '>') inTag = false;
    } else if (b == '<' && bytes.compare(i, 2, "<?") != 0 && bytes.compare(i, 2, "<!") != 0) {
      inTag = true;
    }
    if (!inTag && (bytes.compare(i, 9, "<![CDATA[") == 0 || bytes.compare(i, 4, "<!--") == 0 ||
                   bytes.compare(i, 2, "<?") == 0)) {
      // Sections, comments and processing instructions: their characters are checked here, and
      // "&" is text in them.
      const std::string_view end = bytes[i + 1] == '?' ? "?>" : bytes[i + 2] == '[' ? "]]>" : "-->";
      const std::size_t close = bytes.find(end, i);
      // Without an end the check runs to the last byte, so a bad character is reported before the
      // missing end.
      for (std::size_t j = i; j < std::min(close, bytes.size());) {
        std::size_t length = 0;
        const std::optional<char32_t> c = utf8At(bytes, j, length);
        if (!c) return at(j, "bytes that are not UTF-8");
        if (!xmlAllows(*c)) return at(j, "a character XML 1.0 does not allow");
        j += length;
      }
      if (close == std::string_view::npos) return at(i, "a section without its end");
      i = close + end.size();
      continue;
    }
    std::size_t length = 0;
    const std::optional<char32_t> c = utf8At(bytes, i, length);
    if (!c) return at(i, "bytes that are not UTF-8");
    if (!xmlAllows(*c) && !(i == 0 && *c == 0xFEFF)) return at(i, "a character XML 1.0 does not allow");
    if (*c == '&') {
      // The limit leaves room for the longest reference accepted, "&#x" with eight digits, whose
      // ";" is 11 bytes on, and keeps a bare "&" from pairing with a distant ";".
      const std::size_t end = bytes.find(';', i);
      if (end == std::string_view::npos || end - i > 12) return at(i, "an \"&\" that begins no reference");
      if (const std::optional<std::string> fault = referenceFault(bytes.substr(i + 1, end - i - 1))) return at(i, *fault);
    }
    i += length;
  }
  pugi::xml_document document;
  // Naming the encoding stops pugixml from guessing one, so it reads the same UTF-8 the walk
  // checked.
  const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return at(static_cast<std::size_t>(parsed.offset), parsed.description());
  if (!document.document_element()) return std::string("no root element");
  return std::nullopt;
}

}  // namespace zeltapj::peers::powerpoint::pptx
