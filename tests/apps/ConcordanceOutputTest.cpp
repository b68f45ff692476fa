// The lines a session prints for a concordance: the count, the side each text was found on,
// and the cut after a screenful.
#include <gtest/gtest.h>

#include "ConcordanceOutput.h"
#include "lexaro/TranslationStore.h"

#include <string>

namespace zeltapj::apps::testing {
namespace {

using automation::BStr;

// Fills a translation store, lets a concordance window search it and compares the text
// formatConcordance makes of the window. The units must be in the store before show is called, and
// a further show on the same window replaces the earlier result. The first unit's RTF is printed
// as plain text, and the search for tray also finds Tray.
TEST(ConcordanceOutput, CountsTheUnitsAndMarksWhereTheTextWasFound) {
  peers::lexaro::TranslationStore store;
  store.addUnit(u"{\\rtf1 Close the \\b tray\\b0 .}", u"Fermez le bac.");
  store.addUnit(u"Paper jam", u"Bourrage");
  store.addUnit(u"Tray", u"Tray");
  peers::lexaro::ConcordanceWindow window;
  window.show(u"tray", store);
  EXPECT_EQ(formatConcordance(window),
            "concordance \"tray\": 2 units\n"
            "  [source] Close the tray. = Fermez le bac.\n"
            "  [both] Tray = Tray\n");
  window.show(u"jam", store);
  EXPECT_EQ(formatConcordance(window), "concordance \"jam\": 1 unit\n  [source] Paper jam = Bourrage\n");
  window.show(u"cover", store);
  EXPECT_EQ(formatConcordance(window), "concordance \"cover\": 0 units\n");
}

TEST(ConcordanceOutput, ShowsAScreenfulAndCountsTheRest) {
  peers::lexaro::TranslationStore store;
  for (int i = 1; i <= 22; ++i) {
    const std::string n = std::to_string(i);
    // The digits are ASCII, so they can be copied one by one into the wide string.
    store.addUnit(u"Tray " + BStr(n.begin(), n.end()), u"Bac " + BStr(n.begin(), n.end()));
  }
  peers::lexaro::ConcordanceWindow window;
  window.show(u"bac", store);
  const std::string shown = formatConcordance(window);
  EXPECT_TRUE(shown.starts_with("concordance \"bac\": 22 units\n  [translation] Tray 1 = Bac 1\n")) << shown;
  // Of 22 hits 20 are listed, and the line after them counts the other 22 - 20 = 2.
  EXPECT_NE(shown.find("  [translation] Tray 20 = Bac 20\n  ... and 2 more\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Tray 21"), std::string::npos);
}

}  // namespace
}  // namespace zeltapj::apps::testing
