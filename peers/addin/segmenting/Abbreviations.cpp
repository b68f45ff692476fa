// Abbreviations: the word lists and the shapes of initials and day numbers.
#include "addin/segmenting/Abbreviations.h"

#include "addin/segmenting/SegmentCharacters.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace zeltapj::peers::addin::segmenting {

namespace {

// Decides whether a point leaves its sentence open, from the word before it and the text after it.
// Words that hold it open by themselves are tested first, then those that depend on what follows.
// The lists hold words without their final point and are compared whole and case-sensitively; just
// the first letter gets some leeway, in listedAnyStart.
constexpr std::u16string_view kAlwaysOpen[] = {
    u"Mr",  u"Mrs", u"Ms",  u"Dr",  u"Prof", u"St",  u"Jr",   u"Sr",  u"vs",  u"etc", u"cf",  u"approx", u"ca",
    u"dept", u"est", u"incl", u"Hr",  u"Fr",  u"bzw", u"usw", u"vgl", u"ggf", u"evtl", u"inkl", u"sog", u"Str",
    u"Tel", u"Jan", u"Feb", u"Mar", u"Apr", u"Jun",  u"Jul", u"Aug", u"Sep", u"Sept", u"Oct", u"Nov", u"Dec",
    u"Mär", u"Okt", u"Dez"};

constexpr std::u16string_view kBeforeNumbers[] = {u"No",  u"Nos", u"Nr",  u"Fig", u"Figs", u"p",   u"pp",
                                                  u"Vol", u"Ch",  u"Sec", u"Art", u"Abb",  u"Kap", u"S"};

constexpr std::u16string_view kMonthNames[] = {
    u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September", u"October",
    u"November", u"December", u"Januar", u"Jänner", u"Februar", u"März", u"Mai", u"Juni", u"Juli", u"Oktober",
    u"Dezember"};

template <std::size_t N>
bool listed(const std::u16string_view (&list)[N], std::u16string_view word) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// As written, or with the capital a sentence's first word takes ("Vgl.", "Etc.").
bool listedAnyStart(std::u16string_view word) {
  if (listed(kAlwaysOpen, word)) return true;
  // The emptiness test must come first, since front() needs a character. Only A to Z is lowered
  // here.
  if (word.empty() || !(word.front() >= u'A' && word.front() <= u'Z')) return false;
  std::u16string lowered(word);
  // In ASCII a small letter lies 0x20 above its capital: 'V' (0x56) becomes 'v' (0x76), so "Vgl"
  // is found as "vgl". The reverse is not tried, so "mr" does not match "Mr".
  lowered.front() = static_cast<char16_t>(lowered.front() + 0x20);
  return listed(kAlwaysOpen, lowered);
}

bool isLetter(char16_t c) { return isUpperCase(c) || isLowerCase(c); }

// "J", or "e.g", "U.S", "z.B": single letters with points between them.
bool isInitials(std::u16string_view word) {
  if (word.size() == 1) return isUpperCase(word.front());
  // With the last point left out, n letters have n - 1 points between them, so the length is odd:
  // "z.B" is 3, "U.S.A" is 5.
  if (word.size() < 3 || word.size() % 2 == 0) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (i % 2 == 0 ? !isLetter(word[i]) : word[i] != u'.') return false;
  }
  return true;
}

// Stops at the first non-letter, so "Mai," still compares as "Mai"; text starting with a digit or
// a quote gives an empty word, which is in no list.
std::u16string_view firstWord(std::u16string_view text) {
  std::size_t n = 0;
  while (n < text.size() && isLetter(text[n])) ++n;
  return text.substr(0, n);
}

bool isDayNumber(std::u16string_view word) {
  // Checks the shape and not the value: "24" and "99" pass, while "2024" is too long, so a year
  // before a month's name does not hold the sentence open.
  return !word.empty() && word.size() <= 2 && std::all_of(word.begin(), word.end(), isDigit);
}

}  // namespace

bool keepsSentenceOpen(std::u16string_view word, std::u16string_view next) {
  if (word.empty()) return false;
  if (listedAnyStart(word) || isInitials(word)) return true;
  // A listed word is settled here either way: "Fig" before "3 shows" stays open, before "(3)" it
  // does not, because the bracket is no digit.
  if (listed(kBeforeNumbers, word)) return !next.empty() && isDigit(next.front());
  return isDayNumber(word) && listed(kMonthNames, firstWord(next));
}

}  // namespace zeltapj::peers::addin::segmenting
