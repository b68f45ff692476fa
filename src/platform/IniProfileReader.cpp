// IniProfileReader: decoding a profile file, finding the value or names asked for, and filling
// the caller's buffer as the Windows function does.
#include "platform/IniProfileReader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zeltapj::platform {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

automation::BStr utf16(std::string_view bytes, bool bigEndian) {
  automation::BStr text;
  text.reserve(bytes.size() / 2 + 1);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  if (bytes.size() % 2 != 0) text.push_back(u'\uFFFD');
  return text;
}

std::uint32_t copyValue(automation::BStrView text, std::span<char16_t> buffer) {
  if (buffer.empty()) return 0;
  const std::size_t n = std::min(text.size(), buffer.size() - 1);
  std::copy_n(text.begin(), n, buffer.begin());
  buffer[n] = u'\0';
  return static_cast<std::uint32_t>(n);
}

std::uint32_t copyList(const std::vector<automation::BStr>& names, std::span<char16_t> buffer) {
  if (buffer.size() < 2) {
    if (!buffer.empty()) buffer[0] = u'\0';
    return 0;
  }
  std::size_t at = 0;
  for (const automation::BStr& name : names) {
    // Room for the name, its zero and the list's final zero.
    if (at + name.size() + 2 > buffer.size()) {
      // The name is cut to what fits before the two closing zeros; after a name that filled
      // all but the last place, that is nothing, and the zero ending it becomes the first one.
      const std::size_t last = buffer.size() - 2;
      if (at < last) std::copy_n(name.begin(), last - at, buffer.begin() + static_cast<std::ptrdiff_t>(at));
      buffer[last] = u'\0';
      buffer[last + 1] = u'\0';
      return static_cast<std::uint32_t>(last);
    }
    std::copy(name.begin(), name.end(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
    at += name.size();
    buffer[at++] = u'\0';
  }
  buffer[at] = u'\0';
  if (names.empty()) buffer[1] = u'\0';
  return static_cast<std::uint32_t>(at);
}

automation::BStrView withoutTrailingBlanks(automation::BStrView text) {
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

IniProfileReader::IniProfileReader(std::shared_ptr<const FileReader> files, std::shared_ptr<const CodePages> codePages,
                                   std::uint32_t ansiCodePage)
    : files_(std::move(files)), codePages_(std::move(codePages)), ansiCodePage_(ansiCodePage) {
  if (!files_ || !codePages_) throw std::invalid_argument("IniProfileReader needs a file reader and code pages");
  if (!codePages_->supports(ansiCodePage_)) {
    throw std::invalid_argument("IniProfileReader: code page " + std::to_string(ansiCodePage_) + " is not supported");
  }
}

automation::BStr IniProfileReader::decoded(std::string_view bytes) const {
  if (bytes.starts_with(kUtf16LeMark)) return utf16(bytes.substr(kUtf16LeMark.size()), false);
  if (bytes.starts_with(kUtf16BeMark)) return utf16(bytes.substr(kUtf16BeMark.size()), true);
  if (bytes.starts_with(kUtf8Mark)) return automation::fromUtf8(bytes.substr(kUtf8Mark.size()));
  return codePages_->decode(ansiCodePage_, bytes);
}

const IniDocument* IniProfileReader::document(automation::BStrView fileName) const {
  // The stamp is taken before the bytes: a file written meanwhile gets a new stamp, so what
  // is kept is never taken for a later version.
  const std::optional<FileStamp> stamp = files_->stamp(fileName);
  if (!stamp) {
    kept_.reset();
    return nullptr;
  }
  // A recent file's stamp cannot tell a rewrite from the version kept: it is read again.
  if (!kept_ || kept_->path != fileName || kept_->stamp != *stamp || stamp->recent) {
    kept_.reset();
    const std::optional<std::string> bytes = files_->readAll(fileName);
    // A file that cannot be read now (locked, no permission) is a missing file for this call
    // only: nothing is kept, so the next call tries again.
    if (!bytes) return nullptr;
    std::optional<IniDocument> doc;
    try {
      doc = IniDocument::parse(decoded(*bytes));
    } catch (const std::exception&) {
      // Bytes that cannot be decoded make a missing file too; the caller gets the default.
      doc.reset();
    }
    kept_ = KeptFile{automation::BStr(fileName), *stamp, std::move(doc)};
  }

  return kept_->document ? &*kept_->document : nullptr;
}

std::uint32_t IniProfileReader::getPrivateProfileString(std::optional<automation::BStrView> section,
                                                        std::optional<automation::BStrView> key,
                                                        automation::BStrView defaultValue, std::span<char16_t> buffer,
                                                        automation::BStrView fileName) const {
  const IniDocument* doc = document(fileName);
  if (!section) return copyList(doc ? doc->sectionNames() : std::vector<automation::BStr>{}, buffer);
  if (!key) return copyList(doc ? doc->keyNames(*section) : std::vector<automation::BStr>{}, buffer);
  const IniDocument::Entry* entry = doc ? doc->findEntry(*section, *key) : nullptr;
  if (entry != nullptr && entry->value) return copyValue(*entry->value, buffer);
  return copyValue(withoutTrailingBlanks(defaultValue), buffer);
}

}  // namespace zeltapj::platform
