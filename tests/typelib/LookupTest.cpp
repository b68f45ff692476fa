// Finding classes, interfaces and members of ZeltaPj by name, ProgID, kind and dispatch id.
#include "typelib/ZeltaPjLibrary.h"

#include <gtest/gtest.h>

namespace zeltapj::typelib {
namespace {

// Looks up entries of the real ZeltaPj table and checks both what is found and what must stay
// unfound. A lookup starts at the library, goes from a class to its default interface and from
// there to a member, by name or dispatch id together with a kind. Results are pointers into the
// table, with nullptr for a miss, so each is asserted before it is followed.
TEST(TypelibLookup, ClassesByNameAndProgIdIgnoreCase) {
  const TypeLibrary& lib = zeltaPj();
  const CoClass* bridge = lib.findClass(u"CLSINCOMMUNICATE");
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->name, u"clsInCommunicate");
  // Comparing pointers shows that both ways lead to the same table entry, not merely to one with
  // equal contents.
  EXPECT_EQ(lib.findClassByProgId(u"zeltapj.clsincommunicate"), bridge);
  EXPECT_EQ(lib.findClassByProgId(u"ZELTAPJ.APPLICATION"), lib.findClass(u"Application"));
  // A name must match in full: the beginning of one, a ProgID short of its last letter and a
  // ProgID without the library's prefix all find nothing.
  EXPECT_EQ(lib.findClass(u"Zelta"), nullptr);
  EXPECT_EQ(lib.findClassByProgId(u"ZeltaPj.Applicatio"), nullptr);
  EXPECT_EQ(lib.findClassByProgId(u"Application"), nullptr);
}

TEST(TypelibLookup, NonCreatableClassesHaveNoProgIdToFind) {
  const TypeLibrary& lib = zeltaPj();
  // Makes sure the class exists, so the miss on the next line can only come from its having no
  // ProgID.
  ASSERT_NE(lib.findClass(u"clsLXRCommunicate"), nullptr);
  EXPECT_EQ(lib.findClassByProgId(u"ZeltaPj.clsLXRCommunicate"), nullptr);
  EXPECT_EQ(lib.findClassByProgId(u"ZeltaPj.clsPPTCommunicate"), nullptr);
  // The empty text marks "no ProgID"; it must not find those classes.
  EXPECT_EQ(lib.findClassByProgId(u""), nullptr);
}

TEST(TypelibLookup, InterfacesAndEnumerationsByName) {
  const TypeLibrary& lib = zeltaPj();
  const CoClass* tmLink = lib.findClass(u"clsLXRCommunicate");
  ASSERT_NE(tmLink, nullptr);
  EXPECT_EQ(lib.findInterface(u"_CLSLXRCOMMUNICATE"), tmLink->defaultInterface);
  // An interface is found under its own name with the leading underscore, not under the name of
  // the class that implements it.
  EXPECT_EQ(lib.findInterface(u"clsLXRCommunicate"), nullptr);
  const Enumeration* langs = lib.findEnumeration(u"langids");
  ASSERT_NE(langs, nullptr);
  EXPECT_EQ(langs->name, u"LangIDs");
  EXPECT_EQ(lib.findEnumeration(u"ZLTErrors"), nullptr);
}

TEST(TypelibLookup, MemberByNameTellsAccessorsApart) {
  const Interface& bridge = *zeltaPj().findClass(u"clsInCommunicate")->defaultInterface;
  const Member* read = bridge.findMember(u"sourcertf", MemberKind::PropertyGet);
  const Member* write = bridge.findMember(u"SOURCERTF", MemberKind::PropertyPut);
  ASSERT_NE(read, nullptr);
  ASSERT_NE(write, nullptr);
  // A readable and writable property has two entries under one name, so a lookup by name alone
  // would be ambiguous.
  EXPECT_NE(read, write);
  EXPECT_EQ(read->result, AutomationType::String);
  // The one parameter of the writing accessor is the value being assigned.
  EXPECT_EQ(write->params.size(), 1u);
  // Read-only, write-only and methods have no accessor of the other kinds.
  EXPECT_EQ(bridge.findMember(u"SourceText", MemberKind::PropertyPut), nullptr);
  EXPECT_EQ(bridge.findMember(u"LockFormatting", MemberKind::PropertyGet), nullptr);
  EXPECT_EQ(bridge.findMember(u"ShowForm", MemberKind::PropertyGet), nullptr);
  EXPECT_EQ(bridge.findMember(u"SourceRTF", MemberKind::Method), nullptr);
  // Assigning by reference is a kind of its own and does not fall back to the plain put accessor.
  EXPECT_EQ(bridge.findMember(u"SourceRTF", MemberKind::PropertyPutRef), nullptr);
  EXPECT_EQ(bridge.findMember(u"NoSuchMember", MemberKind::Method), nullptr);
}

TEST(TypelibLookup, MemberByDispIdAndDispIdByName) {
  const Interface& bridge = *zeltaPj().findClass(u"clsInCommunicate")->defaultInterface;
  const auto id = bridge.findDispId(u"targetwatext");
  ASSERT_TRUE(id.has_value());
  // Both accessors share one dispatch id, just as they share a name, so the kind is what selects
  // between them.
  const Member* write = bridge.findMember(*id, MemberKind::PropertyPut);
  const Member* read = bridge.findMember(*id, MemberKind::PropertyGet);
  ASSERT_NE(write, nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(write->name, u"TargetWAText");
  EXPECT_EQ(read->name, u"TargetWAText");
  // A known id with a kind the member lacks is a miss, the same as an unknown id.
  EXPECT_EQ(bridge.findMember(*id, MemberKind::Method), nullptr);
  EXPECT_FALSE(bridge.findDispId(u"NoSuchMember").has_value());
  EXPECT_EQ(bridge.findMember(0x7FFFFFFF, MemberKind::Method), nullptr);
}

TEST(TypelibLookup, SameNameInTwoInterfacesIsResolvedPerInterface) {
  // The bridge's GetTranslation returns nothing; the TM link's returns whether it ran.
  const TypeLibrary& lib = zeltaPj();
  const Interface& bridge = *lib.findClass(u"clsInCommunicate")->defaultInterface;
  const Interface& link = *lib.findClass(u"clsLXRCommunicate")->defaultInterface;
  const Member* bridgeFetch = bridge.findMember(u"GetTranslation", MemberKind::Method);
  const Member* linkFetch = link.findMember(u"GetTranslation", MemberKind::Method);
  ASSERT_NE(bridgeFetch, nullptr);
  ASSERT_NE(linkFetch, nullptr);
  // A search across the whole library would return one of the two for both callers and give one of
  // them the wrong result type.
  EXPECT_EQ(bridgeFetch->result, AutomationType::Void);
  EXPECT_EQ(linkFetch->result, AutomationType::Boolean);
}

// Checks the count of parameters a caller must pass against the full count. InsertSourceRTF gives
// 1 of 2 because its second parameter is optional, and PresentationStatistics gives 0 of 4 because
// all of its parameters are. The members without optional parameters give the same number twice.
TEST(TypelibLookup, RequiredParameterCount) {
  const TypeLibrary& lib = zeltaPj();
  const Interface& app = *lib.findClass(u"Application")->defaultInterface;
  const Interface& bridge = *lib.findClass(u"clsInCommunicate")->defaultInterface;
  struct Case {
    const Interface* in;
    const char16_t* name;
    std::size_t required;
    std::size_t total;
  };
  const Case cases[] = {
      {&bridge, u"InsertSourceRTF", 1, 2}, {&bridge, u"FindSegment", 4, 4},
      {&bridge, u"ShowForm", 0, 0},        {&app, u"PresentationStatistics", 0, 4},
      {&app, u"TranslationSequence", 7, 7},
  };
  for (const Case& c : cases) {
    const Member* m = c.in->findMember(c.name, MemberKind::Method);
    // Stops at a missing member, since the checks below go through the pointer.
    ASSERT_NE(m, nullptr) << automation::toUtf8(c.name);
    EXPECT_EQ(m->requiredParamCount(), c.required) << automation::toUtf8(c.name);
    EXPECT_EQ(m->params.size(), c.total) << automation::toUtf8(c.name);
  }
}

}  // namespace
}  // namespace zeltapj::typelib
