// Tests of how setting names compare: the case folding, and both stores finding a value under
// any letter case of its names while keeping the spelling it was first written with.
#include <gtest/gtest.h>

#include "platform/SettingNames.h"
#include "platform/fakes/FakeSettingsStore.h"
#include "platform/posix/PosixSettingsStore.h"
#include "TempFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zeltapj::platform {
namespace {

using automation::BStr;

TEST(SettingNames, FoldLettersOfEachAlphabetAndNothingElse) {
  // Accented, Greek, Cyrillic and full-width letters fold too. The final sigma has no capital of
  // its own, so it must equal the capital sigma just as the ordinary small one does.
  const std::pair<BStr, BStr> same[] = {
      {u"Options", u"OPTIONS"}, {u"ts itemcount", u"TS ItemCount"}, {u"àéîõüýþ", u"ÀÉÎÕÜÝÞ"},
      {u"ÿ", u"Ÿ"},             {u"āčęğįķłńőšűž", u"ĀČĘĞĮĶŁŃŐŠŰŽ"},    {u"σίσυφος άόώ", u"ΣΊΣΥΦΟΣ ΆΌΏ"},
      {u"ς", u"Σ"},             {u"окно ёж", u"ОКНО ЁЖ"},           {u"ｚｅｌｔａ", u"ＺＥＬＴＡ"},
  };
  for (const auto& [a, b] : same) EXPECT_TRUE(sameSettingName(a, b)) << automation::toUtf8(a);
  // Near misses. "@" and "`", "[" and "{", and "×" and "÷" lie 0x20 apart just like a capital and
  // its small letter, so a fold that shifted whole ranges would join them. "ß" is not expanded to
  // two letters, the dotless "ı" is not "I", and a trailing blank counts.
  const std::pair<BStr, BStr> distinct[] = {
      {u"Lang", u"Lang "}, {u"a", u"á"},  {u"×", u"÷"},  {u"ß", u"SS"}, {u"@", u"`"},
      {u"[", u"{"},        {u"ı", u"I"},  {u"日本", u"日本語"},
  };
  for (const auto& [a, b] : distinct) EXPECT_FALSE(sameSettingName(a, b)) << automation::toUtf8(a);
  // The order agrees with the equality, so that a map keyed by names finds them.
  const SettingNameLess less;
  // Names that are equal must have neither before the other, since a map takes exactly that as the
  // same key.
  for (const auto& [a, b] : same) EXPECT_TRUE(!less(a, b) && !less(b, a)) << automation::toUtf8(a);
  // For different names exactly one direction must hold. Both true would break the map's ordering,
  // and both false would merge two settings into one.
  for (const auto& [a, b] : distinct) EXPECT_TRUE(less(a, b) != less(b, a)) << automation::toUtf8(a);
}

// One kind of store to run the shared tests on: name becomes the suffix of the test's name, and
// make builds a new store for each test.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const std::string& folder)> make;
};

// The members depend on their order: temp is made first, folder is derived from it and store is
// created from folder. Destruction runs the other way, so the store goes before the folder it
// uses.
class BothStores : public ::testing::TestWithParam<StoreKind> {
 protected:
  testing::TempFolder temp;
  std::string folder = temp.str("zeltapj");
  std::unique_ptr<SettingsStore> store = GetParam().make(folder);
};

TEST_P(BothStores, AnySpellingOfTheNamesAddressesOneValue) {
  store->write(u"PPWindow", u"Options", u"Lang", u"3");
  // Replaces the "3" of the line above through another spelling of all three names. If spellings
  // were kept apart, the first read below would still find "3".
  store->write(u"ppwindow", u"OPTIONS", u"lang", u"0");
  store->write(u"PPWINDOW", u"Окно", u"Ширина", u"7500");
  for (const auto& [app, section, key, expected] :
       {std::tuple<BStr, BStr, BStr, BStr>{u"PPWindow", u"Options", u"Lang", u"0"},
        {u"Ppwindow", u"options", u"LANG", u"0"},
        {u"pPwInDoW", u"ОКНО", u"ширина", u"7500"},
        {u"PPWindow", u"Options", u"Lang ", u"absent"},
        {u"PPWindow2", u"Options", u"Lang", u"absent"}}) {
    EXPECT_EQ(store->read(app, section, key, u"absent"), expected)
        << automation::toUtf8(app + u"/" + section + u"/" + key);
  }
}

// Runs each BothStores test once per store. The fake ignores the folder because it keeps its
// values in memory. The last argument supplies readable names, and GoogleTest accepts letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Settings, BothStores,
    ::testing::Values(StoreKind{"Fake", [](const std::string&) { return std::make_unique<fakes::FakeSettingsStore>(); }},
                      StoreKind{"Xdg",
                                [](const std::string& folder) {
                                  return std::make_unique<posix::PosixSettingsStore>(folder);
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& param) { return std::string(param.param.name); });

// Later writes must find the file, section and key whatever their spelling, but leave that
// spelling alone. LANG replaces the value behind "Lang", and the new key Log joins the existing
// "[Options]" instead of opening an "[options]" of its own.
TEST(SettingNames, XdgFileKeepsTheSpellingFirstWritten) {
  testing::TempFolder temp;
  posix::PosixSettingsStore store(temp.str("zeltapj"));
  store.write(u"PPWindow", u"Options", u"Lang", u"3");
  store.write(u"PPWINDOW", u"OPTIONS", u"LANG", u"0");
  store.write(u"ppwindow", u"options", u"Log", u"True");
  std::vector<std::string> files;
  // Looks at .ini files alone because the folder also holds the lock file. A second file such as
  // PPWINDOW.ini would show that the application name was matched by exact case.
  for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "zeltapj"))
    if (entry.path().extension() == ".ini") files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"PPWindow.ini"});
  const std::string text = testing::readAll(store.filePath(u"PPWindow"));
  EXPECT_EQ(text.substr(text.find("\n[") + 1), "[Options]\nLang=0\nLog=True\n");
}

TEST(SettingNames, FakeKeepsTheSpellingFirstWritten) {
  fakes::FakeSettingsStore store;
  store.preset(u"PPWindow", u"Options", u"Lang", u"3");
  store.write(u"ppwindow", u"OPTIONS", u"LANG", u"0");
  EXPECT_EQ(store.value(u"PPWindow", u"Options", u"Lang"), BStr(u"0"));
  // The value is stored under the first spelling, but the record of writes keeps the names just as
  // the caller passed them, so tests can check what was really asked for.
  EXPECT_EQ(store.writes().back(), (fakes::FakeSettingsStore::Write{u"ppwindow", u"OPTIONS", u"LANG", u"0"}));
}

}  // namespace
}  // namespace zeltapj::platform
