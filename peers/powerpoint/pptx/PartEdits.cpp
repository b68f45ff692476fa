// Locating and making the edits.
#include "powerpoint/pptx/PartEdits.h"

#include "powerpoint/pptx/PackageError.h"
#include "powerpoint/pptx/ShapeTree.h"

#include <algorithm>

namespace zeltapj::peers::powerpoint::pptx {

// Turns elements of a parsed document back into byte ranges of the part's text and rewrites only
// those ranges. Each editing method derives its range from the element's offset and records it in
// edits_; the text itself is not touched until apply(), which sorts the ranges, splices in the new
// text and parses the outcome. Elements passed in must come from a parse of the same bytes, since
// they are found by offset and only the name there is compared. bytes_ is a view, so its owner
// must keep the text alive through apply().
std::size_t PartEdits::startOf(const pugi::xml_node& element) const {
  const std::ptrdiff_t offset = element.offset_debug();
  const std::string_view name = element.name();
  // offset_debug() points at the name, one past the '<', and is negative when pugixml has no
  // offset. Text converted from another encoding has shifted offsets, so the '<' and the name are
  // compared before a range is built on them.
  if (offset < 1 || static_cast<std::size_t>(offset) + name.size() > bytes_.size() ||
      bytes_[static_cast<std::size_t>(offset) - 1] != '<' || bytes_.substr(static_cast<std::size_t>(offset), name.size()) != name)
    throw PackageError("the part \"" + partName_ + "\" cannot be edited in place (its encoding is not UTF-8)");
  return static_cast<std::size_t>(offset) - 1;
}

std::size_t PartEdits::startTagEnd(std::size_t start) const {
  char quote = 0;
  for (std::size_t i = start + 1; i < bytes_.size(); ++i) {
    const char c = bytes_[i];
    // Only the quote character that opened a value closes it, so a '>' or the other quote inside
    // the value is passed over.
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  throw PackageError("the part \"" + partName_ + "\" ends inside a tag");
}

std::size_t PartEdits::closingTagStart(const pugi::xml_node& element, std::size_t afterStartTag) const {
  // The elements edited here never hold another of their own name, so the first closing tag
  // of that name ends them; apply() parses the result again to be sure.
  const std::string closing = "</" + std::string(element.name());
  for (std::size_t at = bytes_.find(closing, afterStartTag); at != std::string_view::npos;
       at = bytes_.find(closing, at + 1)) {
    const std::size_t next = at + closing.size();
    // The name has to end here, otherwise a search for a:t would stop at the closing tag of a:tbl.
    if (next < bytes_.size() && (bytes_[next] == '>' || bytes_[next] == ' ' || bytes_[next] == '\t' ||
                                 bytes_[next] == '\r' || bytes_[next] == '\n'))
      return at;
  }
  throw PackageError("the part \"" + partName_ + "\" has no end of <" + element.name() + ">");
}

void PartEdits::replaceElement(const pugi::xml_node& element, std::string replacement) {
  const std::size_t start = startOf(element);
  const std::size_t tagEnd = startTagEnd(start);
  std::size_t end = tagEnd + 1;
  if (bytes_[tagEnd - 1] != '/') end = bytes_.find('>', closingTagStart(element, tagEnd + 1)) + 1;
  edits_.push_back({start, end, std::move(replacement)});
}

void PartEdits::insertBefore(const pugi::xml_node& element, std::string content) {
  const std::size_t start = startOf(element);
  edits_.push_back({start, start, std::move(content)});
}

void PartEdits::appendInside(const pugi::xml_node& element, std::string content) {
  const std::size_t start = startOf(element);
  const std::size_t tagEnd = startTagEnd(start);
  if (bytes_[tagEnd - 1] == '/') {
    // The range covers just the '/' and the '>', so the name and attributes before them stay as
    // written.
    edits_.push_back({tagEnd - 1, tagEnd + 1, ">" + content + "</" + element.name() + ">"});
    return;
  }
  const std::size_t closing = closingTagStart(element, tagEnd + 1);
  edits_.push_back({closing, closing, std::move(content)});
}

void PartEdits::selfClose(const pugi::xml_node& element) {
  const std::size_t start = startOf(element);
  const std::size_t tagEnd = startTagEnd(start);
  if (bytes_[tagEnd - 1] == '/') return;
  const std::size_t end = bytes_.find('>', closingTagStart(element, tagEnd + 1)) + 1;
  edits_.push_back({tagEnd, end, "/>"});
}

void PartEdits::insertAt(const pugi::xml_node& parent, std::initializer_list<std::string_view> before, std::string content) {
  for (const pugi::xml_node& c : parent.children())
    if (c.type() == pugi::node_element && std::find(before.begin(), before.end(), localName(c)) != before.end()) {
      insertBefore(c, std::move(content));
      return;
    }
  appendInside(parent, std::move(content));
}

std::string PartEdits::apply() const {
  std::vector<Edit> sorted = edits_;
  // Stable, so insertions at one offset come out in call order. An insertion at the start of a
  // replaced element must likewise be recorded before the replacement, or the check below throws.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::string out;
  out.reserve(bytes_.size());
  std::size_t at = 0;
  for (const Edit& e : sorted) {
    // Ranges may touch but not overlap: after 2 to 5, an edit beginning at 5 passes and one
    // beginning at 4 throws.
    if (e.begin < at) throw PackageError("the part \"" + partName_ + "\" has overlapping edits");
    out.append(bytes_.substr(at, e.begin - at));
    out += e.text;
    at = e.end;
  }
  out.append(bytes_.substr(at));
  pugi::xml_document check;
  try {
    parsePart(check, out, partName_);
  } catch (const PackageError&) {
    throw PackageError("the part \"" + partName_ + "\" could not be rewritten in place");
  }
  return out;
}

}  // namespace zeltapj::peers::powerpoint::pptx
