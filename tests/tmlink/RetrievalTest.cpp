// Retrieval on the editor window: the search with its match display, stepping through the
// matches, the translation fetched into the target box, and concordance.
#include <gtest/gtest.h>

#include "WindowLinkFixture.h"

namespace zeltapj::tmlink::testing {
namespace {

using automation::BStr;

// Runs the link against a small memory and checks what comes back to the window. searchFor puts a
// segment into the source box and calls Search; the matches then stand in lexaro.result(), their
// scores on the Navigate controls, and GetTranslation brings the current match into the target
// box. Each test gets a fresh fixture, so matches found in one test never reach another. A
// scripted click takes effect only when deliver() runs, while calls on link() act at once.
constexpr const char16_t* kSegment = u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Verdana;}}\\f0\\fs24 Paper jam in tray 2\\par}";

class RetrievalTest : public WindowLinkTest {
 protected:
  // Measured against kSegment the units drift away step by step: the same text, another digit,
  // then added words as well, which gives the falling scores the display tests need. The first
  // translation carries \ansicpg1252, so a header put right after the letters \ansi would leave
  // "cpg1252" behind as text.
  RetrievalTest() {
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam in tray 2}", u"{\\rtf1\\ansicpg1252\\deff0\\f0 Bourrage papier bac 2}");
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam in tray 3}", u"{\\rtf1\\ansi Bourrage papier bac 3}");
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam in the upper tray 3}", u"{\\rtf1\\ansi Bourrage bac haut 3}");
  }

  [[nodiscard]] std::int32_t scoreOf(std::size_t match) const { return lexaro.result().matches().at(match).score; }
  [[nodiscard]] static BStr percent(std::int32_t score) { return automation::fromUtf8(std::to_string(score)) + u"%"; }

  struct Display {
    BStr left, score, right;
    bool leftOn, scoreOn, rightOn, getOn;
    friend bool operator==(const Display&, const Display&) = default;
  };
  // Navigate(2) is the score in the middle and Navigate(1) the right side, so the indexes run 0,
  // 2, 1 to follow the field order of Display.
  [[nodiscard]] Display display() {
    editor::frmPPWindow& w = window();
    return Display{w.Navigate(0).caption(), w.Navigate(2).caption(),    w.Navigate(1).caption(),
                   w.Navigate(0).enabled(), w.Navigate(2).enabled(),    w.Navigate(1).enabled(),
                   w.ToolsLX().button(u"Get").enabled()};
  }
};

TEST_F(RetrievalTest, SearchSendsTheSourceWithoutParagraphWordsAndShowsTheMatchesAroundTheCurrentOne) {
  searchFor(kSegment);
  ASSERT_EQ(lexaro.searches().size(), 1u);
  EXPECT_EQ(lexaro.searches().back().find(u"\\par"), BStr::npos);
  EXPECT_NE(lexaro.searches().back().find(u"Paper jam in tray 2"), BStr::npos);
  ASSERT_EQ(lexaro.result().matches().size(), 3u);
  const std::int32_t exact = scoreOf(0), second = scoreOf(1), third = scoreOf(2);
  ASSERT_GE(exact, 99) << "the same text; the formatting may cost a point";
  ASSERT_LT(second, 100);
  ASSERT_LT(third, second);

  // On the best match there is nothing to the left, so that side is a bare "<" and disabled, while
  // the right side announces the next score.
  EXPECT_EQ(display(), (Display{u"<", percent(exact), u"> " + percent(second), false, true, true, true}));
  EXPECT_EQ(link().CurrentScore(), exact);
  EXPECT_EQ(lexaro.result().currentMatchIndex(), 0u) << "reading the neighbours returns to the current match";

  // The next-match button, as the translator clicks it.
  script.click("frmPPWindow.Navigate(1)");
  deliver();
  EXPECT_EQ(display(), (Display{percent(exact) + u" <", percent(second), u"> " + percent(third), true, true, true, true}));
  EXPECT_EQ(link().CurrentScore(), second);
  link().NavigateRight();
  // The last match mirrors the first: the right side is bare and off, the left shows the score one
  // step back.
  EXPECT_EQ(display(), (Display{percent(second) + u" <", percent(third), u">", true, true, false, true}));
  link().NavigateRight();  // no further match: nothing moves
  EXPECT_EQ(lexaro.result().currentMatchIndex(), 2u);
  script.click("frmPPWindow.Navigate(0)");
  deliver();
  EXPECT_EQ(link().CurrentScore(), second);
  EXPECT_EQ(textOf(target()), u"") << "navigating leaves the target alone";
}

TEST_F(RetrievalTest, NoMatchEmptiesTheDisplayAndCopiesTheSourceOnlyWhenLexaroSaysSo) {
  struct Case {
    automation::Variant copySource;
    const char16_t* expectedTarget;
  };
  // Only a true answer copies the source; Null counts as a no, just like false.
  const Case cases[] = {{automation::Variant(true), u"Printer on fire"},
                        {automation::Variant(false), u"kept"},
                        {automation::Variant::null(), u"kept"}};
  for (const Case& c : cases) {
    lexaro.setCopySource(c.copySource);
    // Plain text is put back in every round, so neither the copied text nor its bold from the
    // first case can pass for a result of the next.
    target().setTextRTF(u"{\\rtf1\\ansi kept}");
    searchFor(u"{\\rtf1\\ansi\\b Printer on fire\\par}");
    EXPECT_EQ(display(), (Display{u"<", u"", u">", false, false, false, false}));
    EXPECT_EQ(link().CurrentScore(), 0);
    // True is returned in all three cases, even when nothing was copied.
    EXPECT_TRUE(link().GetTranslation());
    EXPECT_EQ(textOf(target()), BStr(c.expectedTarget));
    EXPECT_EQ(target().Characters().Item(1).Format().value().bold, c.copySource == automation::Variant(true))
        << "a copy keeps the source's formatting";
  }
}

TEST_F(RetrievalTest, TranslationTakesTheSourceFontsAndLeavesNoPartOfTheAnsiWordAsText) {
  searchFor(kSegment);
  ASSERT_TRUE(link().GetTranslation());
  EXPECT_EQ(textOf(target()), u"Bourrage papier bac 2");
  // The stored translation names \f0 but has no font table, so Verdana can only have come from the
  // source box.
  EXPECT_EQ(target().Characters().Item(1).Format().AsianFont().Name(), u"Verdana")
      << "font 0 of the translation is the source box's font 0";
  // Count() includes the end mark: item Count() is the mark and item Count() - 1 the last real
  // character.
  const richtext::CharactersObject characters = target().Characters();
  EXPECT_EQ(characters.Item(characters.Count()).FormatIndex(), characters.Item(characters.Count() - 1).FormatIndex())
      << "what is typed at the end looks like the last character";

  // A fuzzy match is fetched once it is the current one.
  link().NavigateRight();
  ASSERT_TRUE(link().GetTranslation());
  EXPECT_EQ(textOf(target()), u"Bourrage papier bac 3");
}

TEST_F(RetrievalTest, TheEndMarkTakesTheFormatOfATranslationsLastCharacter) {
  // The bold group closes before the text ends, so the reader leaves the end mark plain.
  lexaro.addUnit(u"{\\rtf1\\ansi Fold the tray}", u"{\\rtf1\\ansi Plier {\\b le bac}}");
  searchFor(u"{\\rtf1\\ansi Fold the tray\\par}");
  ASSERT_TRUE(link().GetTranslation());
  const richtext::CharactersObject characters = target().Characters();
  // Twelve characters of text make the end mark item 13 and the bold "c" item 12.
  ASSERT_EQ(textOf(target()), u"Plier le bac");
  EXPECT_TRUE(characters.Item(characters.Count() - 1).Format().value().bold);
  EXPECT_TRUE(characters.Item(characters.Count()).Format().value().bold) << "text typed at the end would not be bold";
}

TEST_F(RetrievalTest, ConcordanceLooksForTheSelectionOfTheActiveBoxOnly) {
  searchFor(kSegment);
  target().setTextRTF(u"{\\rtf1\\ansi Bourrage papier}");
  link().Concordance();
  EXPECT_TRUE(lexaro.concordances().empty()) << "nothing selected";

  // Selection offsets start at 0: "Bourrage " takes up 0 to 8, so start 9 with length 6 covers
  // "papier".
  target().Selection().setSelStart(9);
  target().Selection().setSelLength(6);
  link().Concordance();
  ASSERT_EQ(lexaro.concordances(), (std::vector<BStr>{u"papier"}));
  // "papier" occurs in the translations for tray 2 and tray 3, but not in "Bourrage bac haut 3".
  EXPECT_EQ(lexaro.concordanceHits().size(), 2u) << "the hits Lexaro shows";

  // The source box once it has had the focus.
  window().SourceSlot().setFocus();
  // The target still has "papier" selected, so finding "Paper" below shows that the active box
  // decides.
  ASSERT_EQ(window().ActiveBox(), &source());
  source().Selection().setSelStart(0);
  source().Selection().setSelLength(5);
  link().Concordance();
  EXPECT_EQ(lexaro.concordances().back(), u"Paper");
}

}  // namespace
}  // namespace zeltapj::tmlink::testing
