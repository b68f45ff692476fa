// FontconfigFontService: listing fontconfig's fonts as Windows would enumerate them.
#include "platform/posix/FontconfigFontService.h"

#include "automation/Error.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

namespace zeltapj::platform::posix {

namespace {

using automation::BStr;

// Turns fontconfig's patterns into Windows-style names and character sets. faces() lists the
// fonts, has charsetsOf and familiesOf read each pattern, and gathers the pairs in a sorted set;
// enumerateFonts keeps just the names of that list. defaultGuiFontName takes another path, a font
// match, and shares familiesOf with it. Both paths use the configuration loaded by the
// constructor, which the service owns until it is destroyed.
struct CharsetLanguage {
  std::uint8_t charset;
  const char* language;  // a language of the character set's code page, as fontconfig tags it
};

constexpr std::array<CharsetLanguage, 14> kCharsetLanguages{{
    {charset::Ansi, "en"},
    {charset::ShiftJis, "ja"},
    {charset::Hangul, "ko"},
    {charset::Gb2312, "zh-cn"},
    {charset::ChineseBig5, "zh-tw"},
    {charset::Greek, "el"},
    {charset::Turkish, "tr"},
    {charset::Vietnamese, "vi"},
    {charset::Hebrew, "he"},
    {charset::Arabic, "ar"},
    {charset::Baltic, "lt"},
    {charset::Russian, "ru"},
    {charset::Thai, "th"},
    {charset::EastEurope, "pl"},
}};

const FcChar8* fc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// A property the pattern lacks counts as false, so a font that does not say it is scalable is left
// out by faces().
bool boolOf(FcPattern* font, const char* object) {
  FcBool value = FcFalse;
  return FcPatternGetBool(font, object, 0, &value) == FcResultMatch && value == FcTrue;
}

// The English family names of the font, or its first one when none is tagged English.
std::vector<std::string> familiesOf(FcPattern* font) {
  std::vector<std::string> english;
  std::string first;
  FcChar8* family = nullptr;
  // FC_FAMILY and FC_FAMILYLANG run in parallel: entry i of one is the language of name i in the
  // other. The strings belong to the pattern, hence the copies.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    const std::string name(reinterpret_cast<const char*>(family));
    if (i == 0) first = name;
    FcChar8* language = nullptr;
    if (FcPatternGetString(font, FC_FAMILYLANG, i, &language) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(language)) == "en")
      english.push_back(name);
  }
  // The result stays empty only when no name is tagged English and the first is missing or empty;
  // faces() then adds nothing for the font.
  if (english.empty() && !first.empty()) english.push_back(first);
  return english;
}

std::vector<std::uint8_t> charsetsOf(FcPattern* font) {
  if (boolOf(font, FC_SYMBOL)) return {charset::Symbol};
  std::vector<std::uint8_t> charsets;
  FcLangSet* languages = nullptr;
  // The language set belongs to the pattern and must not be freed here. FcLangEqual turns down a
  // match in another territory: a font with "en" and "zh-tw" gives 0 and 136, but not 134 for
  // "zh-cn".
  if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch)
    for (const CharsetLanguage& entry : kCharsetLanguages)
      if (FcLangSetHasLang(languages, fc(entry.language)) == FcLangEqual)
        charsets.push_back(entry.charset);
  if (charsets.empty()) charsets.push_back(charset::Default);
  return charsets;
}

}  // namespace

// Held by a member that is already built when a constructor body throws, so a configuration that
// loaded only partly is still destroyed.
struct FontconfigFontService::Config {
  FcConfig* config = nullptr;
  ~Config() {
    if (config != nullptr) FcConfigDestroy(config);
  }
};

FontconfigFontService::FontconfigFontService() : config_(std::make_unique<Config>()) {
  // A configuration of the service's own, read as fontconfig reads the system's: sharing the
  // library's global one would tie its lifetime to the process.
  config_->config = FcInitLoadConfigAndFonts();
  if (config_->config == nullptr)
    throw automation::Error(automation::errc::FileNotFound,
                            u"The font configuration cannot be read.");
}

FontconfigFontService::FontconfigFontService(const std::filesystem::path& configFile)
    : config_(std::make_unique<Config>()) {
  config_->config = FcConfigCreate();
  // The order matters: parsing collects the font folders that FcConfigBuildFonts then scans.
  // FcTrue makes a missing file an error.
  if (config_->config == nullptr ||
      FcConfigParseAndLoad(config_->config, fc(configFile.c_str()), FcTrue) != FcTrue ||
      FcConfigBuildFonts(config_->config) != FcTrue)
    throw automation::Error(automation::errc::FileNotFound,
                            u"The font configuration " + automation::fromUtf8(configFile.string()) +
                                u" cannot be read.");
}

FontconfigFontService::~FontconfigFontService() = default;

std::vector<FontFace> FontconfigFontService::faces() const {
  FcPattern* all = FcPatternCreate();
  // The listed patterns carry only the properties named here, so one that charsetsOf or familiesOf
  // comes to read must be added too. The empty pattern above matches every font.
  FcObjectSet* objects =
      FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_LANG, FC_SCALABLE, FC_SYMBOL, nullptr);
  FcFontSet* fonts = FcFontList(config_->config, all, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
  if (fonts == nullptr)
    throw automation::Error(automation::errc::AutomationError,
                            u"The installed fonts cannot be listed.");

  // Regular and bold files of one family that both cover "en" and "pl" insert four pairs, of which
  // two remain, with sets 0 and 238.
  std::set<FontFace> found;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    if (!boolOf(font, FC_SCALABLE)) continue;
    const std::vector<std::uint8_t> charsets = charsetsOf(font);
    for (const std::string& family : familiesOf(font)) {
      if (family.starts_with('@')) continue;
      const BStr name = automation::fromUtf8(family);
      for (std::uint8_t set : charsets) found.insert(FontFace{name, set});
    }
  }
  FcFontSetDestroy(fonts);
  return {found.begin(), found.end()};
}

std::vector<BStr> FontconfigFontService::enumerateFonts() const {
  std::vector<BStr> names;
  // The names can be moved out because faces() returns a fresh vector that lives until the loop
  // ends.
  for (FontFace& face : faces()) names.push_back(std::move(face.name));
  return names;
}

BStr FontconfigFontService::defaultGuiFontName() const {
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, fc("sans-serif"));
  // Both substitutions must come before FcFontMatch: the first applies the configuration's rules,
  // which map the generic name to real families, and the second fills in defaults for properties
  // left unset.
  FcConfigSubstitute(config_->config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_->config, wanted, &result);
  FcPatternDestroy(wanted);
  std::vector<std::string> families;
  if (match != nullptr) {
    families = familiesOf(match);
    FcPatternDestroy(match);
  }
  // Covers both no match at all and a match without a usable family name, so front() always has an
  // element.
  if (families.empty())
    throw automation::Error(automation::errc::FileNotFound, u"No font is installed.");
  return automation::fromUtf8(families.front());
}

}  // namespace zeltapj::platform::posix
