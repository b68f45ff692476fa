// InProcessClipboard: the three formats and the named ones held in memory.
#include "platform/InProcessClipboard.h"

#include <stdexcept>

namespace zeltapj::platform {

namespace {

class InProcessContents final : public ClipboardContents {
 public:
  explicit InProcessContents(InProcessClipboard::State kept) : state(std::move(kept)) {}
  InProcessClipboard::State state;
};

}  // namespace

void InProcessClipboard::clear() { state_ = State{}; }

void InProcessClipboard::setText(const automation::BStr& text) { state_.text = text; }

void InProcessClipboard::setRtf(const std::string& rtf) { state_.rtf = rtf; }

void InProcessClipboard::setPicture(const std::string& pictureBytes) { state_.picture = pictureBytes; }

bool InProcessClipboard::has(ClipboardFormat format) const {
  switch (format) {
    case ClipboardFormat::PlainText: return state_.text.has_value();
    case ClipboardFormat::Rtf: return state_.rtf.has_value();
    case ClipboardFormat::Picture: return state_.picture.has_value();
  }
  return false;
}

std::unique_ptr<const ClipboardContents> InProcessClipboard::contents() const {
  return std::make_unique<InProcessContents>(state_);
}

void InProcessClipboard::restore(const ClipboardContents& contents) {
  const auto* own = dynamic_cast<const InProcessContents*>(&contents);
  if (own == nullptr) throw std::invalid_argument("clipboard contents taken from another kind of clipboard");
  state_ = own->state;
}

void InProcessClipboard::setData(automation::BStrView format, std::string bytes) {
  state_.named.insert_or_assign(automation::BStr(format), std::move(bytes));
}

std::optional<std::string> InProcessClipboard::data(automation::BStrView format) const {
  const auto found = state_.named.find(format);
  if (found == state_.named.end()) return std::nullopt;
  return found->second;
}

}  // namespace zeltapj::platform
