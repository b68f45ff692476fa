// The store's indexed search against a full scan: the same hits in generated memories of
// near-duplicates and of queries with typos, units sharing no whole word, the cap on hits with
// the stored order among equals, spaceless scripts.
#include "lexaro/TranslationStore.h"

#include "lexaro/MatchScore.h"
#include "lexaro/PlainText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;

// Sentences of 8 to 16 words from a vocabulary whose first words are far more frequent.
class SentenceMaker {
 public:
  BStr sentence() {
    BStr text;
    const std::size_t words = 8 + random_() % 9;
    for (std::size_t w = 0; w < words; ++w) {
      if (w > 0) text.push_back(u' ');
      text += word();
    }
    return text;
  }
  BStr word() {
    // Raising 3000 to a uniform power between 0 and 1 spreads the ranks evenly on a logarithmic
    // scale. Rank 1 covers powers up to about 0.087, so roughly one word in twelve is the same
    // one.
    const std::size_t rank = static_cast<std::size_t>(std::pow(kVocabulary, uniform_(random_)));
    BStr word;
    // The number is spelled in base 26, lowest digit first, so different ranks give different
    // words. Rank 1 gives 8, "i"; rank 19 gives 26, "ab".
    std::size_t n = rank + 7;
    do {
      word.push_back(static_cast<char16_t>(u'a' + n % 26));
      n /= 26;
    } while (n > 0);
    return word;
  }
  // The sentence with one word replaced and one removed or doubled.
  BStr edited(const BStr& text) {
    std::vector<BStr> words;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the final word, which no blank
    // follows, is also collected.
    for (std::size_t i = 0; i <= text.size(); ++i)
      if (i == text.size() || text[i] == u' ') {
        words.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    words[random_() % words.size()] = word();
    // The index is drawn after the replacement, so the word removed or doubled can be the new one.
    const std::size_t k = random_() % words.size();
    if (random_() % 2 == 0) words.erase(words.begin() + static_cast<std::ptrdiff_t>(k));
    else words.insert(words.begin() + static_cast<std::ptrdiff_t>(k), words[k]);
    BStr out;
    for (const BStr& w : words) out += (out.empty() ? u"" : u" ") + w;
    return out;
  }

 private:
  static constexpr double kVocabulary = 3000;
  std::mt19937 random_{11};
  std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

TEST(LexaroStore, IndexedSearchFindsTheBestMatchOfAFullScanWithExactScores) {
  SentenceMaker maker;
  TranslationStore store;
  std::vector<BStr> sources;
  for (int u = 0; u < 1000; ++u) {
    sources.push_back(maker.sentence());
    store.addUnit(sources.back(), u"T");
  }
  // Every fourth query is a stored sentence unchanged, the others are edited ones. The largest
  // index is 19 * 47 = 893, inside the 1000 units.
  for (int q = 0; q < 20; ++q) {
    const BStr query = q % 4 == 0 ? sources[q * 47] : maker.edited(sources[q * 47]);
    std::int32_t best = 0;
    // The slow scan over every source sets the score that the index has to reach.
    for (const BStr& source : sources) best = std::max(best, matchScore(query, source));
    const SearchResult result = store.search(query);
    const std::vector<Match>& matches = result.matches();
    // An empty result must stop the test here, since front() below needs an element.
    ASSERT_FALSE(matches.empty()) << automation::toUtf8(query);
    EXPECT_EQ(matches.front().score, best) << automation::toUtf8(query);
    EXPECT_LE(matches.size(), TranslationStore::kMaximumHits);
    for (std::size_t i = 0; i < matches.size(); ++i) {
      // Unit numbers follow the order of adding, which lets them index the sources list directly.
      EXPECT_EQ(matches[i].score, matchScore(query, sources[matches[i].unit])) << i;
      EXPECT_GE(matches[i].score, TranslationStore::kDefaultMinimumScore);
      if (i > 0) {
        // Higher scores come first, and equal scores must have rising unit numbers, so neither
        // duplicates nor an arbitrary order among equals can pass.
        EXPECT_TRUE(matches[i - 1].score > matches[i].score ||
                    (matches[i - 1].score == matches[i].score &&
                     matches[i - 1].unit < matches[i].unit))
            << i;
      }
    }
  }
}

// What a search must give: every unit scored, those at the minimum or above, best first and
// in the stored order among equals, the first kMaximumHits. Plain texts with single spaces,
// so that neither formatting nor layout costs anything.
std::vector<std::pair<std::size_t, std::int32_t>> fullScan(const std::vector<BStr>& sources,
                                                           const BStr& query) {
  std::vector<std::pair<std::size_t, std::int32_t>> hits;
  for (std::size_t u = 0; u < sources.size(); ++u) {
    const std::int32_t score = matchScore(query, sources[u]);
    if (score >= TranslationStore::kDefaultMinimumScore) hits.emplace_back(u, score);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (hits.size() > TranslationStore::kMaximumHits) hits.resize(TranslationStore::kMaximumHits);
  return hits;
}

std::vector<std::pair<std::size_t, std::int32_t>> hitsOf(const SearchResult& result) {
  std::vector<std::pair<std::size_t, std::int32_t>> hits;
  for (const Match& m : result.matches()) hits.emplace_back(m.unit, m.score);
  return hits;
}

// Many near-duplicates that differ in case and a letter or two: more hits than a search
// offers, so the case penalties decide which make the list and in what order.
TEST(LexaroStore, NearDuplicatesDifferingInCaseGiveTheHitsOfAFullScan) {
  std::mt19937 random(17);
  SentenceMaker maker;
  std::vector<BStr> bases;
  for (int b = 0; b < 8; ++b) bases.push_back(maker.sentence());
  auto varied = [&](BStr text) {
    for (int k = static_cast<int>(random() % 4); k > 0; --k) {
      char16_t& c = text[random() % text.size()];
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    }
    if (random() % 3 == 0) text[random() % text.size()] = u'q';
    return text;
  };
  TranslationStore store;
  std::vector<BStr> sources;
  for (int u = 0; u < 400; ++u) {
    sources.push_back(varied(bases[random() % bases.size()]));
    store.addUnit(sources.back(), u"T");
  }
  for (int q = 0; q < 24; ++q) {
    const BStr query = varied(bases[q % bases.size()]);
    EXPECT_EQ(hitsOf(store.search(query)), fullScan(sources, query)) << automation::toUtf8(query);
  }
}

// A typo in every word of four letters or more: the query shares few whole words, or none,
// with the unit it came from, and few units reach the minimum, so every unit is bounded or
// measured. The largest memory is measured by several threads.
TEST(LexaroStore, QueriesWithATypoInEveryWordGiveTheHitsOfAFullScan) {
  for (const auto [units, queries] : {std::pair{600, 12}, std::pair{6000, 2}, std::pair{17000, 1}}) {
    std::mt19937 random(23);
    SentenceMaker maker;
    TranslationStore store;
    std::vector<BStr> sources;
    for (int u = 0; u < units; ++u) {
      sources.push_back(maker.sentence());
      store.addUnit(sources.back(), u"T");
    }
    for (int q = 0; q < queries; ++q) {
      BStr query = sources[static_cast<std::size_t>(q) * 37];
      std::size_t start = 0;
      for (std::size_t i = 0; i <= query.size(); ++i) {
        if (i < query.size() && query[i] != u' ') continue;
        if (i - start >= 4) query[start + 1 + random() % (i - start - 1)] = u"xzq"[random() % 3];
        start = i + 1;
      }
      const auto expected = fullScan(sources, query);
      ASSERT_FALSE(expected.empty()) << automation::toUtf8(query);
      EXPECT_EQ(hitsOf(store.search(query)), expected) << units << ": " << automation::toUtf8(query);
    }
  }
}

// Numbered steps of a few shapes, as in a manual: many units alike, so that the places fill and
// the floor rises, trigrams most units hold stay uncounted, and units are bounded out unmeasured.
// Queries that are stored, differ by a digit or by words, share only a shape, or match nothing.
TEST(LexaroStore, NumberedNearDuplicatesGiveTheHitsOfAFullScan) {
  const char* const topics[] = {"paper tray", "toner cartridge", "front cover", "duplex unit"};
  const char* const parts[] = {"printer", "driver", "network", "cable", "screen", "menu"};
  auto step = [&](int n, const char* shape) {
    return automation::fromUtf8("Step " + std::to_string(n) + " " + shape + " the " + topics[n % 4] +
                                (shape[0] == 's' ? " is opened and closed." : " is checked again."));
  };
  std::mt19937 random(29);
  TranslationStore store;
  std::vector<BStr> sources;
  for (int u = 0; u < 3000; ++u) {
    if (u % 4 != 0) {
      sources.push_back(step(u, "shows how"));
    } else {
      std::string note = "Note " + std::to_string(u) + " on the";
      for (int w = 0; w < 6; ++w) note += std::string(" ") + parts[random() % 6];
      sources.push_back(automation::fromUtf8(note + "."));
    }
    store.addUnit(sources.back(), u"T");
  }
  const BStr queries[] = {
      step(1234, "shows how"),      step(1239, "shows how"),
      step(1236, "explains how"),   step(2999, "explains how"),
      step(77777, "shows how"),     u"Note 1200 on the printer driver menu screen cable.",
      u"Note on the network",       u"Quite unlike anything held in this memory at all",
      u"Step",                      u"x",
  };
  for (const BStr& query : queries)
    EXPECT_EQ(hitsOf(store.search(query)), fullScan(sources, query)) << automation::toUtf8(query);
}

TEST(LexaroStore, UnitsSharingNoWholeWordAreFound) {
  struct Case {
    const char16_t* stored;
    const char16_t* searched;
    std::int32_t score;
  } cases[] = {
      {u"Agendas", u"Agenda", 85},
      {u"Colour", u"Color", 83},
      {u"caf\u00e9", u"cafe", 75},
      {u"Pr\u00fcfung der Ger\u00e4te", u"Prufung der Gerate", 88},
      {u"\u7528\u7d19\u3092\u5165\u308c\u308b", u"\u7528\u7d19\u3092\u5165\u308c\u305f", 83},
  };
  for (const Case& c : cases) {
    TranslationStore store;
    store.addUnit(u"Something else entirely", u"far");
    store.addUnit(c.stored, u"T");
    const SearchResult result = store.search(c.searched);
    ASSERT_EQ(result.matches().size(), 1u) << automation::toUtf8(c.stored);
    EXPECT_EQ(result.matches()[0].unit, 1u);
    EXPECT_EQ(result.matches()[0].score, c.score) << automation::toUtf8(c.stored);
  }
}

TEST(LexaroStore, HitsAreCappedAndEqualScoresKeepTheStoredOrder) {
  TranslationStore store;
  store.addUnit(u"Remove the paper from tray one", u"near");
  // Five more identical units are stored than a search may return, so the cap has to cut among
  // equal scores.
  for (std::size_t u = 1; u <= TranslationStore::kMaximumHits + 5; ++u)
    store.addUnit(u"Remove the paper from tray two", u"same");
  // The query is RTF while the units are plain text, and 100 is still expected because the visible
  // texts are compared.
  const SearchResult result = store.search(u"{\\rtf1 Remove the paper from tray two}");
  ASSERT_EQ(result.matches().size(), TranslationStore::kMaximumHits);
  for (std::size_t i = 0; i < result.matches().size(); ++i) {
    // Unit 0 is the near match. It was stored first but must give way to the full matches, so the
    // hits start at unit 1.
    EXPECT_EQ(result.matches()[i].unit, i + 1);
    EXPECT_EQ(result.matches()[i].score, 100);
  }
}

TEST(LexaroStore, TextWithoutSpacesIsFoundByItsCharacters) {
  TranslationStore store;
  store.addUnit(u"\u7528\u7d19\u3092\u30c8\u30ec\u30a4\u306b\u5165\u308c\u307e\u3059", u"Load paper");
  store.addUnit(u"\u96fb\u6e90\u3092\u5207\u308a\u307e\u3059", u"Power off");
  // One character changed: 10 of 11 alike.
  const SearchResult result =
      store.search(u"\u7528\u7d19\u3092\u30c8\u30ec\u30a4\u304b\u3089\u5165\u308c\u307e\u3059");
  // The second unit shares only a few characters with the query and must stay out of the result.
  ASSERT_EQ(result.matches().size(), 1u);
  EXPECT_EQ(result.matches()[0].unit, 0u);
  // The query has 12 characters: one of the stored 11 is replaced and one is inserted. That leaves
  // 10 of 12 alike, 83.3, expected as 83.
  EXPECT_EQ(result.matches()[0].score, 83);
}

}  // namespace
}  // namespace zeltapj::peers::lexaro
