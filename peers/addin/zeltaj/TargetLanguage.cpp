// The scripts and sentence joints of target languages.
#include "addin/zeltaj/TargetLanguage.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zeltapj::peers::addin::zeltaj {

namespace {

// The tag's subtags in lower case.
std::vector<std::string> subtags(std::string_view tag) {
  std::vector<std::string> out(1);
  for (const char c : tag) {
    if (c == '-' || c == '_') {
      out.emplace_back();
    } else {
      out.back() += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return out;
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

bool writesRightToLeft(std::string_view tag) {
  static constexpr std::array<std::string_view, 14> kLanguages = {"ar", "arc", "ckb", "dv", "fa", "he", "iw",
                                                                   "ps", "sd",  "syr", "ug", "ur", "yi", "ji"};
  static constexpr std::array<std::string_view, 6> kScripts = {"arab", "hebr", "syrc", "thaa", "nkoo", "adlm"};
  const std::vector<std::string> parts = subtags(tag);
  // A script subtag has four letters and comes second; it says more than the language does.
  if (parts.size() > 1 && parts[1].size() == 4) return among(kScripts, parts[1]);
  return among(kLanguages, parts[0]);
}

bool spacesSentences(std::string_view tag) {
  static constexpr std::array<std::string_view, 3> kUnspaced = {"ja", "zh", "yue"};
  return !among(kUnspaced, subtags(tag)[0]);
}

}  // namespace zeltapj::peers::addin::zeltaj
