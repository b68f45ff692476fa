// The ZeltaPj table against the identities, ids, signatures and values the component
// publishes, and the structural rules a slip in the table would break.
#include "typelib/ZeltaPjLibrary.h"

#include "typelib/LangIDs.h"
#include "typelib/ZLTError.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zeltapj::typelib {
namespace {

using automation::toUtf8;

// Checks the table returned by zeltaPj() from two sides: against literal expected values, and
// against rules that hold whatever the values are. For the member lists, interfaceOf finds a
// class's default interface, renderAll turns its members into declaration-like lines through
// render, and the whole list is compared at once. The id tests and structural tests walk the
// members and parameters directly, collecting names, ids or pointers in local maps and sets to
// find duplicates. The tests only read the table and share no changing state, so they can run in
// any order.
const Interface& interfaceOf(const char16_t* className) {
  const CoClass* cls = zeltaPj().findClass(className);
  // A reference cannot stand for "not found", and a fatal gtest assertion cannot be used in a
  // function that returns a value, so a missing class or interface is reported by throwing, which
  // ends the calling test.
  if (cls == nullptr || cls->defaultInterface == nullptr) {
    throw std::runtime_error("no class " + toUtf8(className));
  }
  // The reference leads to the interface the class points at, not to a copy, so callers may keep
  // pointers to its members.
  return *cls->defaultInterface;
}

// One accessor as a VB declaration would read, e.g.
// "method InsertSourceRTF(ByRef RTF As String, Optional ByRef AtEnd As Boolean = False)".
std::string render(const Member& m) {
  // Built once, on the first call. A new member kind needs an entry here before a member of that
  // kind can be rendered.
  static const std::map<MemberKind, std::string> kKinds = {{MemberKind::Method, "method"},
                                                           {MemberKind::PropertyGet, "get"},
                                                           {MemberKind::PropertyPut, "let"},
                                                           {MemberKind::PropertyPutRef, "set"}};
  // at() throws for a kind missing from the map, so an unmapped kind fails the test instead of
  // giving a line with an empty keyword.
  std::string out = kKinds.at(m.kind) + " " + toUtf8(m.name) + "(";
  for (std::size_t i = 0; i < m.params.size(); ++i) {
    const Parameter& p = m.params[i];
    if (i > 0) out += ", ";
    if (p.optional) out += "Optional ";
    out += p.byRef ? "ByRef " : "ByVal ";
    // The value of a property write has no name, so nothing stands between the passing mode and
    // the type: the write of ErrorValue reads "let ErrorValue(ByRef As ZLTError)".
    if (!p.name.empty()) out += toUtf8(p.name) + " ";
    out += "As " + std::string(typeName(p.type));
    // get_if gives null unless the variant holds a bool, so the pointer test asks whether there is
    // such a default and *b asks which one it is. A default of False is therefore still printed.
    if (const bool* b = std::get_if<bool>(&p.defaultValue)) out += *b ? " = True" : " = False";
    // The quotes mark the default as text and keep it apart from a Boolean one. A parameter that
    // holds neither kind gets no "=" part.
    if (const auto* s = std::get_if<automation::BStrView>(&p.defaultValue)) {
      out += " = \"" + toUtf8(*s) + "\"";
    }
  }
  out += ")";
  // A member without a result ends at the closing bracket; one that returns a value continues as
  // in "method UILanguage(ByVal strLanguage As String) As Boolean".
  if (m.result != AutomationType::Void) out += " As " + std::string(typeName(m.result));
  return out;
}

// Keeps the order of the table, so comparing two lists also catches a moved, missing or extra
// member, not just a changed one.
std::vector<std::string> renderAll(const Interface& in) {
  std::vector<std::string> out;
  for (const Member& m : in.members) out.push_back(render(m));
  return out;
}

// ---- identities ----------------------------------------------------------------------

TEST(TypelibZeltaPj, LibraryIdentity) {
  EXPECT_EQ(zeltaPj().name, u"ZeltaPj");
  // The comparison is on text, so it also fixes the form toString gives: braces, hyphens and
  // upper-case hex digits.
  EXPECT_EQ(toString(zeltaPj().libid), u"{B6A7921C-7661-11D3-9590-000000000000}");
}

TEST(TypelibZeltaPj, ClassIdentities) {
  struct Expected {
    const char16_t* name;
    const char16_t* clsid;
    const char16_t* interfaceName;
    const char16_t* iid;
    const char16_t* progId;
    bool creatable;
  };
  const Expected expected[] = {
      {u"Application", u"{B6A7922A-7661-11D3-9590-000000000000}", u"_Application",
       u"{A8452617-7CF2-11D4-B133-00B0D02F72C6}", u"ZeltaPj.Application", true},
      {u"OtherUtils", u"{B6A7922F-7661-11D3-9590-000000000000}", u"_OtherUtils",
       u"{A845261B-7CF2-11D4-B133-00B0D02F72C6}", u"ZeltaPj.OtherUtils", true},
      {u"clsInCommunicate", u"{B6A7921E-7661-11D3-9590-000000000000}", u"_clsInCommunicate",
       u"{A845260E-7CF2-11D4-B133-00B0D02F72C6}", u"ZeltaPj.clsInCommunicate", true},
      {u"clsLXRCommunicate", u"{B6A79225-7661-11D3-9590-000000000000}", u"_clsLXRCommunicate",
       u"{A8452614-7CF2-11D4-B133-00B0D02F72C6}", u"", false},
      {u"clsPPTCommunicate", u"{B6A79227-7661-11D3-9590-000000000000}", u"_clsPPTCommunicate",
       u"{A8452615-7CF2-11D4-B133-00B0D02F72C6}", u"", false},
  };
  // The loop below visits only the expected names, so the count is what catches an additional
  // class in the table. It is fatal because the rest means little if the counts differ.
  ASSERT_EQ(zeltaPj().classes.size(), std::size(expected));
  for (const Expected& e : expected) {
    SCOPED_TRACE(toUtf8(e.name));
    const CoClass* cls = zeltaPj().findClass(e.name);
    // Fatal, since the following lines dereference cls; the same holds for defaultInterface
    // further down.
    ASSERT_NE(cls, nullptr);
    // Comparing the stored name as well pins its exact spelling, whatever matching findClass
    // applies.
    EXPECT_EQ(cls->name, e.name);
    EXPECT_EQ(toString(cls->clsid), e.clsid);
    ASSERT_NE(cls->defaultInterface, nullptr);
    EXPECT_EQ(cls->defaultInterface->name, e.interfaceName);
    EXPECT_EQ(toString(cls->defaultInterface->iid), e.iid);
    EXPECT_EQ(cls->progId, e.progId);
    EXPECT_EQ(cls->creatable, e.creatable);
  }
}

// ---- members in interface order --------------------------------------------------------

TEST(TypelibZeltaPj, ApplicationMembers) {
  // Parameter names, passing modes and defaults are part of the rendered text, so a change to any
  // of them in the table must be made here too.
  EXPECT_EQ(renderAll(interfaceOf(u"Application")),
            (std::vector<std::string>{
                "method BatchExtractText(ByVal strJobFileName As String)",
                "method BatchRemoveSourceSegments(ByVal strJobFileName As String)",
                "method BatchPresentationStatistics(ByVal strJobFileName As String)",
                "method RemoveSourceSegments(Optional ByVal strFileName As String = \"\", "
                "Optional ByVal bSupressMessages As Boolean = False)",
                "method ExtractText(Optional ByVal strFileName As String = \"\", "
                "Optional ByVal bSupressMessages As Boolean = False)",
                "method PresentationStatistics(Optional ByVal strFileName As String = \"\", "
                "Optional ByVal strReportFile As String = \"\", "
                "Optional ByVal bClearReportFile As Boolean = False, "
                "Optional ByVal bSupressMessages As Boolean = False) As Variant",
                "method UILanguage(ByVal strLanguage As String) As Boolean",
                "method OpenPresentation()",
                "method OpenGetPresentation()",
                "method TranslationSequence(ByVal intSlides As Integer, ByVal intNotes As Integer, "
                "ByVal intSlideMaster As Integer, ByVal intTitleMaster As Integer, "
                "ByVal intNotesMaster As Integer, ByVal intHandOutMaster As Integer, "
                "ByVal intSlidesNotes As Integer)",
                "method Quit()",
            }));
}

TEST(TypelibZeltaPj, OtherUtilsAndMacroBridgeMembers) {
  EXPECT_EQ(renderAll(interfaceOf(u"OtherUtils")),
            (std::vector<std::string>{"method ShowTSForm()", "method UpdateToolbar()"}));
  // These members have no parameters, so a line holds just the kind, the name and the result.
  EXPECT_EQ(renderAll(interfaceOf(u"clsPPTCommunicate")),
            (std::vector<std::string>{
                "method NextSegment() As Boolean",
                "method SaveSegment() As Boolean",
                "method ExpandSegment() As Boolean",
                "method SavePresentation()",
            }));
}

TEST(TypelibZeltaPj, BridgeMembers) {
  // Accessors of one property are separate entries, and their order matters: SourceRTF lists its
  // read first, SourceWAText its write. The ids of this interface are checked against the same
  // order further down, so inserting a name moves the ids expected for the new names after it.
  EXPECT_EQ(renderAll(interfaceOf(u"clsInCommunicate")),
            (std::vector<std::string>{
                "method ShowForm() As ZLTError",
                "get SourceRTF() As String",
                "let SourceRTF(ByRef As String)",
                "method InsertSourceRTF(ByRef RTF As String, "
                "Optional ByRef AtEnd As Boolean = False)",
                "get TargetRTF() As String",
                "let TargetRTF(ByRef As String)",
                "get SourceText() As String",
                "get TargetText() As String",
                "method FindSegment(ByRef Text As String, ByRef NC As Long, ByRef NF As Long, "
                "ByRef NT As Long) As Boolean",
                "get ErrorValue() As ZLTError",
                "let ErrorValue(ByRef As ZLTError)",
                "let AutoColour(ByRef As Long)",
                "method SetColour(ByRef ColourID As Byte, ByRef NewColour As Long)",
                "method GetTranslation()",
                "let LockFormatting(ByRef As Boolean)",
                "let SourceWAText(ByRef As String)",
                "get SourceWAText() As String",
                "let TargetWAText(ByRef As String)",
                "get TargetWAText() As String",
                "method IsFontAvailable(ByRef FontName As String) As Boolean",
                "let SlideInfoText(ByRef As String)",
                "method PutOnClipboard(ByRef sRTF As String)",
            }));
}

TEST(TypelibZeltaPj, TranslationMemoryLinkMembers) {
  // Members here share names with those of other classes, such as GetTranslation, but differ in
  // signature: this one returns a Boolean, the one in clsInCommunicate returns nothing.
  EXPECT_EQ(renderAll(interfaceOf(u"clsLXRCommunicate")),
            (std::vector<std::string>{
                "method SetTranslation() As Boolean",
                "method GetTranslation() As Boolean",
                "get CurrentScore() As Integer",
                "method Search() As Long",
                "method NavigateLeft()",
                "method NavigateRight()",
                "method UpdateLXRButtons()",
                "method UpdateLXRPlaceButtons()",
                "method AssignLXRObjects()",
                "method GetTerm()",
                "method GetNextTerm()",
                "method GetPreviousTerm()",
                "method GetPlaceable()",
                "method GetNextPlaceable()",
                "method GetPrevPlaceable()",
                "method IsLXROpen() As Boolean",
                "method IsMemoryOpen() As Boolean",
                "method GetLexaro() As Object",
                "get LXApp() As Object",
                "get TranslationMemory() As Object",
                "method Concordance()",
                "get CanAddAsNewTranslation() As Boolean",
                "method AddAsNewTranslation() As Boolean",
            }));
}

// ---- dispatch ids ----------------------------------------------------------------------

TEST(TypelibZeltaPj, PublishedDispIds) {
  struct Expected {
    const char16_t* className;
    const char16_t* member;
    DispId id;
  };
  // Within each class the ids rise by one in interface order, but the first id differs:
  // Application runs from 0x60030004 to 0x6003000e for its eleven methods, OtherUtils starts at
  // 0x60030000 and clsPPTCommunicate at 0x60030002. The start cannot be derived from the member's
  // position, so the ids are written out.
  const Expected expected[] = {
      {u"Application", u"BatchExtractText", 0x60030004},
      {u"Application", u"BatchRemoveSourceSegments", 0x60030005},
      {u"Application", u"BatchPresentationStatistics", 0x60030006},
      {u"Application", u"RemoveSourceSegments", 0x60030007},
      {u"Application", u"ExtractText", 0x60030008},
      {u"Application", u"PresentationStatistics", 0x60030009},
      {u"Application", u"UILanguage", 0x6003000a},
      {u"Application", u"OpenPresentation", 0x6003000b},
      {u"Application", u"OpenGetPresentation", 0x6003000c},
      {u"Application", u"TranslationSequence", 0x6003000d},
      {u"Application", u"Quit", 0x6003000e},
      {u"OtherUtils", u"ShowTSForm", 0x60030000},
      {u"OtherUtils", u"UpdateToolbar", 0x60030001},
      {u"clsPPTCommunicate", u"NextSegment", 0x60030002},
      {u"clsPPTCommunicate", u"SaveSegment", 0x60030003},
      {u"clsPPTCommunicate", u"ExpandSegment", 0x60030004},
      {u"clsPPTCommunicate", u"SavePresentation", 0x60030005},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(toUtf8(e.className) + "." + toUtf8(e.member));
    // The lookup takes name and kind together. The members listed above are all methods, so the
    // kind is fixed; adding a property to the list would need a kind column.
    const Member* m = interfaceOf(e.className).findMember(e.member, MemberKind::Method);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->dispId, e.id);
  }
}

// The expected id is 0x60030000 plus the number of different names seen earlier, and a second
// accessor reuses the id of the first. In clsInCommunicate, ShowForm gets 0x60030000, both
// SourceRTF accessors 0x60030001 and InsertSourceRTF 0x60030002.
TEST(TypelibZeltaPj, UnpublishedDispIdsCountUpByPropertyInInterfaceOrder) {
  for (const char16_t* className : {u"clsInCommunicate", u"clsLXRCommunicate"}) {
    SCOPED_TRACE(toUtf8(className));
    std::map<std::u16string, DispId> idOfName;
    for (const Member& m : interfaceOf(className).members) {
      // The size is read before the insertion, so it counts the names already known and the first
      // name gets offset 0. If the name is present, try_emplace leaves its entry alone and the new
      // candidate is dropped, so the iterator leads to the id given to the first accessor.
      const auto [it, first] = idOfName.try_emplace(
          std::u16string(m.name), 0x60030000 + static_cast<DispId>(idOfName.size()));
      EXPECT_EQ(m.dispId, it->second) << toUtf8(m.name) << (first ? "" : " (second accessor)");
    }
  }
}

// ---- structure -------------------------------------------------------------------------

TEST(TypelibZeltaPj, DispIdsAreSharedOnlyByAccessorsOfOneProperty) {
  for (const Interface& in : zeltaPj().interfaces) {
    SCOPED_TRACE(toUtf8(in.name));
    // Groups the members by id, keeping pointers into the table, which stay valid because the loop
    // variable is a reference to the table's own element.
    std::map<DispId, std::vector<const Member*>> byId;
    std::set<std::pair<std::u16string, MemberKind>> seen;
    for (const Member& m : in.members) {
      byId[m.dispId].push_back(&m);
      // A name may come back with another kind, as a read and a write do, but the same name and
      // kind twice would make a lookup by both ambiguous.
      EXPECT_TRUE(seen.emplace(std::u16string(m.name), m.kind).second)
          << "accessor declared twice: " << toUtf8(m.name);
    }
    for (const auto& [id, members] : byId) {
      // An id used once has nothing to conflict with; this also lets write-only properties such as
      // AutoColour through.
      if (members.size() == 1) continue;
      bool hasGet = false;
      for (const Member* m : members) {
        // Comparing with the first of the group is enough: if all equal the first, they equal one
        // another.
        EXPECT_EQ(m->name, members.front()->name) << "id " << id << " shared by two names";
        EXPECT_NE(m->kind, MemberKind::Method) << toUtf8(m->name) << " shares its id";
        hasGet = hasGet || m->kind == MemberKind::PropertyGet;
      }
      // Two writes, a let and a set, may share an id only if a read shares it as well.
      EXPECT_TRUE(hasGet) << "id " << id << " is shared by writes only";
    }
  }
}

TEST(TypelibZeltaPj, PropertyWritesTakeOneUnnamedValueOfTheReadType) {
  for (const Interface& in : zeltaPj().interfaces) {
    for (const Member& m : in.members) {
      SCOPED_TRACE(toUtf8(in.name) + "." + toUtf8(m.name));
      if (m.kind == MemberKind::PropertyGet) {
        EXPECT_NE(m.result, AutomationType::Void);
      }
      // From here on only the two write kinds are examined; methods and reads leave the loop body.
      if (m.kind != MemberKind::PropertyPut && m.kind != MemberKind::PropertyPutRef) continue;
      EXPECT_EQ(m.result, AutomationType::Void);
      // Fatal, because the lines below index the first parameter.
      ASSERT_EQ(m.params.size(), 1u);
      EXPECT_TRUE(m.params[0].name.empty());
      EXPECT_FALSE(m.params[0].optional);
      // A write-only property has no read, findMember gives null and there is no type to compare.
      // LockFormatting and SlideInfoText are such cases.
      if (const Member* read = in.findMember(m.name, MemberKind::PropertyGet)) {
        EXPECT_EQ(m.params[0].type, read->result);
      }
    }
  }
}

TEST(TypelibZeltaPj, ParametersAreWellFormed) {
  for (const Interface& in : zeltaPj().interfaces) {
    for (const Member& m : in.members) {
      SCOPED_TRACE(toUtf8(in.name) + "." + toUtf8(m.name));
      bool optionalSeen = false;
      std::set<std::u16string> names;
      for (const Parameter& p : m.params) {
        EXPECT_NE(p.type, AutomationType::Void);
        // Once an optional parameter has been seen, the ones after it must be optional too.
        // InsertSourceRTF passes: RTF is required, then AtEnd is optional.
        EXPECT_FALSE(optionalSeen && !p.optional) << "required parameter after an optional one";
        optionalSeen = optionalSeen || p.optional;
        // Unnamed parameters stay out of the set, since the empty name is not an identifier that
        // has to be unique.
        if (!p.name.empty()) {
          EXPECT_TRUE(names.insert(std::u16string(p.name)).second);
        }
        // A required parameter may not carry a default. For an optional one, a bool default needs
        // type Boolean and a text default needs type String; an optional parameter that holds
        // neither is accepted.
        if (!p.optional) {
          EXPECT_TRUE(std::holds_alternative<std::monostate>(p.defaultValue));
        } else if (std::holds_alternative<bool>(p.defaultValue)) {
          EXPECT_EQ(p.type, AutomationType::Boolean);
        } else if (std::holds_alternative<automation::BStrView>(p.defaultValue)) {
          EXPECT_EQ(p.type, AutomationType::String);
        }
      }
    }
  }
}

TEST(TypelibZeltaPj, ArgumentPassingFollowsEachClass) {
  // The application object takes its arguments by value; the bridge takes everything,
  // property values included, by reference.
  const std::pair<const char16_t*, bool> expected[] = {{u"Application", false},
                                                       {u"clsInCommunicate", true}};
  // The remaining three classes are left out because their members, as listed above, take no
  // parameters.
  for (const auto& [className, byRef] : expected) {
    for (const Member& m : interfaceOf(className).members) {
      for (const Parameter& p : m.params) {
        EXPECT_EQ(p.byRef, byRef) << toUtf8(className) << "." << toUtf8(m.name);
      }
    }
  }
}

TEST(TypelibZeltaPj, IdentitiesAreDistinctAndClassesPointIntoTheLibrary) {
  const TypeLibrary& lib = zeltaPj();
  // One set serves the library, class and interface ids together, so a clash between different
  // sorts of id is found too. It starts with the library's own id.
  std::set<std::u16string> guids = {toString(lib.libid)};
  std::set<const Interface*> used;
  for (const CoClass& cls : lib.classes) {
    EXPECT_TRUE(guids.insert(toString(cls.clsid)).second) << toUtf8(cls.name);
    ASSERT_NE(cls.defaultInterface, nullptr);
    // Compares addresses: the class must point at the very object the library holds under that
    // name, not at an equal interface elsewhere.
    EXPECT_EQ(lib.findInterface(cls.defaultInterface->name), cls.defaultInterface);
    // Insertion fails if an earlier class already has this interface, so no two classes may share
    // one.
    EXPECT_TRUE(used.insert(cls.defaultInterface).second) << toUtf8(cls.name);
  }
  for (const Interface& in : lib.interfaces) {
    EXPECT_TRUE(guids.insert(toString(in.iid)).second) << toUtf8(in.name);
  }
  // The pointers collected are distinct and lead into the library, so equal counts mean that no
  // interface is left without a class.
  EXPECT_EQ(used.size(), lib.interfaces.size());
}

// ---- enumerations ----------------------------------------------------------------------

TEST(TypelibZeltaPj, Enumerations) {
  using Constants = std::vector<std::pair<std::string, std::int32_t>>;
  const std::pair<const char16_t*, Constants> expected[] = {
      {u"ZLTError",
       {{"ZLT_Err_OK", 0},
        {"ZLT_Err_NoLexaro", 1},
        {"ZLT_Err_NoMemoryOpen", 2},
        {"ZLT_Err_NoWritePermission", 3},
        {"ZLT_Err_NoPowerPoint", 4},
        {"ZLT_Err_NoPresentation", 5},
        {"ZLT_Err_NoSlides", 6},
        {"ZLT_Err_NoText", 7},
        {"ZLT_Err_InternalError", 8},
        {"ZLT_EndOfSequence", 9}}},
      {u"LangIDs",
       {{"LANG_ENGLISH", 0}, {"LANG_FRENCH", 1}, {"LANG_GERMAN", 2}, {"LANG_JAPANESE", 3}}},
  };
  // The lookup by name below would not notice an additional enumeration; the count does.
  ASSERT_EQ(zeltaPj().enumerations.size(), std::size(expected));
  for (const auto& [name, constants] : expected) {
    const Enumeration* e = zeltaPj().findEnumeration(name);
    ASSERT_NE(e, nullptr) << toUtf8(name);
    Constants actual;
    // Copies the constants in table order into the type of the expected list, so one comparison
    // covers names, values, order and number.
    for (const EnumConstant& c : e->constants) actual.emplace_back(toUtf8(c.name), c.value);
    EXPECT_EQ(actual, constants) << toUtf8(name);
  }
  // The C++ enumerations are the ones the table reads; the error value is a 32-bit Long.
  static_assert(sizeof(ZLTError) == 4 && sizeof(LangIDs) == 4);
}

}  // namespace
}  // namespace zeltapj::typelib
