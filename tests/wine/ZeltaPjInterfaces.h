// ZeltaPjInterfaces: the header widl writes from the generated IDL, as an early-bound C++
// client uses it. Its LangIDs constants share their names with <winnt.h> macros, set aside
// while it is read. A client that takes the GUIDs from it includes <initguid.h> first, in one
// source file.
#pragma once

#include <windows.h>

#pragma push_macro("LANG_ENGLISH")
#pragma push_macro("LANG_FRENCH")
#pragma push_macro("LANG_GERMAN")
#pragma push_macro("LANG_JAPANESE")
#undef LANG_ENGLISH
#undef LANG_FRENCH
#undef LANG_GERMAN
#undef LANG_JAPANESE
#include "ZeltaPj_h.h"
#pragma pop_macro("LANG_JAPANESE")
#pragma pop_macro("LANG_GERMAN")
#pragma pop_macro("LANG_FRENCH")
#pragma pop_macro("LANG_ENGLISH")
