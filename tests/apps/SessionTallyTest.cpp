// The summary counted from the searches and stores Lexaro sees, the word count, and the
// progress bar's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ProgressBar.h"
#include "SessionTally.h"

namespace zeltapj::apps {
namespace {

using peers::lexaro::Match;
using peers::lexaro::SearchResult;

// Feeds SessionTally hand-made search results and store calls, and draws ProgressBar into string
// streams. The tally knows a segment by its plain text, with formatting and spacing evened out,
// and its first search settles whether it is exact, fuzzy or new. Later searches and stores of the
// same text must leave that class as it is. The helper numbers the matches by position and takes
// their scores in the order given.
SearchResult found(std::initializer_list<std::int32_t> scores) {
  std::vector<Match> matches;
  for (const std::int32_t s : scores) matches.push_back({matches.size(), s});
  return SearchResult(u"", std::move(matches), {}, {});
}

TEST(SessionTally, EachSegmentCountsOnceByItsBestMatchOfItsFirstSearch) {
  SessionTally tally;
  std::vector<std::string> lines;
  // Called once per newly counted segment, after the summary has been raised: the first line
  // already reads "1.".
  tally.setOnSegment([&](const SessionSummary& s, const SegmentSeen& seen) { lines.push_back(formatSegment(s.segments, seen)); });
  // The best score decides: 100 beside 80 makes the segment exact.
  tally.searched(u"{\\rtf1\\ansi Load the paper.\\par}", found({100, 80}));
  tally.searched(u"{\\rtf1\\ansi Close the {\\b tray}.}", found({99}));  // same text, other formatting
  tally.searched(u"{\\rtf1\\ansi Open the front cover.}", found({}));
  tally.stored(u"{\\rtf1\\ansi Open the front cover.}");
  // Searched again once stored, and spaced differently: the same segment.
  tally.searched(u"{\\rtf1\\ansi Open  the front cover. }", found({100}));
  // A second store of the same text does not count again, so stored stays 1.
  tally.stored(u"{\\rtf1\\ansi Open the front cover.}");
  tally.searched(u"{\\rtf1\\ansi }", found({}));  // nothing to translate

  // Words are counted once per segment: 3 + 3 + 4 = 10.
  EXPECT_EQ(tally.summary(), (SessionSummary{.segments = 3, .exact = 1, .fuzzy = 1, .fresh = 1, .words = 10, .stored = 1}));
  EXPECT_EQ(lines, (std::vector<std::string>{"1. [exact] Load the paper.", "2. [fuzzy 99%] Close the tray.",
                                              "3. [new] Open the front cover."}));
  EXPECT_EQ(formatSummary(tally.summary()), "segments 3: exact 1, fuzzy 1, new 1\nwords 10\nstored 1\n");
}

TEST(ProgressBar, DrawsOnlyWhenEnabledAndLeavesACleanLine) {
  EXPECT_EQ(ProgressBar::line(0, 4), "[..............................] 0/4 segments");
  EXPECT_EQ(ProgressBar::line(2, 4), "[###############...............] 2/4 segments");
  // The total grows to the count when more arrive, so the bar never passes its 30 cells.
  EXPECT_EQ(ProgressBar::line(6, 4), "[##############################] 6/6 segments") << "more came than expected";
  // With nothing to do the bar is full, and the zero total must not be divided by.
  EXPECT_EQ(ProgressBar::line(0, 0), "[##############################] 0/0 segments");

  std::ostringstream off;
  {
    ProgressBar bar(off, false);
    bar.show(1, 2);
  }
  EXPECT_EQ(off.str(), "");

  std::ostringstream on;
  {
    // The inner scope ends the bar's life before the stream is read, because its destructor wipes
    // the line.
    ProgressBar bar(on, true);
    bar.show(1, 2);
    bar.show(1, 2);  // the same line is not drawn again
    bar.show(10, 20);
  }
  const std::string a = ProgressBar::line(1, 2), b = ProgressBar::line(10, 20);
  // Each drawing starts with a carriage return and covers the last one. At the end, blanks as wide
  // as the last line and one more return leave the cursor at the start of an empty line.
  EXPECT_EQ(on.str(), "\r" + a + "\r" + b + "\r" + std::string(b.size(), ' ') + "\r");
}

}  // namespace
}  // namespace zeltapj::apps
