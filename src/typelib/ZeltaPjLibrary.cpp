// The type library ZeltaPj as data: five classes, their dual interfaces, two enumerations.
#include "typelib/ZeltaPjLibrary.h"

#include "typelib/LangIDs.h"
#include "typelib/ZLTError.h"

namespace zeltapj::typelib {

namespace {

using automation::BStrView;
using T = AutomationType;
using K = MemberKind;

// Typed as a view so that DefaultValue holds its BStrView alternative, a declared default;
// monostate would mean that none is declared.
constexpr BStrView kEmpty{u""};

// The two flags are byRef, then optional, in Parameter's field order. The trailing {} leaves the
// default at monostate, so the parameter counts as required.
constexpr Parameter byVal(BStrView name, T type) { return {name, type, false, false, {}}; }
constexpr Parameter byRef(BStrView name, T type) { return {name, type, true, false, {}}; }
// The default reaches the IDL as text: false becomes defaultvalue(0), and a string is written
// quoted.
constexpr Parameter optionalByVal(BStrView name, T type, DefaultValue def) {
  return {name, type, false, true, def};
}
// Both flags are set, so the IDL attributes read "in, out, optional" and the type gains a pointer,
// while the default is still a plain value.
constexpr Parameter optionalByRef(BStrView name, T type, DefaultValue def) {
  return {name, type, true, true, def};
}
// The value of a property write: unnamed.
constexpr Parameter valueByRef(T type) { return {{}, type, true, false, {}}; }

// Member keeps a span, not a copy, so params must refer to an array that lives as long as the
// table, as the namespace-scope arrays here do. A result left at Void adds no [out, retval]
// parameter to the IDL or the thunk.
constexpr Member method(BStrView name, DispId id, std::span<const Parameter> params = {},
                        T result = T::Void) {
  return {name, K::Method, id, params, result};
}
// The property's type goes into result, with no parameters, so a read is written with a single
// [out, retval] pointer.
constexpr Member get(BStrView name, DispId id, T type) {
  return {name, K::PropertyGet, id, {}, type};
}
// The value travels as the one parameter and the result stays Void. Pass one of the kRef arrays,
// whose parameter is unnamed; the IDL writer calls it RHS.
constexpr Member put(BStrView name, DispId id, std::span<const Parameter> value) {
  return {name, K::PropertyPut, id, value, T::Void};
}

// ---- _Application: every argument by value --------------------------------------------

constexpr Parameter kJobFile[] = {byVal(u"strJobFileName", T::String)};
// Shared by RemoveSourceSegments and ExtractText, so a change here alters both signatures. Both
// parameters are optional, which makes requiredParamCount() 0.
constexpr Parameter kFileAndSuppress[] = {
    optionalByVal(u"strFileName", T::String, kEmpty),
    optionalByVal(u"bSupressMessages", T::Boolean, false),
};
// Parameter names are copied into the IDL exactly as spelled here, so respelling one changes the
// published interface.
constexpr Parameter kStatistics[] = {
    optionalByVal(u"strFileName", T::String, kEmpty),
    optionalByVal(u"strReportFile", T::String, kEmpty),
    optionalByVal(u"bClearReportFile", T::Boolean, false),
    optionalByVal(u"bSupressMessages", T::Boolean, false),
};
constexpr Parameter kLanguage[] = {byVal(u"strLanguage", T::String)};
// Seven required values of one type, told apart by position alone: the thunk puts intSlides in
// args[6] and intSlidesNotes in args[0], as Invoke takes arguments last first.
constexpr Parameter kSequence[] = {
    byVal(u"intSlides", T::Integer),        byVal(u"intNotes", T::Integer),
    byVal(u"intSlideMaster", T::Integer),   byVal(u"intTitleMaster", T::Integer),
    byVal(u"intNotesMaster", T::Integer),   byVal(u"intHandOutMaster", T::Integer),
    byVal(u"intSlidesNotes", T::Integer),
};

// Array order is vtable order. The vtable writer places entry i at slot 7 + i, after the seven of
// IUnknown and IDispatch, so BatchExtractText is slot 7 and Quit slot 17. Moving or inserting an
// entry shifts the slots of those after it, even when their dispatch ids stay the same.
constexpr Member kApplicationMembers[] = {
    method(u"BatchExtractText", 0x60030004, kJobFile),
    method(u"BatchRemoveSourceSegments", 0x60030005, kJobFile),
    method(u"BatchPresentationStatistics", 0x60030006, kJobFile),
    method(u"RemoveSourceSegments", 0x60030007, kFileAndSuppress),
    method(u"ExtractText", 0x60030008, kFileAndSuppress),
    method(u"PresentationStatistics", 0x60030009, kStatistics, T::Variant),
    method(u"UILanguage", 0x6003000a, kLanguage, T::Boolean),
    method(u"OpenPresentation", 0x6003000b),
    method(u"OpenGetPresentation", 0x6003000c),
    method(u"TranslationSequence", 0x6003000d, kSequence),
    method(u"Quit", 0x6003000e),
};

// ---- _OtherUtils ------------------------------------------------------------------------

constexpr Member kOtherUtilsMembers[] = {
    method(u"ShowTSForm", 0x60030000),
    method(u"UpdateToolbar", 0x60030001),
};

// ---- _clsPPTCommunicate -----------------------------------------------------------------

constexpr Member kPPTCommunicateMembers[] = {
    method(u"NextSegment", 0x60030002, {}, T::Boolean),
    method(u"SaveSegment", 0x60030003, {}, T::Boolean),
    method(u"ExpandSegment", 0x60030004, {}, T::Boolean),
    method(u"SavePresentation", 0x60030005),
};

// ---- _clsInCommunicate: every argument and property value by reference --------------------
// No ids are fixed for this interface; they run from 0x60030000 in interface order, and the
// read and write accessors of a property share the id of whichever comes first.

constexpr Parameter kRefString[] = {valueByRef(T::String)};
constexpr Parameter kRefLong[] = {valueByRef(T::Long)};
constexpr Parameter kRefBoolean[] = {valueByRef(T::Boolean)};
// Passed as VT_BYREF | VT_I4 just like kRefLong, but kept as its own type so that the IDL uses the
// enumeration's type name instead of long.
constexpr Parameter kRefZLTError[] = {valueByRef(T::ZLTError)};
// AtEnd has to stay last: requiredParamCount() is 1 here and doubles as the index of the first
// optional parameter.
constexpr Parameter kInsertSourceRTF[] = {
    byRef(u"RTF", T::String),
    optionalByRef(u"AtEnd", T::Boolean, false),
};
// All four are required [in, out] pointers; the Boolean that FindSegment returns is a further
// pointer after them, outside the argument array.
constexpr Parameter kFindSegment[] = {
    byRef(u"Text", T::String),
    byRef(u"NC", T::Long),
    byRef(u"NF", T::Long),
    byRef(u"NT", T::Long),
};
// The pointers differ in width: the thunk tags ColourID as VT_BYREF | VT_UI1 and NewColour as
// VT_BYREF | VT_I4.
constexpr Parameter kSetColour[] = {
    byRef(u"ColourID", T::Byte),
    byRef(u"NewColour", T::Long),
};
constexpr Parameter kIsFontAvailable[] = {byRef(u"FontName", T::String)};
constexpr Parameter kPutOnClipboard[] = {byRef(u"sRTF", T::String)};

// Each accessor takes its own vtable slot although a pair shares an id: SourceRTF fills slots 8
// and 9 under 0x60030001, so InsertSourceRTF, id 0x60030002, is at slot 10. Both entries of a pair
// must carry the same id, because findDispId answers with the first one it meets. AutoColour,
// LockFormatting and SlideInfoText have no read accessor, so findMember with PropertyGet yields
// nullptr for them.
constexpr Member kInCommunicateMembers[] = {
    method(u"ShowForm", 0x60030000, {}, T::ZLTError),
    get(u"SourceRTF", 0x60030001, T::String),
    put(u"SourceRTF", 0x60030001, kRefString),
    method(u"InsertSourceRTF", 0x60030002, kInsertSourceRTF),
    get(u"TargetRTF", 0x60030003, T::String),
    put(u"TargetRTF", 0x60030003, kRefString),
    get(u"SourceText", 0x60030004, T::String),
    get(u"TargetText", 0x60030005, T::String),
    method(u"FindSegment", 0x60030006, kFindSegment, T::Boolean),
    get(u"ErrorValue", 0x60030007, T::ZLTError),
    put(u"ErrorValue", 0x60030007, kRefZLTError),
    put(u"AutoColour", 0x60030008, kRefLong),
    method(u"SetColour", 0x60030009, kSetColour),
    method(u"GetTranslation", 0x6003000a),
    put(u"LockFormatting", 0x6003000b, kRefBoolean),
    put(u"SourceWAText", 0x6003000c, kRefString),
    get(u"SourceWAText", 0x6003000c, T::String),
    put(u"TargetWAText", 0x6003000d, kRefString),
    get(u"TargetWAText", 0x6003000d, T::String),
    method(u"IsFontAvailable", 0x6003000e, kIsFontAvailable, T::Boolean),
    put(u"SlideInfoText", 0x6003000f, kRefString),
    method(u"PutOnClipboard", 0x60030010, kPutOnClipboard),
};

// ---- _clsLXRCommunicate: no member takes arguments; ids numbered as above -----------------

constexpr Member kLXRCommunicateMembers[] = {
    method(u"SetTranslation", 0x60030000, {}, T::Boolean),
    method(u"GetTranslation", 0x60030001, {}, T::Boolean),
    get(u"CurrentScore", 0x60030002, T::Integer),
    method(u"Search", 0x60030003, {}, T::Long),
    method(u"NavigateLeft", 0x60030004),
    method(u"NavigateRight", 0x60030005),
    method(u"UpdateLXRButtons", 0x60030006),
    method(u"UpdateLXRPlaceButtons", 0x60030007),
    method(u"AssignLXRObjects", 0x60030008),
    method(u"GetTerm", 0x60030009),
    method(u"GetNextTerm", 0x6003000a),
    method(u"GetPreviousTerm", 0x6003000b),
    method(u"GetPlaceable", 0x6003000c),
    method(u"GetNextPlaceable", 0x6003000d),
    method(u"GetPrevPlaceable", 0x6003000e),
    method(u"IsLXROpen", 0x6003000f, {}, T::Boolean),
    method(u"IsMemoryOpen", 0x60030010, {}, T::Boolean),
    method(u"GetLexaro", 0x60030011, {}, T::Object),
    get(u"LXApp", 0x60030012, T::Object),
    get(u"TranslationMemory", 0x60030013, T::Object),
    method(u"Concordance", 0x60030014),
    get(u"CanAddAsNewTranslation", 0x60030015, T::Boolean),
    method(u"AddAsNewTranslation", 0x60030016, {}, T::Boolean),
};

// ---- interfaces and classes -------------------------------------------------------------

constexpr Interface kInterfaces[] = {
    {u"_Application", guidOf(u"{A8452617-7CF2-11D4-B133-00B0D02F72C6}"), kApplicationMembers},
    {u"_OtherUtils", guidOf(u"{A845261B-7CF2-11D4-B133-00B0D02F72C6}"), kOtherUtilsMembers},
    {u"_clsInCommunicate", guidOf(u"{A845260E-7CF2-11D4-B133-00B0D02F72C6}"),
     kInCommunicateMembers},
    {u"_clsLXRCommunicate", guidOf(u"{A8452614-7CF2-11D4-B133-00B0D02F72C6}"),
     kLXRCommunicateMembers},
    {u"_clsPPTCommunicate", guidOf(u"{A8452615-7CF2-11D4-B133-00B0D02F72C6}"),
     kPPTCommunicateMembers},
};

// Default interfaces are taken by position in kInterfaces, so reordering that array means
// renumbering these indices; a wrong index would still compile. The last two classes have no
// ProgID and are not creatable: findClassByProgId cannot reach them, and their IDL carries
// noncreatable.
constexpr CoClass kClasses[] = {
    {u"Application", guidOf(u"{B6A7922A-7661-11D3-9590-000000000000}"), &kInterfaces[0],
     u"ZeltaPj.Application", true},
    {u"OtherUtils", guidOf(u"{B6A7922F-7661-11D3-9590-000000000000}"), &kInterfaces[1],
     u"ZeltaPj.OtherUtils", true},
    {u"clsInCommunicate", guidOf(u"{B6A7921E-7661-11D3-9590-000000000000}"), &kInterfaces[2],
     u"ZeltaPj.clsInCommunicate", true},
    {u"clsLXRCommunicate", guidOf(u"{B6A79225-7661-11D3-9590-000000000000}"), &kInterfaces[3],
     {}, false},
    {u"clsPPTCommunicate", guidOf(u"{B6A79227-7661-11D3-9590-000000000000}"), &kInterfaces[4],
     {}, false},
};

// ---- enumerations: the values come from the C++ enumerations the component code uses ------

constexpr EnumConstant kZLTErrorConstants[] = {
    {u"ZLT_Err_OK", ZLT_Err_OK},
    {u"ZLT_Err_NoLexaro", ZLT_Err_NoLexaro},
    {u"ZLT_Err_NoMemoryOpen", ZLT_Err_NoMemoryOpen},
    {u"ZLT_Err_NoWritePermission", ZLT_Err_NoWritePermission},
    {u"ZLT_Err_NoPowerPoint", ZLT_Err_NoPowerPoint},
    {u"ZLT_Err_NoPresentation", ZLT_Err_NoPresentation},
    {u"ZLT_Err_NoSlides", ZLT_Err_NoSlides},
    {u"ZLT_Err_NoText", ZLT_Err_NoText},
    {u"ZLT_Err_InternalError", ZLT_Err_InternalError},
    {u"ZLT_EndOfSequence", ZLT_EndOfSequence},
};

// The values rely on the winnt.h macros not being defined here. With them, LANG_FRENCH would
// expand to 0x0c instead of the enumerator's 1, while the name in the string literal would stay
// unchanged.
constexpr EnumConstant kLangIDsConstants[] = {
    {u"LANG_ENGLISH", LANG_ENGLISH},
    {u"LANG_FRENCH", LANG_FRENCH},
    {u"LANG_GERMAN", LANG_GERMAN},
    {u"LANG_JAPANESE", LANG_JAPANESE},
};

// The IDL writer emits these typedefs ahead of the interfaces, whose members use the enumerations
// as types.
constexpr Enumeration kEnumerations[] = {
    {u"ZLTError", kZLTErrorConstants},
    {u"LangIDs", kLangIDsConstants},
};

// The initialisers follow the field order of TypeLibrary. The version fields are left out and keep
// their defaults, so the IDL says version(1.0).
constexpr TypeLibrary kZeltaPj{
    u"ZeltaPj",
    guidOf(u"{B6A7921C-7661-11D3-9590-000000000000}"),
    kClasses,
    kInterfaces,
    kEnumerations,
};

}  // namespace

// The table is a compile-time constant, so it can be read even while other globals are still being
// initialised, and pointers obtained from its lookups stay valid for as long as the module is
// loaded.
const TypeLibrary& zeltaPj() { return kZeltaPj; }

}  // namespace zeltapj::typelib
