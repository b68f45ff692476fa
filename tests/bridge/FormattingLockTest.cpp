// The bridge's formatting lock, colours, font check and segment lookup, called by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SegmentFixture.h"
#include "support/ErrorNumber.h"
#include "tmlink/ClientNumber.h"

namespace zeltapj::bridge::testing {
namespace {

using automation::BStr;
using automation::Variant;
using zeltapj::testing::errorNumberOf;

// Each control is checked by its own enabled state, so a button wrongly added to the lock or left
// out of it shows up by its key.
TEST_F(SegmentTest, LockFormattingDisablesExactlyTheFormattingControls) {
  const std::vector<const char16_t*> locked = {u"Bold", u"Italic", u"Underline", u"Emboss", u"Shadow", u"Colour", u"SubSuper"};
  const std::vector<const char16_t*> free = {u"Painter", u"ShowAll", u"Help"};
  // Locking comes first, so the second pass shows that False enables again what True has just
  // disabled.
  for (const bool lock : {true, false}) {
    SCOPED_TRACE(lock);
    put(u"LockFormatting", Variant(lock));
    EXPECT_EQ(window().cmboFont().enabled(), !lock);
    EXPECT_EQ(window().cmboSize().enabled(), !lock);
    for (const char16_t* key : locked) EXPECT_EQ(window().ToolsPP().button(key).enabled(), !lock) << automation::toUtf8(key);
    for (const char16_t* key : free) EXPECT_TRUE(window().ToolsPP().button(key).enabled()) << automation::toUtf8(key);
    // Zooming changes the view and not the text, so it stays usable under both settings.
    EXPECT_TRUE(window().cmboZoom().enabled());
  }
}

TEST_F(SegmentTest, AutoColourColoursTheFirstBackgroundButtonLoadingTheWindow) {
  (void)bridge();
  // The bridge is created before this unload, so that whatever its creation does to the window
  // cannot pass for the loading that AutoColour has to cause.
  seat->unload();
  put(u"AutoColour", Variant(std::int32_t{0x00336699}));
  ASSERT_TRUE(window().isLoaded());
  EXPECT_EQ(window().butBackCol(0).backColor(), 0x00336699u);
}

// The count becomes the last written index plus one, not the highest index ever written, so a
// palette has to be written in ascending order to be counted in full.
TEST_F(SegmentTest, SetColourFillsThePaletteTableAndTheLastIndexSetsTheCount) {
  auto setColour = [&](int id, std::int32_t colour) {
    Variant idArg(static_cast<std::int16_t>(id));
    Variant colourArg(colour);
    automation::call(bridge(), u"SetColour", {Variant::byRef(idArg), Variant::byRef(colourArg)});
  };
  setColour(0, 0x0000FF);
  setColour(1, 0xFF0000);
  setColour(2, 0x00FF00);
  EXPECT_EQ(component->ColourCount, 3);
  // Index 0 after 0, 1 and 2 takes the count from 3 back to 1, while entries 1 and 2 keep their
  // colours beyond the count.
  setColour(0, 0);
  EXPECT_EQ(component->ColourCount, 1);
  EXPECT_EQ(component->Colours[1], 0xFF0000);
  EXPECT_EQ(component->Colours[2], 0x00FF00);
  // 15 is the last index taken, which gives the largest count, 15 + 1 = 16.
  setColour(15, 0x123456);
  EXPECT_EQ(component->ColourCount, 16);

  // 16 still fits a byte, so it gets as far as the table's bounds and raises 9; neither the count
  // nor the last entry may change on the way.
  EXPECT_EQ(errorNumberOf([&] { setColour(16, 0xABCDEF); }), 9);
  EXPECT_EQ(component->ColourCount, 16);
  EXPECT_EQ(component->Colours[15], 0x123456);
  EXPECT_EQ(errorNumberOf([&] { setColour(256, 1); }), 6) << "the index is a byte";
}

TEST_F(SegmentTest, IsFontAvailableComparesFaceNamesExactlyAndListsThemAnew) {
  auto available = [&](const char16_t* name) {
    Variant arg(name);
    return automation::call(bridge(), u"IsFontAvailable", {Variant::byRef(arg)}).boolean();
  };
  EXPECT_TRUE(available(u"MS Mincho"));
  EXPECT_FALSE(available(u"ms mincho"));
  // The beginning of a name such as Arial is not a match.
  EXPECT_FALSE(available(u"Aria"));
  // The face list changes between calls with nothing told to the bridge, so an answer kept from an
  // earlier call would fail here.
  fakes.fonts->faces.push_back(u"Meiryo");
  EXPECT_TRUE(available(u"Meiryo"));
  fakes.fonts->faces.clear();
  EXPECT_FALSE(available(u"Arial"));

  seat->unload();
  (void)available(u"Arial");
  EXPECT_TRUE(window().isLoaded()) << "the question goes to the editor window";
}

TEST_F(SegmentTest, FindSegmentHandsTheCallersVariablesToTheSegmentMatcher) {
  lexaro.addUnit(u"{\\rtf1 Open the file}", u"{\\rtf1 Ouvrez le fichier}");
  Variant text(u"Open the file");
  Variant nc(std::int32_t{0});
  Variant nf(std::int32_t{50});
  Variant nt(std::int32_t{0});
  (void)bridge();
  // Counted once the bridge exists, so that registrations made before the lookup are left out of
  // the comparison.
  const std::size_t registrations = matcher.registeredClients().size();
  const Variant found = automation::call(
      bridge(), u"FindSegment", {Variant::byRef(text), Variant::byRef(nc), Variant::byRef(nf), Variant::byRef(nt)});
  EXPECT_EQ(found, Variant(true));
  // The same variable carries the source text in and the translation out, so a caller that still
  // needs the source must keep a copy.
  EXPECT_EQ(text.string(), u"{\\rtf1 Ouvrez le fichier}");
  EXPECT_EQ(nc.longValue(), 1);
  // The caller's 50 is overwritten with 100 for this exact match.
  EXPECT_EQ(nf.longValue(), 100);
  // Every lookup registers first, not only the window's loading.
  EXPECT_EQ(matcher.registeredClients().size(), registrations + 1);
  EXPECT_EQ(matcher.registeredClients().back(), tmlink::ClientNumber);
}

TEST_F(SegmentTest, FindSegmentGivesFalseAfterFiveFailedAttemptsAndLeavesTheVariables) {
  (void)bridge();
  matcher.knobs().failWith(u"FindSegment", 5);
  // Calls made while the bridge was being created are cleared, so the five counted below belong to
  // this one lookup.
  matcher.knobs().resetCalls();
  Variant text(u"Open the file");
  // A start value other than 0 tells a variable left alone from one that was reset.
  Variant nc(std::int32_t{7});
  Variant nf(std::int32_t{0});
  Variant nt(std::int32_t{0});
  const Variant found = automation::call(
      bridge(), u"FindSegment", {Variant::byRef(text), Variant::byRef(nc), Variant::byRef(nf), Variant::byRef(nt)});
  EXPECT_EQ(found, Variant(false));
  EXPECT_EQ(matcher.knobs().calls(u"FindSegment"), 5);
  EXPECT_EQ(text.string(), u"Open the file");
  EXPECT_EQ(nc.longValue(), 7);
}

}  // namespace
}  // namespace zeltapj::bridge::testing
