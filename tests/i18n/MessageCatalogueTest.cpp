// Tests of the message catalogue against an independent transcription of its table.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "i18n/MessageCatalogue.h"
#include "platform/fakes/FakeFileSystem.h"

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace zeltapj::i18n {
namespace {

using automation::BStr;

// Checks the message catalogue against rows parsed from a data file and against literal texts.
// Each line goes through its own TableReader into a map keyed by index, and the tests load a
// language and compare entries by that index. LoadMessages must come before reading, since it
// fills the texts and the help file path and replaces those of the language loaded before. The
// path is built from the folder and separator that the fake file system reports.
struct Row {
  BStr english;
  BStr japanese;
};

// data/messages.md holds the catalogue's table rows as written down for translators:
// | index | "English" | "Japanese" | used by |, where a two-line text reads
// "first", carriage return, "second" and an unassigned entry reads "not assigned ...".
class TableReader {
 public:
  explicit TableReader(std::string line) : line_(std::move(line)) {}

  // Works from left to right and returns false at the first part that does not fit. For | 12 | "A"
  // | "B" | x | the number is read at position 2, the separator is found at 4 and the first cell
  // starts at 7. The last column is not read. Text in place of the number makes stoi throw instead
  // of returning false.
  bool readRow(int& index, Row& row) {
    if (!skip("| ")) return false;
    index = std::stoi(line_.substr(pos_));
    pos_ = line_.find(" | ", pos_);
    if (pos_ == std::string::npos) return false;
    pos_ += 3;
    return readCell(row.english) && skip(" | ") && readCell(row.japanese) && skip(" | ");
  }

 private:
  // Moves on only when the text matches, so a caller can try one form and then another at the same
  // position.
  bool skip(std::string_view text) {
    if (line_.compare(pos_, text.size(), text) != 0) return false;
    pos_ += text.size();
    return true;
  }
  // Appends to the output instead of replacing it, which lets readCell join several quoted parts.
  // A quoted part ends at the next quotation mark; there is no escape for one inside the text.
  bool readQuoted(std::string& out) {
    if (!skip("\"")) return false;
    const std::size_t end = line_.find('"', pos_);
    if (end == std::string::npos) return false;
    out += line_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }
  bool readCell(BStr& text) {
    if (skip("not assigned (stays empty)")) {
      text.clear();
      return true;
    }
    std::string utf8;
    if (!readQuoted(utf8)) return false;
    // Turns "A", carriage return, "B" into A, one carriage return and B. The loop also accepts
    // more than two parts.
    while (skip(", carriage return, ")) {
      utf8 += '\r';
      if (!readQuoted(utf8)) return false;
    }
    text = automation::fromUtf8(utf8);
    return true;
  }

  std::string line_;
  std::size_t pos_ = 0;
};

// A bad row is reported and skipped, so one run names all of them. A missing file gives an empty
// map, and a repeated index overwrites the earlier row; the size check in the test catches both.
std::map<int, Row> expectedTable() {
  std::ifstream in(std::string(ZELTAPJ_TEST_DATA_DIR) + "/i18n/messages.md");
  std::map<int, Row> table;
  for (std::string line; std::getline(in, line);) {
    int index = -1;
    Row row;
    if (!TableReader(line).readRow(index, row)) {
      ADD_FAILURE() << "unreadable row: " << line;
      continue;
    }
    table[index] = row;
  }
  return table;
}

// The ranges cover Japanese punctuation and kana, the common ideographs, and the full-width forms.
// One such character is enough, so Japanese texts with Latin letters in them count too.
bool hasJapanese(const BStr& text) {
  for (char16_t c : text) {
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  }
  return false;
}

// Counts code units below the space character. A lone carriage return gives 1, while a carriage
// return with a line feed would give 2.
std::size_t controlCharacters(const BStr& text) {
  std::size_t count = 0;
  for (char16_t c : text) count += c < 0x20 ? 1 : 0;
  return count;
}

class MessageCatalogueTest : public ::testing::Test {
 protected:
  // Declared before the catalogue because the catalogue's initialiser uses it. The test keeps its
  // own pointer so that it can change the folder and separator later.
  std::shared_ptr<platform::fakes::FakeFileSystem> fileSystem =
      std::make_shared<platform::fakes::FakeFileSystem>(u"/opt/zelta");
  MessageCatalogue catalogue{fileSystem};
};

TEST_F(MessageCatalogueTest, EveryTextMatchesTheTable) {
  const auto table = expectedTable();
  // Map keys are unique, so 84 entries running from 0 to 83 leave no gap. These checks are fatal
  // because the loops below would pass on an empty table.
  ASSERT_EQ(table.size(), 84u);
  ASSERT_EQ(table.begin()->first, 0);
  ASSERT_EQ(table.rbegin()->first, 83);

  catalogue.LoadMessages(0);
  for (const auto& [index, row] : table) EXPECT_EQ(catalogue.Messages(index), row.english) << "English " << index;
  catalogue.LoadMessages(3);
  for (const auto& [index, row] : table) EXPECT_EQ(catalogue.Messages(index), row.japanese) << "Japanese " << index;
}

TEST_F(MessageCatalogueTest, OnlyJapaneseSelectsJapanese) {
  // The values around 3 rule out looser tests: 7 has the same two low bits as 3, and -3 differs
  // only in sign. The first and last entries are both read to show that the whole table changes.
  const std::pair<std::int32_t, std::pair<BStr, BStr>> cases[] = {
      {3, {u"エラー", u"分節を保存"}},     {0, {u"Error", u"Save Segment"}},   {1, {u"Error", u"Save Segment"}},
      {2, {u"Error", u"Save Segment"}},   {7, {u"Error", u"Save Segment"}},   {-3, {u"Error", u"Save Segment"}}};
  for (const auto& [language, texts] : cases) {
    catalogue.LoadMessages(language);
    EXPECT_EQ(catalogue.Messages(0), texts.first) << language;
    EXPECT_EQ(catalogue.Messages(83), texts.second) << language;
  }
}

TEST_F(MessageCatalogueTest, ReloadLeavesNothingOfTheOtherLanguage) {
  catalogue.LoadMessages(3);
  catalogue.LoadMessages(0);
  for (int i = 0; i < 84; ++i) EXPECT_FALSE(hasJapanese(catalogue.Messages(i))) << i;
  catalogue.LoadMessages(3);
  for (int i : {0, 7, 19, 29, 82, 83}) EXPECT_TRUE(hasJapanese(catalogue.Messages(i))) << i;
}

TEST_F(MessageCatalogueTest, TextsThatAreEasyToGetWrong) {
  catalogue.LoadMessages(0);
  for (int i : {31, 33}) {
    const BStr& text = catalogue.Messages(i);
    EXPECT_EQ(controlCharacters(text), 1u) << i;
    // Comparing everything from the carriage return onwards shows that the second line follows it
    // directly, with no line feed.
    EXPECT_EQ(text.substr(text.find(u'\r')), u"\rUnable to Continue") << i;
  }
  EXPECT_EQ(catalogue.Messages(19), u"Internal Error ");
  EXPECT_EQ(catalogue.Messages(1), u"Display Colour :");
  EXPECT_EQ(catalogue.Messages(81), u"");

  catalogue.LoadMessages(3);
  EXPECT_EQ(controlCharacters(catalogue.Messages(31)), 0u);
  EXPECT_EQ(controlCharacters(catalogue.Messages(33)), 0u);
  EXPECT_EQ(catalogue.Messages(19), u"内部エラー ");
  EXPECT_EQ(catalogue.Messages(5), u"オフセット：");
  // The digit is the full-width form, and the position counts from zero, so it is the tenth
  // character.
  EXPECT_EQ(catalogue.Messages(29).find(u'１'), 9u);
  EXPECT_EQ(catalogue.Messages(38), u"最後に編集した箇所を開く (&L)");
  EXPECT_EQ(catalogue.Messages(82).back(), u'？');
  EXPECT_EQ(catalogue.Messages(81), u"");
}

TEST_F(MessageCatalogueTest, EmptyUntilLoadedAndBoundedByIndex) {
  // The entries exist before any load: reading a valid index gives an empty text, not an error.
  for (int i = 0; i < 84; ++i) EXPECT_EQ(catalogue.Messages(i), u"") << i;
  EXPECT_EQ(catalogue.helpFile(), u"");
  catalogue.LoadMessages(0);
  // -1 and 84 lie just outside the valid range of 0 to 83, and 1000 lies far beyond it.
  for (const std::int32_t index : {-1, 84, 1000}) {
    try {
      (void)catalogue.Messages(index);
      ADD_FAILURE() << index << " was accepted";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), automation::errc::SubscriptOutOfRange);
    }
  }
}

TEST_F(MessageCatalogueTest, HelpFileFollowsTheLanguageBesideTheComponent) {
  catalogue.LoadMessages(3);
  EXPECT_EQ(catalogue.helpFile(), u"/opt/zelta/ZelPPT1041.hlp");
  catalogue.LoadMessages(2);
  EXPECT_EQ(catalogue.helpFile(), u"/opt/zelta/ZelPPT1033.hlp");

  // The same catalogue must pick up the new folder and separator at the next load, so neither may
  // be fixed at construction.
  fileSystem->setSeparator(u'\\');
  fileSystem->setComponentFolder(u"C:\\Program Files\\KORVAL");
  catalogue.LoadMessages(3);
  EXPECT_EQ(catalogue.helpFile(), u"C:\\Program Files\\KORVAL\\ZelPPT1041.hlp");
}

}  // namespace
}  // namespace zeltapj::i18n
