// The layout of a document: wrapping, breaks, fonts and sizes, Asian text, zoom, runs, caret
// places and hit-testing.
#include "richtext/Document.h"
#include "richtext/FixedFontMetrics.h"
#include "richtext/TextLayout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zeltapj::richtext {
namespace {

using automation::BStr;

// A 12-point character advances 120 twips in "Narrow", 240 in "Wide" (bold adds 24); a line of
// 12-point text is 240 high with its baseline at 192.
class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() {
    metrics.facePercent = {{u"Narrow", 50}, {u"Wide", 100}};
    plain.westernFont.name = u"Narrow";
    plain.asianFont.name = u"Wide";
  }

  // Appends text; characters from U+3000 on are marked Asian, as typing them would be.
  void append(std::string_view utf8, const Format& format) {
    for (const BStr& piece : splitItems(automation::fromUtf8(utf8))) {
      doc.append(piece, format, piece[0] >= 0x3000);
    }
  }

  // Each line's items, a paragraph break shown as "|", a line break as "/", the end mark as "#".
  std::vector<std::string> lineTexts(const Layout& layout) const {
    std::vector<std::string> texts;
    for (const LayoutLine& line : layout.lines()) {
      std::string text;
      for (std::size_t i = line.first; i < line.end; ++i) {
        const BStr& item = doc.item(i).text;
        if (i == doc.length()) text += "#";
        else if (item == kParagraphText) text += "|";
        else if (item == kLineBreakText) text += "/";
        else text += automation::toUtf8(item);
      }
      texts.push_back(text);
    }
    return texts;
  }

  FixedFontMetrics metrics;
  Format plain;
  Document doc;
};

TEST_F(LayoutTest, WrapsAtSpacesAndWideCharactersAndBreaksLongWords) {
  struct Case {
    const char* text;
    std::int32_t width;
    std::int32_t zoom;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", 0, 100, {"one two three#"}},  // no width: no wrapping
      {"one two three", 840, 100, {"one two ", "three#"}},  // "one two" fills 840 exactly
      {"one two three", 600, 100, {"one ", "two ", "three#"}},
      {"ab    cd", 360, 100, {"ab    ", "cd#"}},  // spaces hang beyond the width
      {"abcdefgh", 360, 100, {"abc", "def", "gh#"}},  // a word longer than the line
      {"abcdefgh", 50, 100, {"a", "b", "c", "d", "e", "f", "g", "h#"}},  // one character at least
      {"ab\r\ncd\vef\r\n", 0, 100, {"ab|", "cd/", "ef|", "#"}},  // the end mark has a line
      {"ab\r\n\r\ncd", 240, 100, {"ab|", "|", "cd#"}},
      {"", 100, 100, {"#"}},
      {"\u65E5\u672C\u8A9E\u306E\u6587\u7AE0\u3067\u3059", 720, 100,
       {"\u65E5\u672C\u8A9E", "\u306E\u6587\u7AE0", "\u3067\u3059#"}},
      {"abc\u65E5\u672C\u8A9E", 600, 100, {"abc\u65E5", "\u672C\u8A9E#"}},  // Latin narrow, Asian wide
      {"\u65E5\u672Cabc", 600, 100, {"\u65E5\u672C", "abc#"}},
      {"ab cd\u65E5", 600, 100, {"ab cd", "\u65E5#"}},  // breakable before a wide character
      {"one two three", 840, 200, {"one ", "two ", "thr", "ee#"}},  // zoom doubles every width
      {"one two three", 1680, 200, {"one two ", "three#"}},
  };
  for (const auto& c : cases) {
    doc.clear();
    append(c.text, plain);
    const TextLayout layout(doc, metrics, LayoutSettings{c.width, c.zoom});
    EXPECT_EQ(lineTexts(layout), c.lines) << c.text << " at " << c.width << ", " << c.zoom << " %";
  }
}

TEST_F(LayoutTest, RunsCarryTheirFontAndLinesTheirTallestItem) {
  Format large = plain;
  large.size = 24;
  large.bold = true;
  Format raised = plain;
  raised.offset = 50;
  append("ab", plain);
  append("CD", large);
  append("\r\n", plain);
  append("e", raised);
  append("\u3042", plain);
  const TextLayout layout(doc, metrics, LayoutSettings{0, 100});

  const auto& lines = layout.lines();
  ASSERT_EQ(lines.size(), 2u);
  // Line 1: 24-point bold needs 384 above and 96 below; the 12-point text is less.
  EXPECT_EQ(lines[0].top, 0);
  EXPECT_EQ(lines[0].baseline, 384);
  EXPECT_EQ(lines[0].height, 480);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  const LayoutRun& small = lines[0].runs[0];
  const LayoutRun& big = lines[0].runs[1];
  EXPECT_EQ(std::make_pair(small.first, small.end), std::make_pair(std::size_t{0}, std::size_t{2}));
  EXPECT_EQ(std::make_pair(small.x, small.width), std::make_pair(0, 240));
  EXPECT_EQ(small.font, (FontRequest{u"Narrow", 240, false, false}));
  EXPECT_EQ(std::make_pair(big.first, big.end), std::make_pair(std::size_t{2}, std::size_t{4}));
  EXPECT_EQ(std::make_pair(big.x, big.width), std::make_pair(240, 576));  // 2 x 60 % of 480
  EXPECT_EQ(big.font, (FontRequest{u"Narrow", 480, true, false}));
  // Line 2: "e" raised by half its em (120) needs 312 above; the Asian character is drawn in
  // the Asian font of the same format.
  EXPECT_EQ(lines[1].top, 480);
  EXPECT_EQ(lines[1].baseline, 312);
  EXPECT_EQ(lines[1].height, 360);
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[0].rise, 120);
  EXPECT_EQ(lines[1].runs[1].font.face, u"Wide");
  EXPECT_EQ(std::make_pair(lines[1].runs[1].x, lines[1].runs[1].width), std::make_pair(120, 240));
  EXPECT_EQ(layout.height(), 840);
}

TEST_F(LayoutTest, SuperscriptAndSubscriptAreSmallerWhileAnOffsetAloneKeepsTheSize) {
  // The rise is a share of the text's own size either way; strikethrough travels with the font
  // and measures as the plain text does.
  struct Case {
    const char* name;
    float offset;
    bool reduced;
    bool strikethrough;
    std::int32_t zoom;
    std::int32_t em, rise, width;
  };
  for (const Case& c : {
           Case{"superscript", 30, true, false, 100, 160, 72, 80},
           Case{"subscript", -25, true, false, 100, 160, -60, 80},
           Case{"superscript at 200 %", 30, true, false, 200, 320, 144, 160},
           Case{"raised at full size", 30, false, false, 100, 240, 72, 120},
           Case{"lowered at full size", -25, false, false, 100, 240, -60, 120},
           Case{"struck through", 0, false, true, 100, 240, 0, 120},
       }) {
    SCOPED_TRACE(c.name);
    doc.clear();
    Format f = plain;
    f.offset = c.offset;
    f.reducedScript = c.reduced;
    f.strikethrough = c.strikethrough;
    append("a", plain);
    append("x", f);
    const TextLayout layout(doc, metrics, LayoutSettings{0, c.zoom});
    ASSERT_EQ(layout.lines().size(), 1u);
    const LayoutLine& line = layout.lines()[0];
    ASSERT_EQ(line.runs.size(), 2u);
    const LayoutRun& run = line.runs[1];
    EXPECT_EQ(run.font.emTwips, c.em);
    EXPECT_EQ(run.font.strikethrough, c.strikethrough);
    EXPECT_EQ(run.rise, c.rise);
    EXPECT_EQ(run.width, c.width);
    // The line holds the raised ink: its ascent above the baseline, its descent below.
    const std::int32_t plainEm = 240 * c.zoom / 100;
    EXPECT_EQ(line.baseline, std::max(plainEm * 80 / 100, c.em * 80 / 100 + c.rise));
  }
}

TEST_F(LayoutTest, TabsAdvanceToTheNextStopAndEndARun) {
  append("a\tbc\td", plain);
  const TextLayout layout(doc, metrics, LayoutSettings{0, 100});
  const LayoutLine& line = layout.lines()[0];
  const std::vector<std::int32_t> caretX = {0, 120, 720, 840, 960, 1440, 1560};
  EXPECT_EQ(line.caretX, caretX);
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(std::make_pair(line.runs[1].first, line.runs[1].x), std::make_pair(std::size_t{2}, 720));
  const TextLayout zoomed(doc, metrics, LayoutSettings{0, 50});
  EXPECT_EQ(zoomed.lines()[0].caretX[2], 360);
}

TEST_F(LayoutTest, CaretPlacesAndHitTesting) {
  // "one two " [0, 8) and "three" with the end mark [8, 14), each line 240 high.
  append("one two three", plain);
  const TextLayout layout(doc, metrics, LayoutSettings{840, 100});

  struct CaretCase {
    std::size_t position;
    CaretPlace place;
  };
  const CaretCase carets[] = {
      {0, {0, 0, 240}},
      {4, {480, 0, 240}},
      {7, {840, 0, 240}},     // before the space the line wrapped at
      {8, {0, 240, 240}},     // the wrap position is the next line's start
      {13, {600, 240, 240}},  // the end
      {99, {600, 240, 240}},  // beyond the text: its end
  };
  for (const auto& c : carets) EXPECT_EQ(layout.caret(c.position), c.place) << c.position;

  struct HitCase {
    std::int32_t x, y;
    std::size_t position;
  };
  const HitCase hits[] = {
      {0, 0, 0},
      {59, 100, 0},
      {60, 100, 1},      // the middle of "o" belongs to the position after it
      {5000, 10, 7},     // right of a wrapped line: before its last space
      {299, 250, 10},
      {300, 250, 11},
      {5000, 479, 13},   // right of the last line: the end
      {-50, 300, 8},     // left of a line: its start
      {200, -1, 0},      // above the text: the start
      {200, 480, 13},    // below it: the end
  };
  for (const auto& h : hits) EXPECT_EQ(layout.positionAt(h.x, h.y), h.position) << h.x << ", " << h.y;
}

TEST_F(LayoutTest, HitTestingFollowsLinesOfDifferentHeights) {
  Format large = plain;
  large.size = 24;
  append("ab\r\n", large);  // 480 high
  append("cd", plain);      // from 480, 240 high
  const TextLayout layout(doc, metrics, LayoutSettings{0, 200});  // doubled: 960 and 480
  EXPECT_EQ(layout.caret(3), (CaretPlace{0, 960, 480}));
  EXPECT_EQ(layout.positionAt(500, 959), 1u);  // "a" is 480 wide at 24 points and 200 %
  EXPECT_EQ(layout.positionAt(500, 960), 5u);
  EXPECT_EQ(layout.positionAt(100, 960), 3u);
}

TEST_F(LayoutTest, RandomTextKeepsTheLayoutsInvariants) {
  // Lines cover every item in order, wrap only where allowed and never overflow but for a
  // line's first character or its hanging spaces; every caret position is found again at its
  // own caret place.
  const char* pieces[] = {"a", "b", " ", "\t", "\r\n", "\v", "\u65E5", "\u3000", "\U0001F600"};
  Format large = plain;
  large.size = 30;
  large.offset = -40;
  std::mt19937 random(20261224);
  for (int round = 0; round < 200; ++round) {
    doc.clear();
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) append(pieces[random() % std::size(pieces)], random() % 4 == 0 ? large : plain);
    const std::int32_t width = static_cast<std::int32_t>(random() % 1500);
    const std::int32_t zoom = static_cast<std::int32_t>(25 + random() % 300);
    const TextLayout layout(doc, metrics, LayoutSettings{width, zoom});
    const auto& lines = layout.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().first, 0u);
    EXPECT_EQ(lines.back().end, doc.count());
    std::int32_t top = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const LayoutLine& line = lines[l];
      ASSERT_LT(line.first, line.end);
      if (l > 0) {
        EXPECT_EQ(line.first, lines[l - 1].end);
      }
      EXPECT_EQ(line.top, top);
      EXPECT_GT(line.height, 0);
      top += line.height;
      ASSERT_EQ(line.caretX.size(), line.end - line.first);
      std::int32_t contentEnd = 0;  // the right edge of the last character that is no space
      std::size_t characters = 0;
      for (std::size_t i = line.first; i < line.end; ++i) {
        const BStr& text = doc.item(i).text;
        const bool isBreak = i == doc.length() || text == kParagraphText || text == kLineBreakText;
        if (isBreak) {
          EXPECT_EQ(i, line.end - 1) << "a break inside line " << l;
        }
        if (i + 1 < line.end) {
          EXPECT_LT(line.caretX[i - line.first], line.caretX[i + 1 - line.first]);
        }
        if (!isBreak && text != u" " && text != u"\t" && text != u"\u3000" && i + 1 < line.end) {
          contentEnd = line.caretX[i + 1 - line.first];
          ++characters;
        }
        const std::size_t position = i;
        const CaretPlace place = layout.caret(position);
        EXPECT_EQ(layout.positionAt(place.x, place.y), position) << "round " << round;
      }
      // Only a line's first character may stand alone beyond the width.
      const std::string text = automation::toUtf8(doc.text(line.first, std::min(line.end, doc.length()) - line.first));
      if (width > 0 && contentEnd > width) {
        EXPECT_EQ(characters, 1u) << text << " round " << round;
        EXPECT_EQ(line.caretX[1], contentEnd) << text << " round " << round;
      }
    }
  }
}

TEST_F(LayoutTest, AnUpdatedLayoutIsTheLayoutOfTheEditedText) {
  // Random edits of every kind the box makes (inserting, erasing, formatting, the end mark's
  // format, in one go or several before the layout looks), each followed by an update: the
  // lines are those a fresh layout of the edited text has.
  const char* pieces[] = {"a", "bb", " ", "\t", "\r\n", "\v", "\u65E5\u672C", "\U0001F600", "word "};
  Format large = plain;
  large.size = 30;
  large.offset = 20;
  std::mt19937 random(20270103);
  for (int round = 0; round < 60; ++round) {
    doc.clear();
    for (int i = 0; i < 30; ++i) append(pieces[random() % std::size(pieces)], plain);
    const LayoutSettings settings{static_cast<std::int32_t>(400 + random() % 1200), 100};
    TextLayout layout(doc, metrics, settings);
    doc.forgetChanges();
    for (int edit = 0; edit < 25; ++edit) {
      const int edits = 1 + static_cast<int>(random() % 3);
      std::string done;
      for (int k = 0; k < edits; ++k) {
        const std::size_t at = random() % (doc.length() + 1);
        switch (random() % 4) {
          case 0: {
            const Format& f = random() % 3 == 0 ? large : plain;
            doc.insert(at, Content(automation::fromUtf8(pieces[random() % std::size(pieces)]),
                                   ItemFormat{doc.formats().findOrAdd(f), random() % 2 == 0}));
            done += " insert at " + std::to_string(at);
            break;
          }
          case 1: {
            const std::size_t count = std::min<std::size_t>(doc.length() - std::min(at, doc.length()), random() % 6);
            doc.erase(std::min(at, doc.length()), count);
            done += " erase " + std::to_string(count) + " at " + std::to_string(at);
            break;
          }
          case 2:
            doc.setFormatIndex(at, doc.formats().findOrAdd(random() % 2 == 0 ? large : plain));
            done += " format " + std::to_string(at);
            break;
          default:
            doc.setAsianText(std::min(at, doc.length()), random() % 2 == 0);
            done += " flag " + std::to_string(at);
            break;
        }
      }
      layout.update(doc, metrics, settings, doc.changes());
      doc.forgetChanges();
      const TextLayout fresh(doc, metrics, settings);
      ASSERT_EQ(layout.lines(), fresh.lines()) << "round " << round << ", edit " << edit << ":" << done;
    }
  }
}

}  // namespace
}  // namespace zeltapj::richtext
