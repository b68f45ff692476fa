// The two fonts of a format as the box's callers see them: reading and writing AsianFont on
// Latin, Japanese and mixed text, the face of an empty box, fonts of RTF that names none.
#include "BoxFixture.h"
#include "platform/fakes/FakeFontService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zeltapj::richtext::testing {
namespace {

using automation::BStr;

// "ab日本cd": Latin in Arial with MS Mincho as its Asian font, the Japanese in MS Mincho with
// Arial as its Western font, as PowerPoint writes a run with two fonts.
constexpr char16_t kTwoFontRtf[] =
    u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset0 Times New Roman;}{\\f1\\fcharset0 Arial;}"
    u"{\\f2\\fcharset128 MS Mincho;}}\\loch\\f1\\dbch\\af2\\loch ab\\dbch\\u26085?\\u26412?\\loch cd\\par}";

class FontRuleTest : public BoxFixture {
 protected:
  void SetUp() override { box.setTextRTF(kTwoFontRtf); }
  [[nodiscard]] Format formatOfItem(std::size_t zeroBased) const {
    const Document& doc = box.document();
    return doc.formats().at(doc.item(zeroBased).formatIndex);
  }
  void select(std::int32_t start, std::int32_t end) {
    box.Selection().setSelStart(start);
    box.Selection().setSelEnd(end);
  }
};

TEST_F(FontRuleTest, CurrentFormatReportsTheFontTheTextAtTheSelectionIsDrawnIn) {
  ASSERT_EQ(text(), "ab日本cd");
  struct Case {
    const char* name;
    std::int32_t start, end;
    FontSpec reported;
  };
  const Case cases[] = {
      {"Latin selected", 0, 2, {u"Arial", 0}},
      {"Japanese selected", 2, 4, {u"MS Mincho", 128}},
      {"mixed, Latin first", 1, 3, {u"Arial", 0}},
      {"mixed, Japanese first", 3, 5, {u"MS Mincho", 128}},
      {"caret after Latin", 2, 2, {u"Arial", 0}},
      {"caret after Japanese", 3, 3, {u"MS Mincho", 128}},
  };
  for (const auto& c : cases) {
    select(c.start, c.end);
    EXPECT_EQ(box.CurrentFormat().AsianFont().Name(), c.reported.name) << c.name;
    EXPECT_EQ(box.CurrentFormat().AsianFont().Charset(), c.reported.charset) << c.name;
    EXPECT_EQ(box.CurrentFormat().WesternFont().Name(), u"Arial") << c.name;  // as it is
  }
  // an item's format reports its fonts as they are
  EXPECT_EQ(box.Characters().Item(1).Format().AsianFont().Name(), u"MS Mincho");
  EXPECT_EQ(box.Characters().Item(3).Format().WesternFont().Name(), u"Arial");
}

TEST_F(FontRuleTest, AsianFontWrittenSetsBothFontsOfEverySelectedCharacter) {
  struct Case {
    const char* name;
    std::int32_t start, end;
  };
  const Case cases[] = {{"Latin", 0, 2}, {"Japanese", 2, 4}, {"mixed", 1, 5}};
  for (const auto& c : cases) {
    SetUp();
    select(c.start, c.end);
    box.CurrentFormat().AsianFont().setName(u"MS Gothic");
    box.CurrentFormat().AsianFont().setCharset(128);
    for (std::int32_t i = 0; i < 6; ++i) {
      const Format& f = formatOfItem(static_cast<std::size_t>(i));
      const bool selected = i >= c.start && i < c.end;
      // a double-byte set is the Asian font's alone: Latin text is not written in it
      const bool gothic = f.asianFont == FontSpec{u"MS Gothic", 128} && f.westernFont == FontSpec{u"MS Gothic", 0};
      EXPECT_EQ(gothic, selected) << c.name << " item " << i;
    }
    EXPECT_EQ(box.CurrentFormat().AsianFont().Name(), u"MS Gothic") << c.name;
    type("x");  // what is typed over the selection shows the font too
    EXPECT_EQ(formatOfItem(static_cast<std::size_t>(c.start)).westernFont.name, u"MS Gothic") << c.name;
  }
}

TEST_F(FontRuleTest, WesternFontWrittenAfterwardsGivesLatinTextItsOwnFont) {
  select(1, 3);
  box.CurrentFormat().AsianFont().setName(u"MS Gothic");
  box.CurrentFormat().WesternFont().setName(u"Verdana");
  EXPECT_EQ(formatOfItem(1).westernFont.name, u"Verdana");
  EXPECT_EQ(formatOfItem(1).asianFont.name, u"MS Gothic");
  EXPECT_EQ(formatOfItem(2).asianFont.name, u"MS Gothic");
  EXPECT_EQ(box.CurrentFormat().AsianFont().Name(), u"Verdana");  // "b" is Latin

  // Both fonts travel through RTF and the clipboard.
  ctrlRTFBox copy{clipboard, codePages};
  copy.setTextRTF(box.TextRTF());
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(copy.document().formats().at(copy.document().item(i).formatIndex), formatOfItem(i)) << i;
  }
}

TEST_F(FontRuleTest, RtfWithoutAFontForTheTextReportsARealOne) {
  struct Case {
    const char* name;
    const char16_t* rtf;
    const char16_t* reported;
  };
  const Case cases[] = {
      {"default font another than the text's", u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}\\f1 Hi\\par}",
       u"Arial"},
      {"no default font", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hi\\par}", u"Arial"},
      {"no font at all", u"{\\rtf1\\ansi Hi\\par}", kFallbackFontName},
      {"a font number the table lacks", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f7 Hi\\par}", u"Arial"},
      {"plain text", u"Hi", kFallbackFontName},
  };
  for (const auto& c : cases) {
    box.setTextRTF(c.rtf);
    ASSERT_EQ(text(), "Hi") << c.name;
    EXPECT_EQ(box.CurrentFormat().AsianFont().Name(), c.reported) << c.name;
    for (std::size_t i = 0; i < 3; ++i) {  // the end mark too
      EXPECT_NE(formatOfItem(i).asianFont.name, u"") << c.name << " item " << i;
      EXPECT_NE(formatOfItem(i).westernFont.name, u"") << c.name << " item " << i;
    }
  }
  // In \dbch text without a font of its own the Asian font is the run's.
  box.setTextRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 a\\dbch\\u26085?\\par}");
  EXPECT_EQ(formatOfItem(1).asianFont.name, u"Arial");
}

class EmptyBoxFaceTest : public BoxFixture {
 protected:
  platform::fakes::FakeFontService fonts;
};

TEST_F(EmptyBoxFaceTest, EmptyBoxHasTheFaceLastNamedElseThePlatformsElseTheFallback) {
  struct Case {
    const char* name;
    const char16_t* platformFace;  // nullptr: no font service
    const char16_t* face;
  };
  const Case cases[] = {
      {"no font service", nullptr, kFallbackFontName},
      {"the platform's dialog font", u"MS UI Gothic", u"MS UI Gothic"},
      {"a service that names no face", u"", kFallbackFontName},
  };
  for (const auto& c : cases) {
    std::unique_ptr<ctrlRTFBox> made;
    if (c.platformFace != nullptr) {
      fonts.guiFont = c.platformFace;
      made = std::make_unique<ctrlRTFBox>(clipboard, codePages, fonts);
    } else {
      made = std::make_unique<ctrlRTFBox>(clipboard, codePages);
    }
    ctrlRTFBox& fresh = *made;
    EXPECT_EQ(fresh.CurrentFormat().AsianFont().Name(), c.face) << c.name;
    EXPECT_EQ(fresh.Characters().Item(1).Format().WesternFont().Name(), c.face) << c.name;
    fresh.Selection().setSelText(u"a");
    EXPECT_NE(fresh.TextRTF().find(BStr(c.face) + u";}"), BStr::npos) << c.name;

    fresh.CurrentFormat().AsianFont().setName(u"Verdana");
    fresh.CurrentFormat().AsianFont().setName(u"");  // an empty name is no face
    fresh.Clear();
    type(fresh, "x");
    const Document& doc = fresh.document();
    EXPECT_EQ(doc.formats().at(doc.item(0).formatIndex).westernFont.name, u"Verdana") << c.name;
    EXPECT_EQ(doc.formats().at(doc.item(0).formatIndex).asianFont.name, u"Verdana") << c.name;
    EXPECT_EQ(fresh.TextRTF().find(u" ;}"), BStr::npos) << c.name;  // no font without a name
  }
}

}  // namespace
}  // namespace zeltapj::richtext::testing
