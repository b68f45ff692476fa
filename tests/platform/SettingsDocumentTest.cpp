// Tests of the settings file format: escaping round trips, readable output, damaged lines.
#include <gtest/gtest.h>

#include "platform/SettingsDocument.h"
#include "platform/SettingsEscaping.h"

#include <string>
#include <vector>

namespace zeltapj::platform {
namespace {

using automation::BStr;

// Names and values that a naive INI writer would mangle.
std::vector<BStr> awkwardTexts() {
  // Besides format characters and line breaks, the list has texts that look like escapes already,
  // lone surrogates that UTF-8 cannot carry, an embedded zero character, and U+FFFD itself, which
  // must not be confused with a failed decoding.
  return {u"",
          u"plain",
          u"a=b=c",
          u"[section]",
          u"]",
          u"line1\nline2",
          u"cr\ronly",
          u"\r\n",
          u"  leading and trailing  ",
          u" ",
          u"tab\there",
          u"back\\slash\\",
          u"\\n not an escape",
          u";comment-like",
          u"#hash",
          u"日本語(&J)",
          u"emoji \U0001F600",
          BStr(u"lone ") + char16_t(0xD800) + u" high",
          BStr(1, char16_t(0xDC01)),
          BStr(u"nul") + char16_t(0) + u"inside",
          u"\x01\x1F\x7F",
          u"%u20AC",
          u"\uFFFD"};
}

// No line break at all, and each character that ends a key or starts a header or comment
// stands behind a backslash.
bool onlyEscapedSpecials(const std::string& escaped) {
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '\\') {
      // The character behind a backslash is already escaped and is skipped unchecked: in "a\=b"
      // the equals sign passes, in "a=b" it returns false. A backslash at the very end steps past
      // the end and ends the loop; the round-trip check covers that case.
      ++i;
    } else if (std::string_view("\r\n=[];#").find(escaped[i]) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// Checks both directions: the escaped form must be harmless to the line format, and unescaping
// must restore the exact text, including outer blanks and the empty text.
TEST(SettingsEscaping, EveryTextRoundTrips) {
  for (const BStr& text : awkwardTexts()) {
    const std::string escaped = escapeSettingText(text);
    EXPECT_TRUE(onlyEscapedSpecials(escaped)) << escaped;
    EXPECT_EQ(unescapeSettingText(escaped), text) << escaped;
  }
}

TEST(SettingsEscaping, RejectsWhatNoWriterProduces) {
  // An unknown escape, a backslash with nothing behind it, hex escapes that are too short or have
  // wrong digits, and bytes that are not UTF-8. Each gives no value at all rather than a guess.
  for (const std::string raw : {"bad\\q", "end\\", "\\x4", "\\xZZ", "\\u12", "\\uD80G", "\xFF\xFE"}) {
    EXPECT_FALSE(unescapeSettingText(raw).has_value()) << raw;
  }
  // Plain blanks and tabs at the ends are dropped, while "\s" stands for a blank that belongs to
  // the value. This is how " a value " keeps its outer blanks.
  EXPECT_EQ(unescapeSettingText("  \\sa value\\s\t "), BStr(u" a value "));
}

// Each text takes a turn as section, as key and as value. For i = 0 these are "", "plain" and
// "a=b=c"; the remainder makes the last entries wrap round to the start. The section names all
// differ, so no set replaces an earlier one.
TEST(SettingsDocument, AllCombinationsRoundTripThroughText) {
  SettingsDocument doc;
  const auto texts = awkwardTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    doc.set(texts[i], texts[(i + 1) % texts.size()], texts[(i + 2) % texts.size()]);
  }
  const SettingsDocument reread = SettingsDocument::parse(doc.text());
  // A zero count shows that the writer produces no line its own parser would reject.
  EXPECT_EQ(reread.damagedLineCount(), 0u);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(reread.get(texts[i], texts[(i + 1) % texts.size()]), texts[(i + 2) % texts.size()]) << i;
  }
}

TEST(SettingsDocument, WritesTextAPersonCanRead) {
  SettingsDocument doc;
  doc.set(u"Options", u"Lang", u"3");
  doc.set(u"Options", u"TS Item 0", u"-1");
  doc.set(u"Log", u"Log", u"False");
  // Set after the Log section was begun, yet it must land at the end of Options: a key joins its
  // section, and the order within a section is that of first setting.
  doc.set(u"Options", u"Caption", u"日本語");
  const std::string text = doc.text();
  EXPECT_NE(text.find("[Options]\nLang=3\nTS Item 0=-1\nCaption=日本語\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n[Log]\nLog=False\n"), std::string::npos) << text;
  EXPECT_EQ(text.front(), ';');  // a new file explains its escapes
}

TEST(SettingsDocument, ReplacesOnlyTheLineItChanges) {
  const std::string original =
      "# kept comment\r\n"
      "[Options]\r\n"
      "  Lang = 3 \r\n"
      "; trailing comment of Options\n"
      "[Other]\n"
      "x=1\n";
  SettingsDocument doc = SettingsDocument::parse(original);
  EXPECT_EQ(doc.get(u"Options", u"Lang"), BStr(u"3"));  // blanks a person typed are not data
  doc.set(u"Options", u"Lang", u"0");
  doc.set(u"Options", u"New", u"v");
  // The changed line loses the blanks around its parts, but comments and other sections keep their
  // text. The new key goes right after the last key of its section, ahead of the trailing comment.
  // Line ends come out as "\n" even where "\r\n" was read.
  EXPECT_EQ(doc.text(),
            "# kept comment\n[Options]\nLang=0\nNew=v\n; trailing comment of Options\n[Other]\nx=1\n");
}

TEST(SettingsDocument, DamagedLinesAreKeptAndCostOnlyTheirOwnValues) {
  const std::string original =
      "orphan=before any section\n"
      "[Options]\n"
      "Lang=3\n"
      "bad=\\q\n"
      "no equals sign\n"
      "latin1=\xE9\n"
      "[broken\n"
      "hidden=under a damaged header\n"
      "[Options]\n"
      "Lang=7\n"
      "Later=ok\n";
  SettingsDocument doc = SettingsDocument::parse(original);
  // The six are the orphan, the unknown escape, the line without an equals sign, the invalid byte,
  // the broken header and the key below it. The second Lang is well formed and does not count.
  EXPECT_EQ(doc.damagedLineCount(), 6u);
  EXPECT_EQ(doc.get(u"Options", u"Lang"), BStr(u"3"));  // the first of two counts
  // The repeated header continues the same section, so a key found only there is still reachable.
  EXPECT_EQ(doc.get(u"Options", u"Later"), BStr(u"ok"));
  EXPECT_FALSE(doc.get(u"Options", u"bad").has_value());
  // A broken header opens no section, so the key below it belongs to none. Its value is not
  // offered under a guessed name.
  EXPECT_FALSE(doc.get(u"broken", u"hidden").has_value());

  // Changes the first Lang, the one that get uses, and leaves "Lang=7" in place. Changing the
  // second instead would make the final read return the old "3".
  doc.set(u"Options", u"Lang", u"0");
  const std::string text = doc.text();
  for (const char* kept : {"orphan=before any section\n", "bad=\\q\n", "no equals sign\n", "latin1=\xE9\n",
                           "[broken\nhidden=under a damaged header\n", "Lang=7\n"}) {
    EXPECT_NE(text.find(kept), std::string::npos) << kept;
  }
  EXPECT_EQ(SettingsDocument::parse(text).get(u"Options", u"Lang"), BStr(u"0"));
}

TEST(SettingsDocument, ByteOrderMarkAndMissingFinalNewlineAreAccepted) {
  // The three leading bytes are the UTF-8 byte order mark. Left in place they would stand before
  // the bracket and spoil the first header, and all keys under it would be lost.
  const SettingsDocument doc = SettingsDocument::parse("\xEF\xBB\xBF[S]\nk=v");
  EXPECT_EQ(doc.get(u"S", u"k"), BStr(u"v"));
  EXPECT_EQ(doc.damagedLineCount(), 0u);
}

}  // namespace
}  // namespace zeltapj::platform
