// Tests of reading scripts: each kind of line, the errors with their line numbers, targets.
#include "ui/Keys.h"
#include "ui/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zeltapj::ui {
namespace {

using K = ScriptStep::Kind;

TEST(ScriptParser, ReadsEveryKindOfLine) {
  const Script script = Script::parse(R"(# a whole session
click frmPPWindow.ToolsPP:Bold
  click frmPPWindow.Navigate(1)
click frmPPWindow
choose frmPPWindow.cmboSize "14"
check frmTranslationSequence.lstSorter #6
mousedown frmPPWindow.PicColours 30.5 20 right
key F2 ctrl
KEY end ALT shift

keydown End alt
keyup Alt
type "say \"hi\"\tthere"
close frmPPWindow
resize frmPPWindow 9000 6000
move frmPPWindow 1200 900
answer yes
wait 2000
numlock on
)",
                                      "session.txt");
  // Fatal on purpose: the checks below index up to s[16], which would read past the end of a
  // shorter list.
  ASSERT_EQ(script.size(), 17u);
  const auto& s = script.steps();
  EXPECT_EQ(s[0].kind, K::Click);
  EXPECT_EQ(s[0].target.form, "frmPPWindow");
  EXPECT_EQ(s[0].target.control, "ToolsPP");
  EXPECT_EQ(s[0].target.buttonKey, u"Bold");
  EXPECT_EQ(s[0].origin, "session.txt:2");
  EXPECT_EQ(s[1].target.control, "Navigate");
  EXPECT_EQ(s[1].target.index, 1);
  EXPECT_EQ(s[1].origin, "session.txt:3");
  EXPECT_TRUE(s[2].target.control.empty());
  EXPECT_EQ(s[3].kind, K::Choose);
  EXPECT_EQ(s[3].item, u"14");
  // Quotes make "14" a text to match although it looks like a number; only the # form, as in #6
  // below, fills itemIndex.
  EXPECT_FALSE(s[3].itemIndex.has_value());
  EXPECT_EQ(s[4].kind, K::Check);
  EXPECT_EQ(s[4].itemIndex, 6);
  EXPECT_EQ(s[5].kind, K::MouseDown);
  EXPECT_FLOAT_EQ(s[5].x, 30.5f);
  EXPECT_FLOAT_EQ(s[5].y, 20.0f);
  EXPECT_EQ(s[5].mouseButton, 2);
  EXPECT_EQ(s[6].kind, K::Key);
  EXPECT_EQ(s[6].keyCode, 113);
  EXPECT_EQ(s[6].shift, vbCtrlMask);
  // "KEY end ALT shift" shows that step words, key names and modifiers are read regardless of
  // case, and that modifiers combine in whatever order they stand.
  EXPECT_EQ(s[7].keyCode, key::End);
  EXPECT_EQ(s[7].shift, vbAltMask | vbShiftMask);
  EXPECT_EQ(s[7].origin, "session.txt:9");  // the blank line after it still counts
  EXPECT_EQ(s[8].kind, K::KeyDown);
  EXPECT_EQ(s[9].kind, K::KeyUp);
  EXPECT_EQ(s[9].keyCode, key::Menu);
  // Alt is here the key itself, not a modifier, so the mask stays 0.
  EXPECT_EQ(s[9].shift, 0);
  // In the raw string the backslashes reach the parser, which must turn \" and \t into a quote and
  // a tab; in this ordinary literal the compiler does it.
  EXPECT_EQ(s[10].text, u"say \"hi\"\tthere");
  EXPECT_EQ(s[11].kind, K::Close);
  EXPECT_EQ(s[11].target.form, "frmPPWindow");
  EXPECT_EQ(s[12].kind, K::Resize);
  // A resize has no fields of its own for the size: width goes to x and height to y.
  EXPECT_FLOAT_EQ(s[12].x, 9000);
  EXPECT_FLOAT_EQ(s[12].y, 6000);
  EXPECT_EQ(s[13].kind, K::Move);
  EXPECT_EQ(s[14].answer, MsgBoxResult::vbYes);
  EXPECT_EQ(s[15].ms, 2000u);
  EXPECT_TRUE(s[16].on);
}

TEST(ScriptParser, BadLinesNameTheirLine) {
  struct Case {
    const char* line;
    // A fragment of the message, so the wording around it may change freely.
    const char* says;
  };
  const Case cases[] = {
      {"clik frmX.butOK", "is no step"},
      {"click", "usage: click"},
      {"click frmX.", "control name expected"},
      {"click frmX.Navigate(a)", "index must be a number"},
      {"click frmX.Navigate(1", "index must end"},
      {"click frmX:Bold", "needs its toolbar"},
      {"click \"frmX.butOK\"", "without quotes"},
      {"choose frmX.cmboSize 14", "\"text\" or #index"},
      {"key F99", "is no key name"},
      {"key F2 hyper", "is no modifier"},
      {"type Hello", "double quotes"},
      {"type \"Hello", "closing \""},
      {"type \"a\\q\"", "unknown escape"},
      {"answer Maybe", "is no answer"},
      {"wait -5", "milliseconds"},
      {"wait soon", "milliseconds"},
      {"close frmX.butOK", "a form is expected"},
      {"resize frmX 9000", "usage: resize"},
      {"mousedown frmX.Pic 1 2 thumb", "is no mouse button"},
      {"numlock maybe", "numlock on|off"},
  };
  for (const Case& c : cases) {
    // The bad line is third, after a comment and a valid step, so a parser that counted steps
    // instead of lines would report 2, not 3.
    const std::string text = "# first line\nwait 10\n" + std::string(c.line) + "\nwait 10\n";
    try {
      (void)Script::parse(text, "t.txt");
      ADD_FAILURE() << c.line << " was accepted";
    } catch (const ScriptSyntaxError& e) {
      EXPECT_EQ(e.line(), 3) << c.line;
      const std::string what = e.what();
      // rfind with position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(what.rfind("t.txt:3: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << c.line << " -> " << what;
    }
  }
}

TEST(ScriptParser, BuilderTakesTheSameTargetsAndRefusesBadOnes) {
  Script script;
  script.click("frmA.Navigate(2)").key("Enter", vbShiftMask).answer(MsgBoxResult::vbNo).run([] {});
  ASSERT_EQ(script.size(), 4u);
  EXPECT_EQ(script.steps()[0].target.index, 2);
  EXPECT_EQ(script.steps()[1].keyCode, key::Return);
  // Steps built in code have no file, so their origin is their position counted from 1.
  EXPECT_EQ(script.steps()[1].origin, "step 2");
  EXPECT_EQ(script.count(K::Answer), 1u);
  EXPECT_THROW(script.click("frmA.(2)"), ScriptError);
  EXPECT_THROW(script.key("Hyper"), ScriptError);
  // The two refused calls must leave the script as it was, with no half-built step appended.
  EXPECT_EQ(script.size(), 4u);
  EXPECT_EQ(script.steps()[0].describe(), "step 1: click frmA.Navigate(2)");
}

TEST(ScriptParser, LoadsAFileAndSaysWhenItCannot) {
  const auto file = std::filesystem::temp_directory_path() / "zeltapj-ui-script-test.txt";
  {
    // Binary mode keeps the \r\n endings as written on every platform; a carriage return left on
    // the line would show up in the control name checked below.
    std::ofstream out(file, std::ios::binary);
    out << "click frmA.butOK\r\n# done\r\nanswer OK\r\n";
  }
  const Script script = Script::load(file);
  // Removed before the assertions, so a fatal one leaves no file behind, and the second load below
  // finds nothing to open.
  std::filesystem::remove(file);
  ASSERT_EQ(script.size(), 2u);
  EXPECT_EQ(script.steps()[0].target.control, "butOK");
  EXPECT_EQ(script.steps()[1].origin, "zeltapj-ui-script-test.txt:3");
  EXPECT_THROW((void)Script::load(file), ScriptError);
}

TEST(Keys, NamesAndCharacters) {
  struct Case {
    const char* name;
    std::int16_t code;
  };
  // Letters and digits have their character as code, function keys count up from F1 at 112, and
  // numpad3 is 96 + 3. A plain decimal number such as "113" is taken as the code itself.
  const Case names[] = {{"a", 'A'},      {"7", '7'},          {"F1", 112},     {"f12", 123},      {"Tab", 9},
                        {"Esc", 27},     {"PageDown", 34},    {"Alt", 18},     {"numpad3", 99},   {"Multiply", 106},
                        {"Add", 107},    {"Del", 46},         {"113", 113}};
  for (const Case& c : names) EXPECT_EQ(keyCodeOfName(c.name), c.code) << c.name;
  // F0 and F25 lie just outside F1 to F24, hex is not read, and 300 shows that decimal codes have
  // an upper limit.
  for (const char* bad : {"", "F0", "F25", "NumPad10", "0x20", "300", "Hyper"}) {
    EXPECT_FALSE(keyCodeOfName(bad).has_value()) << bad;
  }
  EXPECT_EQ(nameOfKeyCode(key::Home), "Home");
  // The name comes back in one fixed spelling, whatever case was read.
  EXPECT_EQ(nameOfKeyCode(99), "NumPad3");

  // The key code is that of the capital letter; without Shift it gives the small one.
  EXPECT_EQ(characterOfKey('S', 0), u's');
  EXPECT_EQ(characterOfKey('S', vbShiftMask), u'S');
  // Ctrl with a letter gives its control character: 'S' is 83, and 83 - 64 = 19. Digits have none,
  // as the last check shows.
  EXPECT_EQ(characterOfKey('S', vbCtrlMask), char16_t{19});
  EXPECT_EQ(characterOfKey('S', vbAltMask), std::nullopt);
  EXPECT_EQ(characterOfKey(key::Home, 0), std::nullopt);
  EXPECT_EQ(characterOfKey(key::Return, 0), char16_t{13});
  EXPECT_EQ(characterOfKey(key::NumPad0 + 5, 0), u'5');
  EXPECT_EQ(characterOfKey(key::Add, 0), u'+');
  EXPECT_EQ(characterOfKey('5', vbCtrlMask), std::nullopt);
}

}  // namespace
}  // namespace zeltapj::ui
