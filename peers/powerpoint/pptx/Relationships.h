// Relationships: a part's relationships part (.rels) — reading its entries with their targets
// resolved to part names inside the package, and adding one.
#pragma once

#include "powerpoint/pptx/Package.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::peers::powerpoint::pptx {

struct Relationship {
  std::string id;
  std::string type;
  std::string target;  // the part name it points to; the target as written for external ones
  bool external = false;
};

// The relationship types this reader follows, by their last word.
inline constexpr std::string_view kRelTypeBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

class Relationships {
 public:
  // The relationships of `sourcePart` ("/" for the package's own), empty when it has none.
  // Raises PackageError for broken XML or a target outside the package.
  static Relationships read(const Package& package, std::string_view sourcePart);

  [[nodiscard]] const std::vector<Relationship>& entries() const { return entries_; }
  [[nodiscard]] const Relationship* byId(std::string_view id) const;
  [[nodiscard]] const Relationship* firstOfType(std::string_view lastWord) const;
  [[nodiscard]] std::string unusedId() const;
  [[nodiscard]] const std::string& partName() const { return partName_; }
  [[nodiscard]] const std::string& bytes() const { return bytes_; }


 private:
  std::string partName_;
  std::string bytes_;
  std::vector<Relationship> entries_;
};

// A relationships part's bytes (empty when there was none) with one internal relationship of
// `sourcePart` added.
[[nodiscard]] std::string withRelationship(std::string_view relsBytes, const std::string& id, std::string_view lastWord,
                                           std::string_view targetPart, std::string_view sourcePart);
// A relationships part's bytes without the relationship `id`, every other byte as it was; empty
// when no relationship is left, for the part then goes. `relsPart` names it in errors.
[[nodiscard]] std::string withoutRelationship(const std::string& relsBytes, std::string_view id, const std::string& relsPart);
// "/ppt/slides/_rels/slide1.xml.rels" for "/ppt/slides/slide1.xml".
[[nodiscard]] std::string relationshipsPartOf(std::string_view sourcePart);
// The part name `target` names from `sourcePart`, none when it leaves the package.
[[nodiscard]] std::optional<std::string> resolveTarget(std::string_view sourcePart, std::string_view target);
// `targetPart` written relative to the folder of `sourcePart`.
[[nodiscard]] std::string relativeTarget(std::string_view sourcePart, std::string_view targetPart);

}  // namespace zeltapj::peers::powerpoint::pptx
