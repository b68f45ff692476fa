// PlainText: a small RTF text extractor for matching; syntax only, no formatting kept.
#include "lexaro/PlainText.h"

#include <cstdint>
#include <vector>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Destinations whose content is not part of the visible text.
bool isHiddenDestination(BStrView word) {
  for (BStrView hidden : {BStrView(u"fonttbl"), BStrView(u"colortbl"), BStrView(u"stylesheet"),
                          BStrView(u"info"), BStrView(u"pict"), BStrView(u"header"),
                          BStrView(u"footer"), BStrView(u"footnote")}) {
    if (word == hidden) return true;
  }
  return false;
}

class Extractor {
 public:
  explicit Extractor(BStrView rtf) : rtf_(rtf) {}

  BStr run() {
    // A group stack of "hidden" flags: a group inherits its parent's, and a hidden destination
    // word or "\*" at its start hides it.
    std::vector<bool> hidden{false};
    bool groupStart = false;
    while (pos_ < rtf_.size()) {
      const char16_t c = rtf_[pos_];
      if (c == u'{') {
        hidden.push_back(hidden.back());
        groupStart = true;
        ++pos_;
        continue;
      }
      if (c == u'}') {
        if (hidden.size() > 1) hidden.pop_back();
        groupStart = false;
        ++pos_;
        continue;
      }
      if (c == u'\r' || c == u'\n') {  // line breaks in RTF source are not text
        ++pos_;
        continue;
      }
      if (c != u'\\') {
        if (!hidden.back()) out_.push_back(c);
        groupStart = false;
        ++pos_;
        continue;
      }
      controlSequence(hidden, groupStart);
      groupStart = false;
    }
    return out_;
  }

 private:
  void controlSequence(std::vector<bool>& hidden, bool groupStart) {
    ++pos_;  // the backslash
    if (pos_ >= rtf_.size()) return;
    const char16_t c = rtf_[pos_];
    if (!isAsciiLetter(c)) {
      ++pos_;
      if (c == u'*') {
        if (groupStart) hidden.back() = true;
      } else if (c == u'\'') {
        const int hi = pos_ < rtf_.size() ? hexValue(rtf_[pos_]) : -1;
        const int lo = pos_ + 1 < rtf_.size() ? hexValue(rtf_[pos_ + 1]) : -1;
        if (hi >= 0 && lo >= 0) {
          pos_ += 2;
          emit(static_cast<char16_t>(hi * 16 + lo), hidden);
        }
      } else if (c == u'~') {
        emit(u'\u00a0', hidden);
      } else if (c == u'\\' || c == u'{' || c == u'}') {
        emit(c, hidden);
      } else if (c == u'\r' || c == u'\n') {
        emit(u' ', hidden);  // "\<newline>" is a paragraph mark
      }
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < rtf_.size() && isAsciiLetter(rtf_[pos_])) ++pos_;
    const BStrView word = rtf_.substr(start, pos_ - start);
    bool negative = false;
    if (pos_ < rtf_.size() && rtf_[pos_] == u'-') {
      negative = true;
      ++pos_;
    }
    std::int32_t parameter = 0;
    bool hasParameter = false;
    while (pos_ < rtf_.size() && isDigit(rtf_[pos_])) {
      hasParameter = true;
      if (parameter < 100000) parameter = parameter * 10 + (rtf_[pos_] - u'0');
      ++pos_;
    }
    if (pos_ < rtf_.size() && rtf_[pos_] == u' ') ++pos_;  // the delimiting blank belongs to the word

    if (groupStart && isHiddenDestination(word)) {
      hidden.back() = true;
    } else if (word == u"par" || word == u"line" || word == u"tab" || word == u"sect") {
      emit(u' ', hidden);
    } else if (word == u"u" && hasParameter) {
      const std::int32_t value = negative ? -parameter : parameter;
      emit(static_cast<char16_t>(value < 0 ? value + 65536 : value), hidden);
      skipFallback();
    }
  }

  // The one character a reader that knows "\u" skips after it (\uc1, the default).
  void skipFallback() {
    if (pos_ >= rtf_.size()) return;
    if (rtf_[pos_] == u'\\' && pos_ + 1 < rtf_.size() && rtf_[pos_ + 1] == u'\'') {
      pos_ += 4;
    } else if (rtf_[pos_] != u'{' && rtf_[pos_] != u'}' && rtf_[pos_] != u'\\') {
      ++pos_;
    }
  }

  void emit(char16_t c, const std::vector<bool>& hidden) {
    if (!hidden.back()) out_.push_back(c);
  }

  BStrView rtf_;
  std::size_t pos_ = 0;
  BStr out_;
};

}  // namespace

automation::BStr plainTextOf(automation::BStrView rtf) {
  if (!rtf.starts_with(u"{\\rtf")) return automation::BStr(rtf);
  return Extractor(rtf).run();
}

automation::BStr normalisedText(automation::BStrView text) {
  automation::BStr out;
  bool pendingBlank = false;
  for (char16_t c : text) {
    if (isBlank(c) || c == u'\u00a0') {
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out.push_back(u' ');
    pendingBlank = false;
    out.push_back(c);
  }
  return out;
}

}  // namespace zeltapj::peers::lexaro
