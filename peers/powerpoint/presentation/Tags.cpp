// The tag list's edits.
#include "powerpoint/presentation/Tags.h"

#include <algorithm>

namespace zeltapj::peers::powerpoint::presentation {

using automation::BStr;
using automation::BStrView;

// Edits and searches an ordered list of name/value pairs. Adding, removing and reading fold the
// name through tagName and then compare exactly, but load stores entries as given, so their names
// must already be upper case to be found.
BStr tagName(BStrView name) {
  BStr upper(name);
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return upper;
}

void Tags::add(BStrView name, BStrView value) {
  const BStr key = tagName(name);
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  if (it == entries_.end())
    entries_.emplace_back(key, BStr(value));
  else
    it->second = BStr(value);
  // Bumps even when the value is the same as before, so Saved can turn false while
  // changedSinceFile() stays false.
  if (revision_) revision_->bump();
}

void Tags::remove(BStrView name) {
  const BStr key = tagName(name);
  const auto removed = std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
  if (removed > 0 && revision_) revision_->bump();
}

BStr Tags::value(BStrView name) const {
  const BStr key = tagName(name);
  for (const Entry& e : entries_)
    if (e.first == key) return e.second;
  return {};
}

void Tags::load(std::vector<Entry> entries, std::string partName) {
  entries_ = std::move(entries);
  // Copied from the member, since the parameter has been moved from.
  fileEntries_ = entries_;
  partName_ = std::move(partName);
}

void Tags::markWritten(std::string partName) {
  fileEntries_ = entries_;
  partName_ = std::move(partName);
}

}  // namespace zeltapj::peers::powerpoint::presentation
