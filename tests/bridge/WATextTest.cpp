// The bridge's WA text members: the format written and read, its round trip, and its errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SegmentFixture.h"
#include "automation/BStr.h"
#include "support/ErrorNumber.h"

namespace zeltapj::bridge::testing {
namespace {

using automation::BStr;
using automation::Variant;
using zeltapj::testing::errorNumberOf;

// What WA text carries of one character.
struct ItemFormat {
  // A paragraph break is one item whose text is "\r\n", not two items.
  BStr text;
  // Decides which of the two fonts of a format, Asian or Western, the charset and the name are
  // taken from.
  bool asian;
  std::int16_t charset;
  // The defaults from here on let a test that compares only text, kind and charset build items
  // from three values. Both sides then hold the same defaults, and the comparison of all members
  // still works.
  BStr font{};
  float size = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const ItemFormat&, const ItemFormat&) = default;
};

// Reads the box character by character through its object model, not through the WA text members,
// so the tests can check those members against it.
std::vector<ItemFormat> itemsOf(const richtext::ctrlRTFBox& box) {
  std::vector<ItemFormat> items;
  const richtext::CharactersObject all = box.Characters();
  // Items count from 1 and the last one is the end mark, which is left out: "AB" has a count of 3,
  // and the loop visits 1 and 2.
  for (std::int32_t i = 1; i < all.Count(); ++i) {
    const richtext::CharacterObject item = all.Item(i);
    const richtext::FormatObject f = item.Format();
    const bool asian = item.AsianText();
    items.push_back({item.Text(), asian, asian ? f.AsianFont().Charset() : f.WesternFont().Charset(),
                     asian ? f.AsianFont().Name() : f.WesternFont().Name(), f.Size(), f.Bold(), f.Italic()});
  }
  return items;
}

TEST_F(SegmentTest, WATextWrittenSetsTheFormatAndEachCharactersSet) {
  // The parts between the "#" signs are font name, size, a bold and an italic digit, one charset
  // per character, and the text. Here "10" means bold and not italic, and "0,0," gives A and B
  // charset 0.
  put(u"TargetWAText", Variant(u"Arial#18#10#0,0,#AB"));
  const richtext::FormatObject f = target().CurrentFormat();
  EXPECT_EQ(f.AsianFont().Name(), u"Arial");
  EXPECT_EQ(f.Size(), 18.0f);
  EXPECT_TRUE(f.Bold());
  EXPECT_FALSE(f.Italic());
  EXPECT_EQ(itemsOf(target()),
            (std::vector<ItemFormat>{{u"A", false, 0, u"Arial", 18, true, false}, {u"B", false, 0, u"Arial", 18, true, false}}));
  EXPECT_EQ(getString(u"TargetWAText"), u"Arial#18#10#0,0#AB") << "no \",\" after the last value";

  put(u"TargetWAText", Variant(u"MS Mincho#10.5#01#128,161,0#\u65e5\u03b2x"));
  EXPECT_EQ(target().CurrentFormat().Size(), 10.5f);
  std::vector<ItemFormat> charsets;
  // Font, size and flags are left at their defaults, so the comparison looks at the charsets
  // alone. 128 makes its character Asian text, while 161 and 0 leave theirs Western.
  for (const ItemFormat& item : itemsOf(target())) charsets.push_back({item.text, item.asian, item.charset});
  EXPECT_EQ(charsets, (std::vector<ItemFormat>{{u"\u65e5", true, 128}, {u"\u03b2", false, 161}, {u"x", false, 0}}))
      << "a last value without its \",\" is taken";
  EXPECT_EQ(target().Characters().Item(1).Format().AsianFont().Charset(), 128);
  const BStr read = getString(u"TargetWAText");
  // The inner find gives the first "#", the outer one the second, so the part compared is font
  // name and size, without flags, charsets or text.
  EXPECT_EQ(read.substr(0, read.find(u'#', read.find(u'#') + 1)), u"MS Mincho#10.5") << "a point as separator";
}

// The add-in counts a paragraph break as two characters, the box as one: both lists are read.
TEST_F(SegmentTest, WATextCharacterSetsCountEitherUnitsOrTheBoxsCharacters) {
  const std::vector<ItemFormat> expected = {{u"a", false, 0}, {u"\r\n", false, 0}, {u"\u3042", true, 128}};
  // The first list has four values, for a, \r, \n and U+3042. The second has three, with one for
  // the whole break. Both must give the three items above.
  for (const char16_t* waText : {u"Arial#12#00#0,0,0,128,#a\r\n\u3042", u"Arial#12#00#0,0,128,#a\r\n\u3042"}) {
    SCOPED_TRACE(automation::toUtf8(waText));
    put(u"SourceWAText", Variant(waText));
    std::vector<ItemFormat> charsets;
    for (const ItemFormat& item : itemsOf(source())) charsets.push_back({item.text, item.asian, item.charset});
    EXPECT_EQ(charsets, expected);
  }
}

// Read from a box and written back, every document comes back as it was.
TEST_F(SegmentTest, WATextReadAndWrittenBackGivesTheSameDocument) {
  // The samples cover a list for each way of counting, an empty font name, an empty text and sizes
  // with a fraction. "a\r\nb\v" is five units but four box characters, and its list has four
  // values. U+1F600 takes two 16-bit units.
  const std::vector<BStr> documents = {
      u"Arial#18#10#0,0,#AB",
      u"Times New Roman#9.75#01#0,0,0,#a b",
      u"MS Mincho#10.5#11#128,128,0,0,#\u65e5\u672cab",
      u"Arial#12#00#0,161,177,178,222,#a\u03b2\u05d0\u0627\u0e01",
      u"Arial#12#10#0,0,0,0,#a\r\nb\v",
      u"Arial#14#00#0,128,0,#a\U0001F600\u3042",
      u"Arial#18#10##",
      u"#12#00#0,#x",
  };
  for (const BStr& document : documents) {
    SCOPED_TRACE(automation::toUtf8(document));
    for (const char16_t* member : {u"SourceWAText", u"TargetWAText"}) {
      // The member name is wrapped in a BStr so that its text is compared; two plain character
      // pointers would compare by address.
      richtext::ctrlRTFBox& box = BStr(member) == u"SourceWAText" ? source() : target();
      put(member, Variant(document));
      const std::vector<ItemFormat> first = itemsOf(box);
      const BStr read = getString(member);
      // A target with only its end mark reads as the empty string, even after "Arial#18#10##", so
      // there is no format to carry round. The source still goes through the full check.
      if (box.Characters().Count() == 1 && BStr(member) == u"TargetWAText") {
        EXPECT_EQ(read, u"");
        continue;
      }
      // A failed write may leave the box half filled, so the test stops here instead of comparing
      // such a document.
      ASSERT_EQ(errorNumberOf([&] { put(member, Variant(read)); }), 0) << automation::toUtf8(read);
      EXPECT_EQ(itemsOf(box), first);
      // Compared with the first reading and not with the document, because reading drops the last
      // comma: "0,0,#AB" comes back as "0,0#AB".
      EXPECT_EQ(getString(member), read);
    }
  }
}

TEST_F(SegmentTest, WATextErrorsStopTheWriteWhereTheyArise) {
  struct Case {
    const char16_t* waText;
    int error;
    const char16_t* textLeft;  // what the box holds afterwards
  };
  const Case cases[] = {
      {u"AB", 9, u""},                    // no "#": no format, no values, the whole string is text
      {u"Arial#18#10#0,#AB", 9, u"A"},    // the second character has no value
      {u"Arial#18#1#0,#A", 13, u""},      // one flag: the "#" stands where the second is expected
      {u"Arial#18#x1#0,#A", 13, u""},     // a flag that is not a digit
      {u"Arial#18#10#40000,#A", 6, u""},  // a value beyond 16 bits
      {u"Arial#18#10#-32769,#A", 6, u""},
  };
  (void)bridge();
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.waText));
    resetSearches();
    EXPECT_EQ(errorNumberOf([&] { put(u"SourceWAText", Variant(c.waText)); }), c.error);
    EXPECT_EQ(getString(u"SourceText"), BStr(c.textLeft) + u"\r\n");
    EXPECT_EQ(searches(), 0U) << "a failed write starts no lookup";
  }
  // Font and size are set before the flags fail.
  (void)errorNumberOf([&] { put(u"SourceWAText", Variant(u"Courier New#22#?#0,#A")); });
  EXPECT_EQ(source().CurrentFormat().AsianFont().Name(), u"Courier New");
  EXPECT_EQ(source().CurrentFormat().Size(), 22.0f);
  // The bold flag is set before a bad italic flag fails.
  EXPECT_EQ(errorNumberOf([&] { put(u"SourceWAText", Variant(u"Arial#18#1x#0,#A")); }), 13);
  EXPECT_TRUE(source().CurrentFormat().Bold());
}

TEST_F(SegmentTest, EmptyWATextsAndEmptyBoxes) {
  put(u"SourceWAText", Variant(u"Arial#24#10#0,#S"));
  source().Characters().Item(1).Format().setItalic(true);
  put(u"TargetWAText", Variant(u"Arial#18#00#0,#T"));
  const bool endMarkItalicBefore = target().Characters().Item(1).Format().Italic();

  put(u"TargetWAText", Variant(u""));
  EXPECT_EQ(target().Characters().Count(), 1);
  EXPECT_TRUE(target().CurrentFormat().Italic()) << "the source's first character is the model";
  EXPECT_EQ(target().CurrentFormat().Size(), 24.0f);
  EXPECT_EQ(target().Characters().Item(1).Format().Italic(), endMarkItalicBefore) << "the end mark keeps its format";
  EXPECT_TRUE(target().displayCurrent());
  EXPECT_EQ(getString(u"TargetWAText"), u"");

  resetSearches();
  put(u"SourceWAText", Variant(u""));
  EXPECT_EQ(source().Characters().Count(), 1);
  EXPECT_EQ(searches(), 1U);
  // An empty source reads as font, size and flags followed by one "#", and is taken back so.
  for (const char16_t* empty : {u"Arial#18#10##", u"Arial#18#10#"}) {
    SCOPED_TRACE(automation::toUtf8(empty));
    put(u"SourceWAText", Variant(u"Times#9#01#0,#x"));
    put(u"SourceWAText", Variant(empty));
    EXPECT_EQ(source().Characters().Count(), 1);
    EXPECT_EQ(source().CurrentFormat().AsianFont().Name(), u"Arial");
    EXPECT_EQ(source().CurrentFormat().Size(), 18.0f);
    EXPECT_TRUE(source().CurrentFormat().Bold());
    EXPECT_EQ(getString(u"SourceWAText"), u"Arial#18#10#");
  }
}

TEST_F(SegmentTest, WATextNumbersAndTheValueAfterTheLastComma) {
  struct Case {
    const char16_t* waText;
    std::vector<std::int16_t> charsets;  // of the characters written
    BStr text;
  };
  const Case cases[] = {
      {u"Arial#12#00#0.5,1.5,2.5,-2.5,#abcd", {0, 2, 2, -2}, u"abcd"},  // halves to the even neighbour
      {u"Arial#12#00#32767,-32768,#ab", {32767, -32768}, u"ab"},         // the ends of the 16-bit range
      {u"Arial#12#00#&H80,#a", {0}, u"a"},                                // no hexadecimal: 0
      {u"Arial#12#00#0,99999#a", {0}, u"a"},      // a full list: what follows the last "," is dropped
      {u"Arial#12#00#0,12abc#a", {0}, u"a"},
      {u"Arial#12#00#128,0,5#\r\na", {128, 0}, u"\r\na"},  // full by characters: not taken as one per unit
      {u"Arial#12#00#0,128#aあ", {0, 128}, u"aあ"},  // one short: the value without its "," is the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.waText));
    ASSERT_EQ(errorNumberOf([&] { put(u"SourceWAText", Variant(c.waText)); }), 0);
    std::vector<std::int16_t> charsets;
    for (const ItemFormat& item : itemsOf(source())) charsets.push_back(item.charset);
    EXPECT_EQ(charsets, c.charsets);
    EXPECT_EQ(getString(u"SourceText"), c.text + u"\r\n");
  }
  // One value short, and the last one does not fit 16 bits: it is dropped, and the character
  // without a value fails as any other.
  EXPECT_EQ(errorNumberOf([&] { put(u"SourceWAText", Variant(u"Arial#12#00#0,99999#ab")); }), 9);
  // A flag of 9 is on; without a "#" after the flags the rest is the text.
  put(u"SourceWAText", Variant(u"Arial#12#99#0,#a"));
  EXPECT_TRUE(source().CurrentFormat().Bold());
  EXPECT_TRUE(source().CurrentFormat().Italic());
  EXPECT_EQ(errorNumberOf([&] { put(u"SourceWAText", Variant(u"Arial#12#10")); }), 9);
  EXPECT_EQ(source().CurrentFormat().Size(), 12.0f) << "font and size set, the whole string taken as the text";
}

TEST_F(SegmentTest, ReadingWATextLeavesTheSelectionAsItWas) {
  put(u"SourceWAText", Variant(u"Arial#12#00#0,0,0,0,#abcd"));
  // Selects "bc". The read has to visit all four characters for their charsets and still leave
  // this selection in place.
  source().Selection().setSelStart(1);
  source().Selection().setSelEnd(3);
  EXPECT_EQ(getString(u"SourceWAText"), u"Arial#12#00#0,0,0,0#abcd");
  EXPECT_EQ(source().Selection().SelStart(), 1);
  EXPECT_EQ(source().Selection().SelEnd(), 3);
}

}  // namespace
}  // namespace zeltapj::bridge::testing
