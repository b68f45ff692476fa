// Where the box's header groups go into Lexaro's documents.
#include "tmlink/RtfSplice.h"

#include <gtest/gtest.h>

namespace zeltapj::tmlink::testing {
namespace {

using automation::BStr;

struct SpliceCase {
  const char16_t* rtf;
  const char16_t* expected;
};

constexpr const char16_t* kHeader = u"{\\fonttbl{\\f0 Arial;}}";

TEST(RtfSpliceTest, TranslationTakesTheHeaderAfterTheWholeAnsiWord) {
  const SpliceCase cases[] = {
      {u"{\\rtf1\\ansi\\deff0 Hallo}", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\deff0 Hallo}"},
      // A longer word that begins with \ansi keeps its letters and its number together.
      {u"{\\rtf1\\ansicpg1252\\deff0 Hallo}", u"{\\rtf1\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\deff0 Hallo}"},
      {u"{\\rtf1\\ansi\\ansicpg932 Hallo}", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\ansicpg932 Hallo}"},
      // The blank that ends the word belongs to it, not to the text.
      {u"{\\rtf1\\ansicpg1252 Hallo}", u"{\\rtf1\\ansicpg1252 {\\fonttbl{\\f0 Arial;}}Hallo}"},
      {u"{\\rtf1\\ansi Hallo}", u"{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}Hallo}"},
      {u"{\\rtf1\\ansi}", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}}"},
      // Only the first opening counts; without one the document stays as it is.
      {u"x{\\rtf1\\ansi\\b y}", u"x{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b y}"},
      {u"{\\rtf1\\mac Hallo}", u"{\\rtf1\\mac Hallo}"},
      {u"{\\RTF1\\ANSI Hallo}", u"{\\RTF1\\ANSI Hallo}"},
      {u"", u""},
  };
  for (const SpliceCase& c : cases)
    EXPECT_EQ(spliceAfterAnsi(c.rtf, kHeader), BStr(c.expected)) << automation::toUtf8(c.rtf);
}

TEST(RtfSpliceTest, PlaceableTakesTheHeaderRightBeforeItsStyleSheet) {
  const SpliceCase cases[] = {
      {u"{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}}\\b 42}",
       u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s0 Normal;}}\\b 42}"},
      {u"{\\rtf1\\ansi\\pard\\plain 42}", u"{\\rtf1\\ansi\\pard\\plain 42}"},
      {u"{\\rtf1\\ansi{\\Stylesheet} 42}", u"{\\rtf1\\ansi{\\Stylesheet} 42}"},
      {u"", u""},
  };
  for (const SpliceCase& c : cases)
    EXPECT_EQ(spliceBeforeStyleSheet(c.rtf, kHeader), BStr(c.expected)) << automation::toUtf8(c.rtf);
}

}  // namespace
}  // namespace zeltapj::tmlink::testing
