// MessageCatalogue: loading a language's texts and choosing its help file.
#include "i18n/MessageCatalogue.h"

#include "automation/Error.h"

#include <utility>

namespace zeltapj::i18n {

// Chooses the text table and help file by language, taking the folder from the shared file system
// object, then serves the texts by checked index.
MessageCatalogue::MessageCatalogue(std::shared_ptr<const platform::FileSystem> fileSystem)
    : fileSystem_(std::move(fileSystem)) {}

void MessageCatalogue::LoadMessages(std::int32_t language) {
  const bool japanese = language == kJapanese;
  helpFile_ = fileSystem_->joinPath(fileSystem_->componentFolder(), japanese ? u"ZelPPT1041.hlp" : u"ZelPPT1033.hlp");
  const MessageTable& texts = japanese ? kJapaneseMessages : kEnglishMessages;
  for (std::size_t index = 0; index < kMessageCount; ++index) {
    // A null table entry leaves its slot untouched, so index 81 stays empty through every load.
    if (texts[index] != nullptr) messages_[index] = texts[index];
  }
}

const automation::BStr& MessageCatalogue::Messages(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= kMessageCount) {
    throw automation::Error(automation::errc::SubscriptOutOfRange);
  }
  // The reference points at the stored slot, so a later LoadMessages changes the text seen through
  // it.
  return messages_[static_cast<std::size_t>(index)];
}

}  // namespace zeltapj::i18n
