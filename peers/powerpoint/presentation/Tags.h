// Tags: name/value pairs kept with a presentation, a slide or a shape, as PowerPoint's Tags
// collection keeps them (names upper-cased, one value per name, in the order added). The
// add-in keeps its own data here; in a .pptx they live in tags parts named by p:custDataLst.
#pragma once

#include "automation/BStr.h"
#include "powerpoint/presentation/Revision.h"

#include <string>
#include <utility>
#include <vector>

namespace zeltapj::peers::powerpoint::presentation {

class Tags {
 public:
  using Entry = std::pair<automation::BStr, automation::BStr>;

  explicit Tags(RevisionPtr revision = nullptr) : revision_(std::move(revision)) {}

  // Adds the tag, or replaces the value of the one with that name.
  void add(automation::BStrView name, automation::BStrView value);
  // Removes the tag; a name that is not there changes nothing.
  void remove(automation::BStrView name);
  // The tag's value, the empty string when there is none.
  [[nodiscard]] automation::BStr value(automation::BStrView name) const;
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  [[nodiscard]] std::size_t count() const { return entries_.size(); }

  // Loading and saving: the tags as the file holds them, and the tags part they came from.
  void load(std::vector<Entry> entries, std::string partName);
  [[nodiscard]] bool changedSinceFile() const { return entries_ != fileEntries_; }
  void markWritten(std::string partName);
  [[nodiscard]] const std::string& partName() const { return partName_; }

 private:
  RevisionPtr revision_;
  std::vector<Entry> entries_;
  std::vector<Entry> fileEntries_;
  std::string partName_;
};

// PowerPoint's tag names are upper case whatever the caller wrote.
[[nodiscard]] automation::BStr tagName(automation::BStrView name);

}  // namespace zeltapj::peers::powerpoint::presentation
