// Reading and extending relationships parts.
#include "powerpoint/pptx/Relationships.h"

#include "powerpoint/pptx/PackageError.h"
#include "powerpoint/pptx/PartEdits.h"
#include "powerpoint/pptx/Xml.h"

#include <vector>

namespace zeltapj::peers::powerpoint::pptx {

namespace {

// Turns the targets in a relationships part into absolute part names, and adds or removes entries
// by editing the part's bytes. Relationships::read finds the part, parses it and resolves each
// internal target against the source part's folder; lookups then go through the entries in file
// order. To add an entry, an id from unusedId goes to withRelationship along with the kept bytes,
// and the target is written back in relative form. The editing functions return new bytes and
// leave a Relationships object already read as it was.
std::vector<std::string_view> segments(std::string_view path) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Keeps the trailing slash so that a relative target can be appended as it is:
// "/ppt/slides/slide1.xml" gives "/ppt/slides/".
std::string folderOf(std::string_view part) {
  const std::size_t slash = part.rfind('/');
  return std::string(slash == std::string_view::npos ? std::string_view("/") : part.substr(0, slash + 1));
}

std::string escapeAttribute(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string relationshipsPartOf(std::string_view sourcePart) {
  if (sourcePart == "/" || sourcePart.empty()) return "/_rels/.rels";
  const std::size_t slash = sourcePart.rfind('/');
  return std::string(sourcePart.substr(0, slash + 1)) + "_rels/" + std::string(sourcePart.substr(slash + 1)) + ".rels";
}

std::optional<std::string> resolveTarget(std::string_view sourcePart, std::string_view target) {
  // Targets are URIs; the few escapes producers write in part names are spaces.
  std::string unescaped;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] == '%' && i + 2 < target.size() && target.substr(i + 1, 2) == "20") {
      unescaped += ' ';
      i += 2;
    } else {
      unescaped += target[i];
    }
  }
  // A target with a leading slash starts at the package root, any other at the source's folder.
  // From "/ppt/slides/slide1.xml", "../tags/tag1.xml" joins to "/ppt/slides/../tags/tag1.xml", and
  // the stack below reduces that to "/ppt/tags/tag1.xml".
  const std::string base = unescaped.starts_with('/') ? std::string() : folderOf(sourcePart);
  const std::string joined = base + unescaped;
  std::vector<std::string> stack;
  for (std::string_view s : segments(joined)) {
    if (s == ".") continue;
    if (s == "..") {
      // Nothing is left to step out of, so the path would climb above the package root.
      if (stack.empty()) return std::nullopt;
      stack.pop_back();
      continue;
    }
    stack.emplace_back(s);
  }
  if (stack.empty()) return std::nullopt;
  std::string out;
  for (const std::string& s : stack) out += "/" + s;
  return out;
}

std::string relativeTarget(std::string_view sourcePart, std::string_view targetPart) {
  // Held in a local because the segments in `from` are views into it.
  const std::string folder = folderOf(sourcePart);
  const std::vector<std::string_view> from = segments(folder);
  const std::vector<std::string_view> to = segments(targetPart);
  // The target's last segment is its file name and never counts as a shared folder, so the result
  // always ends in a name. From "/ppt/slides/slide1.xml" to "/ppt/tags/tag1.xml" only "ppt" is
  // shared, which gives "../tags/tag1.xml".
  std::size_t common = 0;
  while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
  std::string out;
  for (std::size_t i = common; i < from.size(); ++i) out += "../";
  for (std::size_t i = common; i < to.size(); ++i) out += std::string(to[i]) + (i + 1 < to.size() ? "/" : "");
  return out;
}

Relationships Relationships::read(const Package& package, std::string_view sourcePart) {
  Relationships rels;
  rels.partName_ = relationshipsPartOf(sourcePart);
  // The part name is already set here, so a caller can still learn where a new relationships part
  // belongs.
  if (!package.has(rels.partName_)) return rels;
  rels.bytes_ = package.read(rels.partName_);
  pugi::xml_document document;
  parsePart(document, rels.bytes_, rels.partName_);
  for (const pugi::xml_node& node : document.document_element().children()) {
    if (localName(node) != "Relationship") continue;
    Relationship r{node.attribute("Id").value(), node.attribute("Type").value(), node.attribute("Target").value(),
                   std::string_view(node.attribute("TargetMode").value()) == "External"};
    if (!r.external) {
      const std::optional<std::string> resolved = resolveTarget(sourcePart, r.target);
      if (!resolved)
        throw PackageError("a relationship of \"" + std::string(sourcePart) + "\" points outside the package (" +
                           r.target + ")");
      r.target = *resolved;
    }
    rels.entries_.push_back(std::move(r));
  }
  return rels;
}

// The pointer leads into entries_ and is good only while this object lives unchanged. The first
// entry wins if an id occurs twice.
const Relationship* Relationships::byId(std::string_view id) const {
  for (const Relationship& r : entries_)
    if (r.id == id) return &r;
  return nullptr;
}

const Relationship* Relationships::firstOfType(std::string_view lastWord) const {
  for (const Relationship& r : entries_) {
    const std::string_view type = r.type;
    // The word must be the whole last path segment: "Master" does not match a type ending in
    // "/slideMaster". The size test comes first because the index of the slash would otherwise
    // wrap below zero.
    if (type.size() > lastWord.size() && type.ends_with(lastWord) && type[type.size() - lastWord.size() - 1] == '/')
      return &r;
  }
  return nullptr;
}

// Counts up from "rId1001" until no entry has the id. Nothing is reserved, so a second call on the
// same object gives the same id again.
std::string Relationships::unusedId() const {
  for (int n = 1;; ++n) {
    const std::string id = "rId" + std::to_string(n + 1000);
    if (byId(id) == nullptr) return id;
  }
}

std::string withRelationship(std::string_view relsBytes, const std::string& id, std::string_view lastWord,
                             std::string_view targetPart, std::string_view sourcePart) {
  const std::string entry = "<Relationship Id=\"" + escapeAttribute(id) + "\" Type=\"" + std::string(kRelTypeBase) +
                            std::string(lastWord) + "\" Target=\"" +
                            escapeAttribute(relativeTarget(sourcePart, targetPart)) + "\"/>";
  if (relsBytes.empty())
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           entry + "</Relationships>";
  std::string out(relsBytes);
  // The later of the two marks shows how the root ends. After "</Relationships>" the last "</"
  // lies behind every entry's "/>", so the new entry goes in before it; a root in short form ends
  // in "/>" and has to be opened first.
  const std::size_t close = out.rfind("</");
  const std::size_t selfClose = out.rfind("/>");
  if (close != std::string::npos && (selfClose == std::string::npos || close > selfClose)) {
    out.insert(close, entry);
  } else if (selfClose != std::string::npos) {
    // <Relationships .../>: an empty list written in its short form.
    out.replace(selfClose, 2, ">" + entry + "</Relationships>");
  }
  return out;
}

std::string withoutRelationship(const std::string& relsBytes, std::string_view id, const std::string& relsPart) {
  pugi::xml_document document;
  parsePart(document, relsBytes, relsPart);
  PartEdits edits(relsBytes, relsPart);
  bool left = false;
  for (const pugi::xml_node& node : document.document_element().children()) {
    if (localName(node) != "Relationship") continue;
    if (node.attribute("Id").value() == id)
      edits.replaceElement(node, "");
    else
      left = true;
  }
  // This also holds when the part had no entries to begin with. If others remain but `id` was not
  // among them, the bytes go back unchanged.
  if (!left) return {};
  return edits.empty() ? relsBytes : edits.apply();
}

}  // namespace zeltapj::peers::powerpoint::pptx
