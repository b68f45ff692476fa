// TargetLanguage: what the language a deck is translated into asks of the slide — whether its
// paragraphs read right to left, and whether its sentences stand apart with a space.
#pragma once

#include <string_view>

namespace zeltapj::peers::addin::zeltaj {

// A BCP 47 tag ("ar-EG", "he", "az-Arab") written in a right-to-left script: Arabic, Hebrew,
// Persian, Urdu, Pashto, Sindhi, Uyghur, Yiddish, Dhivehi, Syriac, Sorani, or any language
// with an Arabic, Hebrew, Syriac, Thaana, N'Ko or Adlam script subtag. Case does not matter,
// and "_" counts as "-".
[[nodiscard]] bool writesRightToLeft(std::string_view tag);

// Whether the language puts a space between two sentences: all but Japanese and Chinese
// (Cantonese included), which run one sentence into the next. An empty tag is a language
// unknown, which is taken to use spaces.
[[nodiscard]] bool spacesSentences(std::string_view tag);

}  // namespace zeltapj::peers::addin::zeltaj
