// IniDocument: parsing an INI file's lines into sections and finding names without regard to case.
#include "platform/IniDocument.h"

#include "platform/SettingNames.h"

#include <algorithm>
#include <set>

namespace zeltapj::platform {

namespace {

// Parses INI text in one pass into sections and entries in file order, then answers lookups by
// linear search over them. Parsing keeps duplicates and nameless sections; the lookups settle them
// by taking the first match, and the name lists by dropping repeats. The pointers that lookups
// return refer to the document's own vectors, so they last no longer than the document.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

automation::BStrView trimmed(automation::BStrView s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

automation::BStrView unquoted(automation::BStrView value) {
  // The length test keeps a lone quote from matching itself as both ends, where size() - 2 would
  // wrap around.
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

template <typename Names, typename NameOf>
std::vector<automation::BStr> distinctNames(const Names& items, NameOf nameOf) {
  std::vector<automation::BStr> names;
  std::set<automation::BStrView, SettingNameLess> seen;
  for (const auto& item : items) {
    const std::optional<automation::BStrView> name = nameOf(item);
    if (!name) continue;
    if (seen.insert(*name).second) names.emplace_back(*name);
  }
  return names;
}

}  // namespace

IniDocument IniDocument::parse(automation::BStrView text) {
  IniDocument doc;
  Section* current = nullptr;
  while (!text.empty()) {
    const std::size_t end = text.find(u'\n');
    automation::BStrView line = text.substr(0, end);
    text.remove_prefix(end == automation::BStrView::npos ? text.size() : end + 1);
    while (!line.empty() && line.back() == u'\r') line.remove_suffix(1);

    const automation::BStrView body = trimmed(line);
    if (body.empty() || body.front() == u';') continue;
    if (body.front() == u'[') {
      Section section;
      if (const std::size_t close = body.find(u']'); close != automation::BStrView::npos) {
        section.name = automation::BStr(trimmed(body.substr(1, close - 1)));
      }
      doc.sections_.push_back(std::move(section));
      current = &doc.sections_.back();
      continue;
    }
    if (current == nullptr) continue;
    const std::size_t equals = body.find(u'=');
    if (equals == automation::BStrView::npos) {
      current->entries.push_back(Entry{automation::BStr(body), std::nullopt});
    } else {
      current->entries.push_back(Entry{automation::BStr(trimmed(body.substr(0, equals))),
                                       automation::BStr(unquoted(trimmed(body.substr(equals + 1))))});
    }
    // A later key of the same name never replaces the first.
    current->firstEntryOfKey.emplace(current->entries.back().key, current->entries.size() - 1);
  }
  return doc;
}

const IniDocument::Section* IniDocument::findSection(automation::BStrView name) const {
  const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& section) {
    // The name is tested first because a header without ']' has none to dereference.
    return section.name && sameSettingName(*section.name, name);
  });
  return found == sections_.end() ? nullptr : &*found;
}

const IniDocument::Entry* IniDocument::findEntry(automation::BStrView section, automation::BStrView key) const {
  const Section* found = findSection(section);
  if (found == nullptr) return nullptr;
  const auto entry = found->firstEntryOfKey.find(key);
  return entry == found->firstEntryOfKey.end() ? nullptr : &found->entries[entry->second];
}

std::vector<automation::BStr> IniDocument::sectionNames() const {
  return distinctNames(sections_, [](const Section& s) -> std::optional<automation::BStrView> {
    if (!s.name) return std::nullopt;
    return automation::BStrView(*s.name);
  });
}

std::vector<automation::BStr> IniDocument::keyNames(automation::BStrView section) const {
  const Section* found = findSection(section);
  if (found == nullptr) return {};
  return distinctNames(found->entries,
                       [](const Entry& e) -> std::optional<automation::BStrView> { return automation::BStrView(e.key); });
}

}  // namespace zeltapj::platform
