// The document model: item splitting, the end mark, the format table and the gap buffer.
#include "automation/Error.h"
#include "richtext/Document.h"
#include "richtext/FormatTable.h"
#include "richtext/GapBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <random>
#include <vector>

namespace zeltapj::richtext {
namespace {

using automation::BStr;

struct SplitCase {
  BStr text;
  std::vector<BStr> items;
};

TEST(DocumentTest, SplitsTextIntoOneItemPerCharacterAndBreak) {
  const SplitCase cases[] = {
      {u"ab", {u"a", u"b"}},
      {u"a\r\nb", {u"a", u"\r\n", u"b"}},
      {u"\r", {u"\r\n"}},
      {u"\n", {u"\r\n"}},
      {u"\r\r\n", {u"\r\n", u"\r\n"}},
      {u"\n\r", {u"\r\n", u"\r\n"}},
      {u"a\vb", {u"a", u"\v", u"b"}},
      {u"x\U0001F600y", {u"x", u"\U0001F600", u"y"}},
      {BStr{u'\xD800', u'a'}, {BStr(1, u'\xD800'), u"a"}},  // a lone surrogate stays one item
      {BStr{u'a', u'\xDC00'}, {u"a", BStr(1, u'\xDC00')}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(splitItems(c.text), c.items) << automation::toUtf8(c.text);
  }
}

TEST(DocumentTest, EmptyDocumentHoldsOnlyTheEndMark) {
  Document doc;
  EXPECT_EQ(doc.count(), 1u);
  EXPECT_EQ(doc.length(), 0u);
  EXPECT_EQ(doc.item(0).text, u"\r\n");
  EXPECT_EQ(doc.item(0).formatIndex, 0);
  try {
    (void)doc.item(1);
    FAIL() << "item beyond the end mark";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), automation::errc::SubscriptOutOfRange);
  }
}

TEST(DocumentTest, AppendKeepsTextOrderFormatsAndFlagsBeforeTheEndMark) {
  Document doc;
  Format bold;
  bold.bold = true;
  doc.append(u"ab\r\n", bold, false);
  doc.append(u"\u65E5", Format{}, true);
  doc.append(u"c", bold, false);
  ASSERT_EQ(doc.count(), 6u);
  EXPECT_EQ(doc.text(0, doc.length()), u"ab\r\n\u65E5c");
  EXPECT_EQ(doc.item(5).text, u"\r\n");  // the end mark
  EXPECT_EQ(doc.formats().size(), 2u);   // the default and bold, bold shared by three items
  EXPECT_EQ(doc.item(0).formatIndex, doc.item(4).formatIndex);
  EXPECT_TRUE(doc.formats().at(doc.item(0).formatIndex).bold);
  EXPECT_TRUE(doc.item(3).asianText);
  EXPECT_FALSE(doc.item(4).asianText);

  Format big;
  big.size = 24;
  doc.setEndMarkFormat(big);
  EXPECT_EQ(doc.formats().at(doc.item(5).formatIndex).size, 24.0f);

  doc.clear();
  EXPECT_EQ(doc.count(), 1u);
  EXPECT_EQ(doc.formats().size(), 1u);
  EXPECT_EQ(doc.item(0).formatIndex, 0);
}

TEST(DocumentTest, AppendedUnitsAreItemsThatEditLikeAnyOthers) {
  Document doc;
  Format bold;
  bold.bold = true;
  const std::int32_t b = doc.formats().findOrAdd(bold);
  doc.appendUnits(u"ab", 0, false);
  doc.appendUnits(u"c\r", 0, false);  // the paragraph unit is one item
  doc.appendUnits(u"de", b, true);
  doc.appendUnits(u"", b, false);      // nothing, and no empty run
  EXPECT_THROW(doc.appendUnits(u"x", 7, false), automation::Error);
  ASSERT_EQ(doc.length(), 6u);
  EXPECT_EQ(doc.text(0, doc.length()), u"abc\r\nde");
  EXPECT_EQ(doc.item(3).text, u"\r\n");
  EXPECT_EQ(doc.formatRuns().runs(), 2u) << "equal neighbours join";
  EXPECT_EQ(doc.itemFormat(4), (ItemFormat{b, true}));

  doc.erase(2, 3);  // c, the break and d
  doc.insert(1, CharItem{u"z", b, true});
  EXPECT_EQ(doc.text(0, doc.length()), u"azbe");
  EXPECT_EQ(doc.itemFormat(0), (ItemFormat{0, false}));
  EXPECT_EQ(doc.itemFormat(1), (ItemFormat{b, true}));
  EXPECT_EQ(doc.itemFormat(2), (ItemFormat{0, false}));
  EXPECT_EQ(doc.itemFormat(3), (ItemFormat{b, true}));
}

TEST(FontNameTest, CopiesShareOneNameThatLivesAsLongAsTheLastOfThem) {
  auto name = std::make_unique<FontName>(u"Arial");
  FontName copy = *name;
  FontName assigned;
  assigned = copy;
  const FontName& same = assigned;
  assigned = same;  // assigning a name to itself keeps it
  EXPECT_TRUE(copy.sharesWith(*name));
  EXPECT_TRUE(assigned.sharesWith(*name));
  name.reset();
  EXPECT_EQ(copy, u"Arial");
  FontName moved = std::move(copy);
  EXPECT_EQ(moved, u"Arial");
  EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from name is empty
  copy = FontName(u"Times");
  moved = std::move(copy);
  EXPECT_EQ(moved, u"Times");
  EXPECT_EQ(assigned, u"Arial");
  EXPECT_EQ(sizeof(FontName), sizeof(void*)) << "a format holds two names";
}

TEST(DocumentTest, EditingPrimitivesRefusePositionsBeyondTheText) {
  Document doc;
  doc.append(u"abc", Format{}, false);
  EXPECT_THROW(doc.insert(4, CharItem{u"x"}), automation::Error);
  EXPECT_THROW(doc.erase(2, 2), automation::Error);
  EXPECT_THROW((void)doc.slice(1, 3), automation::Error);
  EXPECT_THROW(doc.setFormatIndex(0, 1), automation::Error);  // the table holds only index 0
  doc.erase(1, 1);
  doc.insert(2, CharItem{u"z"});
  EXPECT_EQ(doc.text(0, doc.length()), u"acz");
}

TEST(FormatTableTest, DeduplicatesAndNeverMovesAnEntry) {
  FormatTable table;
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at(0), Format{});
  EXPECT_EQ(table.findOrAdd(Format{}), 0);

  Format f;
  f.westernFont.charset = 128;
  const auto a = table.findOrAdd(f);
  Format g = f;
  g.attribute3 = 1;  // carried attributes make a format distinct too
  const auto b = table.findOrAdd(g);
  EXPECT_NE(a, b);
  EXPECT_EQ(table.findOrAdd(f), a);
  EXPECT_EQ(table.find(g), b);

  Format negativeZero;
  negativeZero.offset = -0.0f;
  EXPECT_EQ(table.findOrAdd(negativeZero), 0);  // -0 equals 0, so it is the default format

  EXPECT_THROW((void)table.at(-1), automation::Error);
  EXPECT_THROW((void)table.at(static_cast<std::int32_t>(table.size())), automation::Error);
  table.clear();
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.find(f), -1);
}

TEST(FormatTableTest, FormatsShareOneCopyOfEachFontName) {
  // Memory must not grow with names times formats: every format naming a font holds the
  // table's one copy, however the caller made its name.
  FormatTable table;
  const BStr longName(10'000, u'N');
  std::vector<std::int32_t> indices;
  for (int size = 1; size <= 50; ++size) {
    Format f;
    f.westernFont.name = BStr(longName);  // a fresh copy each time
    f.asianFont.name = longName;
    f.size = static_cast<float>(size);
    indices.push_back(table.findOrAdd(f));
  }
  const FontName& first = table.at(indices.front()).westernFont.name;
  EXPECT_EQ(first, longName);
  for (const std::int32_t index : indices) {
    EXPECT_TRUE(table.at(index).westernFont.name.sharesWith(first));
    EXPECT_TRUE(table.at(index).asianFont.name.sharesWith(first));
  }
  Format other;
  other.westernFont.name = u"Arial";
  EXPECT_EQ(table.find(other), -1);  // equal hashes or not, names compare by value
}

TEST(FormatTableTest, FormatsReadBackWithTheirFontsAcrossClears) {
  // Formats keep their fonts by number in a list of the table's: a font met before clear()
  // must not lend its number to the fonts that come after it.
  FormatTable table;
  Format arial;
  arial.westernFont = {u"Arial", 0};
  arial.asianFont = {u"MS Mincho", 128};
  Format mincho = arial;
  mincho.westernFont = arial.asianFont;
  mincho.bold = true;
  ASSERT_EQ(table.findOrAdd(arial), 1);
  ASSERT_EQ(table.findOrAdd(mincho), 2);
  table.clear();
  Format greek;
  greek.westernFont = {u"Arial", 161};  // the name again, another character set
  greek.asianFont = {u"SimSun", 134};
  const auto index = table.findOrAdd(greek);
  EXPECT_EQ(table.at(index), greek);
  EXPECT_EQ(table.findOrAdd(mincho), index + 1);
  EXPECT_EQ(table.at(index + 1), mincho);
  EXPECT_EQ(table.find(arial), -1);
}

TEST(FormatTableTest, FormatsReadBackExactlyAtTheEdgesOfTheCompactForm) {
  // Most formats are kept in a few bits each; the rest in full. Either way a format must read
  // back as it was given, be found again, and never meet a different format's entry.
  FormatTable table;
  std::vector<Format> formats;
  const auto variant = [&](const std::function<void(Format&)>& edit) {
    Format f;
    f.westernFont = {u"Arial", 0};
    f.asianFont = {u"MS Mincho", 128};
    edit(f);
    formats.push_back(f);
  };
  for (const float size : {12.0f, 12.5f, 12.25f, 0.5f, 0.0f, 32767.5f, 32768.0f, 1e9f, -1.0f}) {
    variant([size](Format& f) { f.size = size; });
  }
  for (const float offset : {30.0f, -25.0f, 30.5f, -30.0f, 25.0f, 1e-3f}) {
    variant([offset](Format& f) { f.offset = offset; });
  }
  for (const std::int32_t colour : {0x00FFFFFF, 0x01000000, -1, 0x00123456}) {
    variant([colour](Format& f) { f.fontColour = colour; });
  }
  variant([](Format& f) { f.attribute3 = 1; });
  variant([](Format& f) { f.attribute4 = -1; });
  variant([](Format& f) { f.bold = f.italic = f.underline = f.emboss = f.shadow = true; });
  // Fonts beyond the first few hundred of the table's list, as Western and as Asian font.
  for (int n = 0; n < 300; ++n) {
    const std::string number = std::to_string(n);
    const BStr name = u"Face " + BStr(number.begin(), number.end());
    variant([&](Format& f) { f.westernFont = {name, static_cast<std::int16_t>(n % 3)}; });
    variant([&](Format& f) { f.asianFont = {name, 128}; f.size = 9.5f; });
  }

  std::vector<std::int32_t> indices;
  for (const Format& f : formats) indices.push_back(table.findOrAdd(f));
  for (std::size_t i = 0; i < formats.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.at(indices[i]), formats[i]);
    EXPECT_EQ(table.findOrAdd(formats[i]), indices[i]);
    EXPECT_EQ(table.find(formats[i]), indices[i]);
  }
  EXPECT_EQ(table.size(), formats.size() + 1);  // all distinct, beside the default

  Format negativeZeroSize;
  negativeZeroSize.size = -0.0f;
  const std::int32_t negativeZero = table.findOrAdd(negativeZeroSize);
  Format zeroSize;
  zeroSize.size = 0.0f;
  EXPECT_EQ(table.find(zeroSize), negativeZero);  // -0 equals 0
}

TEST(GapBufferTest, BehavesLikeAVectorUnderRandomEdits) {
  GapBuffer<int> buffer;
  std::vector<int> expected;
  std::mt19937 random(7);
  for (int step = 0; step < 5000; ++step) {
    const auto size = expected.size();
    const auto where = size == 0 ? 0 : random() % (size + 1);
    switch (random() % 4) {
      case 0:
      case 1:
        buffer.insert(where, step);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(where), step);
        break;
      case 2: {
        const std::vector<int> run{step, -step, step + 1};
        buffer.insert(where, run.begin(), run.end());
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(where), run.begin(), run.end());
        break;
      }
      default:
        if (where < size) {
          const auto count = std::min<std::size_t>(1 + random() % 3, size - where);
          buffer.erase(where, count);
          expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(where),
                         expected.begin() + static_cast<std::ptrdiff_t>(where + count));
        }
    }
    ASSERT_EQ(buffer.size(), expected.size());
  }
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(buffer[i], expected[i]) << i;
}

TEST(DocumentTest, BehavesLikeAListOfItemsUnderRandomEdits) {
  // Surrogate pairs, lone surrogates, breaks and format runs against a plain list of items:
  // the units, the pair boundaries and the runs must stay in step through any edit.
  Document doc;
  Format bold;
  bold.bold = true;
  const std::int32_t formats[] = {0, doc.formats().findOrAdd(bold)};
  const BStr pieces[] = {u"a", u"\r\n", u"\U0001F600", BStr(1, u'\xD800'), BStr(1, u'\xDC00'), u"\v", u"xy"};
  std::vector<CharItem> expected;
  std::mt19937 random(11);
  for (int step = 0; step < 4000; ++step) {
    const std::size_t size = expected.size();
    const std::size_t where = random() % (size + 1);
    switch (random() % 5) {
      case 0:
      case 1: {
        Content content;
        std::vector<CharItem> items;
        for (int n = static_cast<int>(random() % 4); n >= 0; --n) {
          const BStr& text = pieces[random() % std::size(pieces)];
          const ItemFormat format{formats[random() % 2], random() % 2 == 0};
          content.append(text, format);
          for (const BStr& item : splitItems(text)) items.push_back(CharItem{item, format.formatIndex, format.asianText});
        }
        doc.insert(where, content);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(where), items.begin(), items.end());
        break;
      }
      case 2:
        if (where < size) {
          const std::size_t count = std::min<std::size_t>(1 + random() % 4, size - where);
          const Content removed = doc.slice(where, count);
          ASSERT_EQ(removed.size(), count);
          doc.erase(where, count);
          const auto first = expected.begin() + static_cast<std::ptrdiff_t>(where);
          const std::vector<CharItem> erased(first, first + static_cast<std::ptrdiff_t>(count));
          expected.erase(first, first + static_cast<std::ptrdiff_t>(count));
          const std::size_t back = random() % (expected.size() + 1);
          if (random() % 2 == 0) {  // and in again, as undo or a move puts it
            doc.insert(back, removed);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(back), erased.begin(), erased.end());
          }
        }
        break;
      case 3:
        if (where < size) {
          doc.setFormatIndex(where, formats[random() % 2]);
          expected[where].formatIndex = doc.item(where).formatIndex;
        }
        break;
      default:
        if (where < size) {
          const bool flag = random() % 2 == 0;
          doc.setAsianText(where, flag);
          expected[where].asianText = flag;
        }
    }
    ASSERT_EQ(doc.length(), expected.size()) << step;
  }
  BStr text;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(doc.item(i), expected[i]) << i;
    text += expected[i].text;
  }
  EXPECT_EQ(doc.text(0, doc.length()), text);
}

}  // namespace
}  // namespace zeltapj::richtext
