// LangIDs: the public enumeration of user-interface languages.
#pragma once

#include <cstdint>

// winnt.h defines LANG_ENGLISH, LANG_FRENCH, LANG_GERMAN and LANG_JAPANESE as the Windows
// primary language ids (0x09, 0x0c, 0x07, 0x11). The automation names must stay as they are,
// so the macros are set aside while the enumeration is declared; a Windows translation unit
// that includes both must spell the constants through the enumeration's values, not its names.
#pragma push_macro("LANG_ENGLISH")
#pragma push_macro("LANG_FRENCH")
#pragma push_macro("LANG_GERMAN")
#pragma push_macro("LANG_JAPANESE")
#undef LANG_ENGLISH
#undef LANG_FRENCH
#undef LANG_GERMAN
#undef LANG_JAPANESE

namespace zeltapj::typelib {

// Only Japanese has texts of its own; every other value shows English.
enum LangIDs : std::int32_t {
  LANG_ENGLISH = 0,
  LANG_FRENCH = 1,
  LANG_GERMAN = 2,
  LANG_JAPANESE = 3,
};

}  // namespace zeltapj::typelib

#pragma pop_macro("LANG_JAPANESE")
#pragma pop_macro("LANG_GERMAN")
#pragma pop_macro("LANG_FRENCH")
#pragma pop_macro("LANG_ENGLISH")
