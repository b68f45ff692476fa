// Tests of the add-in's sentence segmenter: where sentences end in English, German and
// Japanese text, what leaves them open, the gaps between them, and segments mapped onto runs.
#include <gtest/gtest.h>

#include "addin/segmenting/SentenceSegmenter.h"
#include "addin/segmenting/TextRange.h"

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeltapj::peers::addin::segmenting {
namespace {

using Text = std::u16string;

// A row gives the expected segments as texts instead of offsets. The test cuts those texts out of
// the paragraph with the returned ranges, so a range that is one character off shows up as a
// readable wrong string. An empty list means that the paragraph must yield no segment.
struct SegmentCase {
  const char* name;
  Text paragraph;
  std::vector<Text> segments;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SegmentCase. Without it a failing case would be printed as the raw bytes of the struct
// instead of its name.
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class SentenceSegmentsTest : public ::testing::TestWithParam<SegmentCase> {};

// The test's own idea of white space, kept apart from the segmenter's so that the two check each
// other. 11 is the vertical tab, the \v that stands for a line break inside a paragraph; 0xA0 is
// the no-break space and 0x3000 the ideographic space. A character missing here makes a correct
// gap fail.
bool isGapCharacter(char16_t c) {
  return c == u' ' || c == u'\t' || c == 11 || c == u'\n' || c == u'\r' || c == 0xA0 || c == 0x3000;
}

// Every paragraph: the segments are the expected texts, and they with the gaps between them
// give back the paragraph, the gaps holding white space only.
TEST_P(SentenceSegmentsTest, CutsWhereSentencesEnd) {
  const SegmentCase& c = GetParam();
  const std::vector<TextRange> ranges = sentenceSegments(c.paragraph);
  std::vector<Text> texts;
  Text rebuilt;
  // The end of the previous segment, and so the start of the next gap. In "  One.   Two.  " it
  // goes from 0 to 6 to 13, with the segments at 2 and 9 and two blanks left over at the end.
  std::size_t at = 0;
  for (const TextRange& range : ranges) {
    // These three stop the test at once because the lines below depend on them: range.start - at
    // is unsigned and would wrap on an overlap, and front() and back() need a segment that is not
    // empty.
    ASSERT_GE(range.start, at) << "segments overlap or go backwards";
    ASSERT_LE(range.end(), c.paragraph.size());
    ASSERT_GT(range.length, 0u);
    const Text gap = c.paragraph.substr(at, range.start - at);
    for (const char16_t g : gap) EXPECT_TRUE(isGapCharacter(g)) << "a gap holds " << int(g);
    texts.push_back(c.paragraph.substr(range.start, range.length));
    // White space at either edge belongs to the gap. A segment that kept it would still rebuild
    // the paragraph, so it needs a check of its own.
    EXPECT_FALSE(isGapCharacter(texts.back().front()) || isGapCharacter(texts.back().back())) << "untrimmed segment";
    rebuilt += gap + texts.back();
    at = range.end();
  }
  // What follows the last segment is a gap too. For a blank paragraph there are no ranges, at is
  // still 0, and this loop checks the whole text.
  for (std::size_t i = at; i < c.paragraph.size(); ++i) EXPECT_TRUE(isGapCharacter(c.paragraph[i]));
  rebuilt += c.paragraph.substr(at);
  EXPECT_EQ(rebuilt, c.paragraph);
  EXPECT_EQ(texts, c.segments);
}

// A terminator needs white space after it here: "Save.Then" stays whole. The line break counts as
// such white space after a point ("Agenda.\vItem one." is cut) but ends nothing by itself. Closing
// quotes and brackets stay with the sentence before them. What follows matters as well: a small
// letter keeps the sentence open, and after an ellipsis a digit does too, while a capital closes
// it.
INSTANTIATE_TEST_SUITE_P(
    English, SentenceSegmentsTest,
    ::testing::Values(
        SegmentCase{"two_sentences", u"The deck is ready. Send it today.", {u"The deck is ready.", u"Send it today."}},
        SegmentCase{"question_and_exclamation", u"Ready? Yes! Go.", {u"Ready?", u"Yes!", u"Go."}},
        SegmentCase{"terminator_runs", u"Really?! Yes!!! Fine.", {u"Really?!", u"Yes!!!", u"Fine."}},
        SegmentCase{"no_terminator", u"Quarterly results", {u"Quarterly results"}},
        SegmentCase{"blanks_around_and_between", u"  One.   Two.  ", {u"One.", u"Two."}},
        SegmentCase{"tab_and_no_break_space", u"One.\tTwo.\u00A0Three.", {u"One.", u"Two.", u"Three."}},
        SegmentCase{"closing_quote_stays", u"He said \"Go!\" Then he left.", {u"He said \"Go!\"", u"Then he left."}},
        SegmentCase{"typographic_quote_and_bracket", u"(See the chart.) “It works.” Done.",
                    {u"(See the chart.)", u"“It works.”", u"Done."}},
        SegmentCase{"small_letter_goes_on", u"“Why?” he asked. It was late.", {u"“Why?” he asked.", u"It was late."}},
        SegmentCase{"point_before_word_without_space", u"Click Save.Then close.", {u"Click Save.Then close."}},
        SegmentCase{"line_break_ends_nothing", u"First line\vsecond line. Next.", {u"First line\vsecond line.", u"Next."}},
        SegmentCase{"line_break_after_terminator", u"Agenda.\vItem one.", {u"Agenda.", u"Item one."}},
        SegmentCase{"ellipsis_then_capital", u"I see... Then we go.", {u"I see...", u"Then we go."}},
        SegmentCase{"ellipsis_then_small", u"Wait... what? No.", {u"Wait... what?", u"No."}},
        SegmentCase{"ellipsis_character", u"Well… We tried.", {u"Well…", u"We tried."}},
        SegmentCase{"ellipsis_then_number", u"Count to... 3 times.", {u"Count to... 3 times."}},
        SegmentCase{"ellipsis_at_end", u"And so on...", {u"And so on..."}}));

// Known abbreviations keep the sentence open even before a capital, so "etc. The rest." is one
// segment, while an unknown word such as "USD." ends it. "No." depends on its follower: "No. 5"
// goes on, "No. I" is cut. A single capital counts as an initial, a single small letter does not.
// The abbreviation must be the whole word, so "Gms." is not taken for "Ms.", and a closing quote
// after the point, as in "Dr.\"", ends the sentence all the same.
INSTANTIATE_TEST_SUITE_P(
    Abbreviations, SentenceSegmentsTest,
    ::testing::Values(
        SegmentCase{"titles", u"Mr. Smith met Dr. Jones. They talked.", {u"Mr. Smith met Dr. Jones.", u"They talked."}},
        SegmentCase{"eg_ie", u"Use colours, e.g. Red. Or i.e. Blue. Done.", {u"Use colours, e.g. Red.", u"Or i.e. Blue.",
                                                                              u"Done."}},
        SegmentCase{"etc_inside_paragraph", u"Apples, pears etc. The rest.", {u"Apples, pears etc. The rest."}},
        SegmentCase{"etc_at_paragraph_end", u"We need pens, paper, etc.", {u"We need pens, paper, etc."}},
        SegmentCase{"capitalised_at_start", u"Etc. Cf. Fig. 3. Done.", {u"Etc. Cf. Fig. 3.", u"Done."}},
        SegmentCase{"initials", u"J. R. R. Tolkien wrote it. We read it.", {u"J. R. R. Tolkien wrote it.", u"We read it."}},
        SegmentCase{"initial_in_brackets", u"See (J. Smith) here.", {u"See (J. Smith) here."}},
        SegmentCase{"country_initials", u"Made in the U.S. By hand.", {u"Made in the U.S. By hand."}},
        SegmentCase{"no_before_number", u"See No. 5 in Fig. 2 on p. 7. Thanks.", {u"See No. 5 in Fig. 2 on p. 7.",
                                                                                  u"Thanks."}},
        SegmentCase{"no_as_answer", u"No. I won't.", {u"No.", u"I won't."}},
        SegmentCase{"month_abbreviation", u"Due Jan. 5. Late fees apply.", {u"Due Jan. 5.", u"Late fees apply."}},
        SegmentCase{"unknown_word_ends", u"It costs 5 USD. Pay now.", {u"It costs 5 USD.", u"Pay now."}},
        SegmentCase{"title_then_name_ends", u"The Mrs. Doubtfire. A film.", {u"The Mrs. Doubtfire.", u"A film."}},
        SegmentCase{"abbreviation_is_a_whole_word", u"We met at Ms. Lee's. Then: Gms. Next.",
                    {u"We met at Ms. Lee's.", u"Then: Gms.", u"Next."}},
        SegmentCase{"lowercase_i_is_no_initial", u"Plan a. Then b.", {u"Plan a.", u"Then b."}},
        SegmentCase{"point_after_closer_ends", u"He was called \"Dr.\" Then he quit.", {u"He was called \"Dr.\"",
                                                                                        u"Then he quit."}}));

// Points, question marks and other signs inside a number or an address have no white space after
// them and cut nothing; the mark at its end does, as in "a.html?x=1. It". A whole number before a
// point ends the sentence when an ordinary capitalised word follows: "We sold 12. Next" is cut
// after "12.".
INSTANTIATE_TEST_SUITE_P(
    NumbersAndAddresses, SentenceSegmentsTest,
    ::testing::Values(
        SegmentCase{"decimal", u"Growth was 3.5 percent. Good.", {u"Growth was 3.5 percent.", u"Good."}},
        SegmentCase{"german_amount", u"Es kostet 1.000,50 Euro. Danke.", {u"Es kostet 1.000,50 Euro.", u"Danke."}},
        SegmentCase{"version", u"Install v1.2.3. Then restart.", {u"Install v1.2.3.", u"Then restart."}},
        SegmentCase{"number_then_point_ends", u"We sold 12. Next year more.", {u"We sold 12.", u"Next year more."}},
        SegmentCase{"url", u"Visit www.example.com/a.html?x=1. It helps.", {u"Visit www.example.com/a.html?x=1.",
                                                                            u"It helps."}},
        SegmentCase{"url_with_scheme", u"Go to https://example.org/?q=a.b! Now.", {u"Go to https://example.org/?q=a.b!",
                                                                                   u"Now."}},
        SegmentCase{"email", u"Write to first.last@mail.example.de. We answer.", {u"Write to first.last@mail.example.de.",
                                                                                  u"We answer."}}));

// sentenceSegments is given no language, so these rules hold beside the English ones. "24.
// Dezember" stays together although "12. Next" is cut; the difference lies in the word after the
// number. The quote that closes „Komm.“ is the same character that opens “It works.” in the
// English cases, so its role depends on where it stands. Capital and small letters have to be told
// apart beyond ASCII: "Über" starts a sentence, "über" goes on.
INSTANTIATE_TEST_SUITE_P(
    German, SentenceSegmentsTest,
    ::testing::Values(
        SegmentCase{"zb_and_usw", u"Farben, z.B. Rot, Blau usw. sind erlaubt. Gut.",
                    {u"Farben, z.B. Rot, Blau usw. sind erlaubt.", u"Gut."}},
        SegmentCase{"date", u"Am 24. Dezember ist frei. Am 3. Mai nicht.", {u"Am 24. Dezember ist frei.",
                                                                          u"Am 3. Mai nicht."}},
        SegmentCase{"german_quotes", u"Er sagte: „Komm.“ Dann ging er.", {u"Er sagte: „Komm.“", u"Dann ging er."}},
        SegmentCase{"umlaut_capital", u"Das ist gut. Über alles.", {u"Das ist gut.", u"Über alles."}},
        SegmentCase{"small_umlaut_goes_on", u"Siehe Abschn. über Preise.", {u"Siehe Abschn. über Preise."}}));

// The ideographic full stop, its half-width form and the full-width marks cut without any white
// space after them, unlike the Latin point in "2.0です". A closing bracket is still drawn into the
// segment before the cut. The ellipsis does not behave like the full stop: with text directly
// after it, the sentence goes on.
INSTANTIATE_TEST_SUITE_P(
    Japanese, SentenceSegmentsTest,
    ::testing::Values(
        SegmentCase{"full_stops", u"これはペンです。あれは本です。", {u"これはペンです。", u"あれは本です。"}},
        SegmentCase{"full_width_marks", u"本当？はい！了解。", {u"本当？", u"はい！", u"了解。"}},
        SegmentCase{"closing_bracket", u"「行こう。」彼は言った。", {u"「行こう。」", u"彼は言った。"}},
        SegmentCase{"ideographic_space", u"終わり。\u3000次へ。", {u"終わり。", u"次へ。"}},
        SegmentCase{"half_width_stop", u"ｱｲｳ｡ｴｵ", {u"ｱｲｳ｡", u"ｴｵ"}},
        SegmentCase{"mixed_scripts", u"PowerPoint 2.0です。OK. Next.", {u"PowerPoint 2.0です。", u"OK.", u"Next."}},
        SegmentCase{"ellipsis_inside", u"そして……次に進む。", {u"そして……次に進む。"}}));

// Blank paragraphs give no segment at all rather than an empty one, while punctuation alone is
// still text and forms a segment. A group of terminators is cut once, at its end. The emoji takes
// two UTF-16 units, and offsets count units, so a cut or trim must not fall between them.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SentenceSegmentsTest,
    ::testing::Values(SegmentCase{"empty", u"", {}}, SegmentCase{"blank", u"   \t ", {}},
                      SegmentCase{"line_breaks_only", u"\v\v", {}},
                      SegmentCase{"punctuation_only", u"?!...", {u"?!..."}},
                      SegmentCase{"punctuation_groups", u"!!! ???", {u"!!!", u"???"}},
                      SegmentCase{"lone_point", u" . ", {u"."}},
                      SegmentCase{"point_then_sentence", u". Next.", {u".", u"Next."}},
                      SegmentCase{"quotes_only", u"\"\"", {u"\"\""}},
                      SegmentCase{"surrogate_pair_kept", u"Smile \U0001F600. Next \U0001F600!",
                                  {u"Smile \U0001F600.", u"Next \U0001F600!"}}));

// Paragraphs drawn from the characters the rules look at: whatever the mix, the segments are
// in order, trimmed, and the gaps between them hold white space only.
TEST(SentenceSegments, KeepTheirShapeOnRandomParagraphs) {
  // The letters are chosen so that abbreviations, initials, numbers and addresses can arise by
  // chance, and the accented pair tests upper and lower case outside ASCII.
  const std::u16string alphabet = u"aZ9 .!?\u2026\u3002\uFF01\"')(\u300D\v\u3000@/:,eg.J\u00E9\u00C9";
  // With a fixed seed the round number in a failure message is enough to reproduce the paragraph.
  // The generator's sequence is set by the C++ standard, and taking the remainder avoids the
  // library distributions, whose results may differ between implementations.
  std::mt19937 random(20261224);
  for (int round = 0; round < 3000; ++round) {
    // The length runs from 0 to 39, so empty paragraphs occur as well.
    std::u16string paragraph(random() % 40, u' ');
    for (char16_t& c : paragraph) c = alphabet[random() % alphabet.size()];
    std::size_t at = 0;
    for (const TextRange& range : sentenceSegments(paragraph)) {
      ASSERT_GE(range.start, at) << "round " << round;
      ASSERT_GT(range.length, 0u);
      ASSERT_LE(range.end(), paragraph.size());
      for (std::size_t i = at; i < range.start; ++i) ASSERT_TRUE(isGapCharacter(paragraph[i])) << "round " << round;
      // Both indexes are valid because of the asserts above: a length over zero keeps end() - 1
      // inside the segment, and end() does not pass the paragraph.
      ASSERT_FALSE(isGapCharacter(paragraph[range.start]) || isGapCharacter(paragraph[range.end() - 1]));
      at = range.end();
    }
    for (std::size_t i = at; i < paragraph.size(); ++i) ASSERT_TRUE(isGapCharacter(paragraph[i])) << "round " << round;
  }
}

// A RunPiece holds the run's index, the start within that run and the length. The first segment is
// 16 characters long and splits into 6 + 3 + 7. The second starts at 17 in the paragraph; the last
// run starts at 9, so the piece starts at 17 - 9 = 8 and is 4 long. The blank at 16 is the gap and
// lies in no piece.
TEST(RunPieces, MapsASegmentOntoTheRunsThatHoldIt) {
  // "Hello " "big" " world. Bye." as three runs; the second segment lies in the last run.
  const std::u16string paragraph = u"Hello big world. Bye.";
  // The empty run at index 2 gets no piece but still counts, which is why the last run appears as
  // 3 in the results.
  const std::vector<std::size_t> runs = {6, 3, 0, 12};
  const std::vector<TextRange> segments = sentenceSegments(paragraph);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(runPieces(segments[0], runs), (std::vector<RunPiece>{{0, 0, 6}, {1, 0, 3}, {3, 0, 7}}));
  EXPECT_EQ(runPieces(segments[1], runs), (std::vector<RunPiece>{{3, 8, 4}}));
  // An empty range at the very end, 21, is allowed and touches no run. The range below reaches 20
  // + 2 = 22, past the 21 characters that the runs add up to, and is refused instead of being cut
  // short.
  EXPECT_EQ(runPieces(TextRange{21, 0}, runs), std::vector<RunPiece>{});
  EXPECT_THROW((void)runPieces(TextRange{20, 2}, runs), std::out_of_range);
}

}  // namespace
}  // namespace zeltapj::peers::addin::segmenting
