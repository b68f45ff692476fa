// SentenceMaker: generated sentences for the benchmarks' memories and decks — about 90
// characters over a Zipf-distributed vocabulary of English function words and 20,000 made-up
// content words, deterministic from run to run.
#pragma once

#include "automation/BStr.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zeltapj::bench {

// Instances repeat one another's sequence, since both seeds are fixed. Within an instance, word(),
// sentence() and edited() draw from the same generator, so adding or reordering calls changes all
// later text.
class SentenceMaker {
 public:
  SentenceMaker() {
    static const char* const common[] = {
        "the", "of", "and", "to", "a", "in", "is", "for", "that", "on", "with", "as", "it",
        "be", "by", "this", "are", "or", "from", "at", "not", "you", "can", "your", "all",
        "will", "an", "if", "has", "each", "when", "which", "new", "more", "one", "two"};
    // The function words come first to get the lowest ranks: these 36 words take about 40 % of the
    // draws.
    for (const char* word : common) words_.emplace_back(word, word + std::char_traits<char>::length(word));
    static const char* const syllables[] = {"ka", "ro", "mi", "tel", "sa", "ver", "pon", "li",
                                            "dra", "ne", "qui", "sto", "ma", "ren", "ti", "gal",
                                            "pre", "on", "ex", "ul", "form", "ad", "in", "cor"};
    std::mt19937 random(5);
    // The limit includes the function words. Repeated words are kept, and each copy has its own
    // rank and weight.
    while (words_.size() < 20000) {
      std::string word;
      const int parts = 1 + static_cast<int>(random() % 3);
      for (int p = 0; p < parts; ++p) word += syllables[random() % std::size(syllables)];
      words_.emplace_back(word.begin(), word.end());
    }
    // Zipf weights 1 / rank.
    double total = 0;
    // Running sums 1, 1.5, 1.83 and so on, index for index with words_.
    for (std::size_t rank = 1; rank <= words_.size(); ++rank) {
      total += 1.0 / static_cast<double>(rank);
      cumulative_.push_back(total);
    }
  }

  // Picks the first running sum not below x: x = 1.2 falls to index 1, "of". x never exceeds the
  // last sum, so the index stays in range.
  automation::BStr word() {
    const double x = uniform_(random_) * cumulative_.back();
    return words_[static_cast<std::size_t>(
        std::lower_bound(cumulative_.begin(), cumulative_.end(), x) - cumulative_.begin())];
  }

  automation::BStr sentence() {
    automation::BStr text;
    while (text.size() < 85) {
      if (!text.empty()) text.push_back(u' ');
      text += word();
    }
    // Capitalises by ASCII distance, which holds because every vocabulary word starts with a to z.
    text[0] = static_cast<char16_t>(text[0] - 32);
    text.push_back(u'.');
    return text;
  }

  // A sentence with two words replaced: a fuzzy match of about 85 to 90.
  automation::BStr edited(automation::BStr text) {
    for (int k = 0; k < 2; ++k) {
      // Collected again each round, as a replacement of another length shifts the later words.
      std::vector<std::size_t> starts{0};
      for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == u' ') starts.push_back(i + 1);
      // Skips the first word, keeping the capital. The text needs at least one blank, or the
      // modulo is by zero. Both rounds may pick the same word.
      const std::size_t start = starts[1 + random_() % (starts.size() - 1)];
      std::size_t end = start;
      while (end < text.size() && text[end] != u' ' && text[end] != u'.') ++end;
      text.replace(start, end - start, word());
    }
    return text;
  }

 private:
  std::vector<automation::BStr> words_;
  std::vector<double> cumulative_;
  std::mt19937 random_{9};
  std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace zeltapj::bench
