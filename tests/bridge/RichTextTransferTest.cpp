// The bridge's rich-text members, called by name as the add-in calls them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "SegmentFixture.h"
#include "platform/posix/IconvCodePages.h"
#include "support/ErrorNumber.h"
#include "ui/HeadlessMessageBoxes.h"

namespace zeltapj::bridge::testing {
namespace {

using automation::BStr;
using automation::Variant;
using zeltapj::testing::errorNumberOf;

// RTF counts font sizes in half points, so \fs48 reads back as Size 24. The closing \par adds no
// second break: the source text reads as "Hello" and the one break of the end mark.
constexpr const char16_t* kBoldArial24 = u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48\\b Hello\\par}";

// The count is cumulative: SourceRTF, InsertSourceRTF and SourceWAText each add one search, and
// the two target writes in between must leave it at 2.
TEST_F(SegmentTest, HandingOverTheSourceStartsALookupAndTheTargetDoesNot) {
  put(u"SourceRTF", Variant(kBoldArial24));
  EXPECT_EQ(searches(), 1U);
  EXPECT_TRUE(source().displayCurrent()) << "the new source is drawn";
  EXPECT_EQ(source().Characters().Item(1).Text(), u"H");
  EXPECT_TRUE(source().Characters().Item(1).Format().Bold());
  EXPECT_EQ(getString(u"SourceText"), u"Hello\r\n") << "the text and the end mark";

  automation::call(bridge(), u"InsertSourceRTF", {Variant(u"{\\rtf1\\ansi Bye}")});
  EXPECT_EQ(searches(), 2U);
  EXPECT_TRUE(source().displayCurrent());
  put(u"TargetRTF", Variant(u"{\\rtf1\\ansi Hola}"));
  put(u"TargetWAText", Variant(u"Arial#12#00#0,#A"));
  EXPECT_EQ(searches(), 2U);
  put(u"SourceWAText", Variant(u"Arial#12#00#0,#A"));
  EXPECT_EQ(searches(), 3U);
}

TEST_F(SegmentTest, InsertSourceRTFReplacesTheSelectionOrAppendsAtTheEnd) {
  put(u"SourceRTF", Variant(u"{\\rtf1\\ansi abc}"));
  // Positions count from 0 and the end is exclusive, so 1 to 2 selects the "b" alone and "abc"
  // becomes "aXc".
  source().Selection().setSelStart(1);
  source().Selection().setSelEnd(2);
  Variant fragment(u"{\\rtf1\\ansi X}");
  automation::call(bridge(), u"InsertSourceRTF", {Variant::byRef(fragment)});
  EXPECT_EQ(getString(u"SourceText"), u"aXc\r\n");

  // The selection is moved to the front so that the two modes differ: with the second argument
  // True the X goes to the end, before the end mark, and the selection is ignored.
  source().Selection().setSelStart(0);
  Variant atEnd(true);
  automation::call(bridge(), u"InsertSourceRTF", {Variant::byRef(fragment), Variant::byRef(atEnd)});
  EXPECT_EQ(getString(u"SourceText"), u"aXcX\r\n");
}

TEST_F(SegmentTest, AnEmptyTargetTakesTheFormatOfTheSourcesFirstCharacter) {
  put(u"SourceRTF", Variant(kBoldArial24));
  // Unformatted text goes in first, so the bold and the 24 points found later can only come from
  // the source.
  put(u"TargetRTF", Variant(u"{\\rtf1\\ansi old}"));
  put(u"TargetRTF", Variant(u""));
  // The one character left is the end mark, which an empty box still holds.
  EXPECT_EQ(target().Characters().Count(), 1);
  // Both places matter: the current format and the format stored on the end mark have to agree
  // with the source.
  for (const richtext::FormatObject& f : {target().CurrentFormat(), target().Characters().Item(1).Format()}) {
    EXPECT_TRUE(f.Bold());
    EXPECT_EQ(f.Size(), 24.0f);
    EXPECT_EQ(f.AsianFont().Name(), u"Arial");
  }
  EXPECT_TRUE(target().displayCurrent());
  EXPECT_EQ(getString(u"TargetRTF"), u"") << "an empty target reads as the empty string";
}

TEST_F(SegmentTest, AnEmptyTargetAfterAnEmptySourceTakesTheSourcesEndMarkFormat) {
  // Nothing has been written to the source, so its item 1 is the end mark, and that serves as the
  // model when there is no text.
  source().Characters().Item(1).Format().setSize(30);
  put(u"TargetRTF", Variant(u""));
  EXPECT_EQ(target().CurrentFormat().Size(), 30.0f);
}

// Both \line and \par vanish without a space in their place, and the end mark's break is left out
// too, whereas SourceText keeps it.
TEST_F(SegmentTest, TargetTextDropsEveryKindOfBreak) {
  put(u"TargetRTF", Variant(u"{\\rtf1\\ansi Hello\\line world\\par again}"));
  EXPECT_EQ(getString(u"TargetText"), u"Helloworldagain");
}

TEST_F(SegmentTest, TheLogHoldsARecordForEachRTFTransferButNotForAnEmptyTarget) {
  // The switch is set before bridge() first creates the object, as the fixture requires for set-up
  // of this kind.
  enableLog();
  (void)bridge();
  put(u"SourceRTF", Variant(u"{\\rtf1\\ansi S}"));
  (void)getString(u"TargetRTF");
  // The target is still empty here, so the whole log must equal the one SourceRTF record; a record
  // for the empty read would break the exact comparison.
  const std::string afterEmptyRead = logContents();
  EXPECT_EQ(afterEmptyRead, "\r\nLet SourceRTF : \r\n{\\rtf1\\ansi S}\r\n\r\n");
  put(u"TargetRTF", Variant(u"{\\rtf1\\ansi T}"));
  const BStr read = getString(u"TargetRTF");
  const std::string log = logContents();
  EXPECT_NE(log.find("Let TargetRTF : \r\n{\\rtf1\\ansi T}\r\n"), std::string::npos);
  // The record holds the text just as the caller received it, which need not be the RTF that was
  // written.
  EXPECT_NE(log.find("Get TargetRTF : \r\n" + automation::toUtf8(read) + "\r\n\r\n"), std::string::npos);
  (void)getString(u"SourceRTF");
  EXPECT_NE(logContents().find("Get SourceRTF : "), std::string::npos);
}

TEST_F(SegmentTest, PutOnClipboardOffersRTFAloneAndRefusesWhatEightBitsCannotCarry) {
  fakes.clipboard->setText(u"earlier");
  automation::call(bridge(), u"PutOnClipboard", {Variant(u"{\\rtf1\\ansi caf\u00e9}")});
  EXPECT_EQ(fakes.clipboard->rtf(), std::optional<std::string>("{\\rtf1\\ansi caf\xe9}"));
  EXPECT_FALSE(fakes.clipboard->has(platform::ClipboardFormat::PlainText));

  // The text has to be converted in full before the clipboard is touched; otherwise a refusal with
  // 5 would lose what was there.
  EXPECT_EQ(errorNumberOf([&] { automation::call(bridge(), u"PutOnClipboard", {Variant(u"{\\rtf1 \u65e5}")}); }), 5);
  EXPECT_EQ(fakes.clipboard->rtf(), std::optional<std::string>("{\\rtf1\\ansi caf\xe9}")) << "left as it was";
}

// The clipboard's 8-bit text goes through the system's ANSI code page, whichever it is.
struct ClipboardCase {
  const char* name;
  std::uint32_t ansiCodePage;
  BStr rtf;
  std::optional<std::string> bytes;  // none: refused with 5
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the bytes of
// the struct.
void PrintTo(const ClipboardCase& c, std::ostream* os) { *os << c.name; }

// Built without SegmentTest, because the code page has to be chosen for each case before the
// component is made.
class PutOnClipboardTest : public ::testing::TestWithParam<ClipboardCase> {};

TEST_P(PutOnClipboardTest, ConvertsThroughTheAnsiCodePageAndRefusesWhatItCannotHold) {
  const ClipboardCase& c = GetParam();
  platform::fakes::FakeServices fakes;
  // This must come before fakes.services() is handed to the component, so that the component works
  // with the case's code page.
  fakes.codePages = std::make_shared<platform::posix::IconvCodePages>(c.ansiCodePage);
  automation::InProcessRuntime runtime;
  const auto component =
      std::make_shared<core::Component>(runtime, fakes.services(), std::make_shared<ui::HeadlessMessageBoxes>());
  registerInCommunicate(runtime, component);
  const automation::ObjectPtr bridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
  // Known contents let a refused case prove that the clipboard kept them.
  fakes.clipboard->setRtf("earlier");

  const std::int32_t error = errorNumberOf([&] { automation::call(bridge, u"PutOnClipboard", {Variant(c.rtf)}); });

  EXPECT_EQ(error, c.bytes ? 0 : 5);
  EXPECT_EQ(fakes.clipboard->rtf(), c.bytes.value_or("earlier"));
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, PutOnClipboardTest,
    ::testing::Values(
        ClipboardCase{"WesternAccentAndEuro", 1252, u"{\\rtf1 caf\u00e9 \u20ac}", "{\\rtf1 caf\xe9 \x80}"},
        ClipboardCase{"WesternRefusesJapanese", 1252, u"{\\rtf1 \u65e5}", std::nullopt},
        ClipboardCase{"JapaneseInShiftJis", 932, u"{\\rtf1 \u65e5\u672c}", "{\\rtf1 \x93\xfa\x96\x7b}"},
        ClipboardCase{"JapaneseRefusesLatin1", 932, u"{\\rtf1 caf\u00e9}", std::nullopt},
        ClipboardCase{"Cyrillic", 1251, u"{\\rtf1 \u0436}", "{\\rtf1 \xe6}"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SegmentTest, SlideInfoTextWrittenWhileHiddenShowsTheLabel) {
  put(u"SlideInfoText", Variant(u"Slide : 3"));
  // Writing the text must not bring the window up; the label's own visible flag is set all the
  // same, ready for when the window is shown.
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(window().lblSlideInfo().caption(), u"Slide : 3");
  EXPECT_TRUE(window().lblSlideInfo().visible());
}

TEST_F(SegmentTest, AMemberLoadsAnUnloadedWindowFirst) {
  (void)bridge();
  seat->unload();
  put(u"SourceRTF", Variant(u"{\\rtf1\\ansi S}"));
  EXPECT_TRUE(window().isLoaded());
  // The text has to land in the newly loaded window, so loading must be finished before the write
  // and must not clear it afterwards.
  EXPECT_EQ(getString(u"SourceText"), u"S\r\n");
}

}  // namespace
}  // namespace zeltapj::bridge::testing
