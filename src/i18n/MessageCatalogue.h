// MessageCatalogue: the component's 84 localised texts and the help file of their language.
#pragma once

#include "automation/BStr.h"
#include "i18n/MessageTexts.h"
#include "platform/FileSystem.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zeltapj::i18n {

// One per component context. Every entry is empty until the first LoadMessages; each load
// replaces every assigned entry, so nothing of the previous language survives a reload.
class MessageCatalogue {
 public:
  static constexpr std::int32_t kJapanese = 3;  // LANG_JAPANESE; every other value is English

  explicit MessageCatalogue(std::shared_ptr<const platform::FileSystem> fileSystem);

  // Sets the help file (the component's folder and "ZelPPT1041.hlp" for Japanese,
  // "ZelPPT1033.hlp" otherwise), then stores the language's texts in ascending index order.
  void LoadMessages(std::int32_t language);

  // The entry at index 0 to 83; any other index raises automation::Error 9.
  [[nodiscard]] const automation::BStr& Messages(std::int32_t index) const;

  // The full path of the current language's help file; empty before the first load.
  [[nodiscard]] const automation::BStr& helpFile() const { return helpFile_; }

 private:
  std::shared_ptr<const platform::FileSystem> fileSystem_;
  std::array<automation::BStr, kMessageCount> messages_;
  automation::BStr helpFile_;
};

}  // namespace zeltapj::i18n
