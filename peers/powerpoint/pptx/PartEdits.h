// PartEdits: replacements of byte ranges in one XML part — whole elements replaced, content
// inserted before an element or at the end of one — located through the parsed document, so
// that every byte outside the edits stays as it was.
#pragma once

#include "powerpoint/pptx/Xml.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::peers::powerpoint::pptx {

class PartEdits {
 public:
  PartEdits(std::string_view bytes, std::string partName) : bytes_(bytes), partName_(std::move(partName)) {}

  void replaceElement(const pugi::xml_node& element, std::string replacement);
  void insertBefore(const pugi::xml_node& element, std::string content);
  // Inserts at the end of `element`'s content, opening a self-closed element.
  void appendInside(const pugi::xml_node& element, std::string content);
  // Writes the element as a self-closed tag with its attributes, its content gone.
  void selfClose(const pugi::xml_node& element);
  // Before the first child of `parent` named one of `before`, else at its end.
  void insertAt(const pugi::xml_node& parent, std::initializer_list<std::string_view> before, std::string content);

  [[nodiscard]] bool empty() const { return edits_.empty(); }
  // The part with the edits made, checked to be well-formed.
  [[nodiscard]] std::string apply() const;

 private:
  struct Edit {
    std::size_t begin;
    std::size_t end;
    std::string text;
  };
  [[nodiscard]] std::size_t startOf(const pugi::xml_node& element) const;
  // The index of the '>' that ends the start tag beginning at `start`.
  [[nodiscard]] std::size_t startTagEnd(std::size_t start) const;
  [[nodiscard]] std::size_t closingTagStart(const pugi::xml_node& element, std::size_t afterStartTag) const;

  std::string_view bytes_;
  std::string partName_;
  std::vector<Edit> edits_;
};

}  // namespace zeltapj::peers::powerpoint::pptx
