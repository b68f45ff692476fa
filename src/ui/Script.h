// Script: what the scripted user does, step by step — built in a test or read from a text file.
#pragma once

#include "automation/BStr.h"
#include "ui/MsgBoxStyle.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeltapj::ui {

// A script that does not fit what the component shows: a bad line, a target that does not
// exist or cannot be used, a loop waiting with no step left. Deliberately not an
// automation::Error, so that no error guard of the component can swallow it: it ends the
// test or the session.
class ScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A line of a script text that does not read; what() starts with "name:line: ".
class ScriptSyntaxError : public ScriptError {
 public:
  ScriptSyntaxError(const std::string& source, int line, const std::string& message);
  [[nodiscard]] int line() const { return line_; }

 private:
  int line_;
};

// An event loop waits for input and the script has no step left.
class ScriptExhausted : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// What a step acts on, written "form", "form.control", "form.control(index)" for a member of
// a control array, and "form.toolbar:Key" for a toolbar button by its key.
struct ScriptTarget {
  std::string form;
  std::string control;       // empty: the form itself
  std::int16_t index = -1;   // -1: not a control array
  automation::BStr buttonKey;  // empty: not a toolbar button

  // Raises ScriptError for text that does not read as a target.
  [[nodiscard]] static ScriptTarget parse(std::string_view text);
  [[nodiscard]] std::string text() const;
};

struct ScriptStep {
  enum class Kind {
    Click,      // target: a control, a toolbar button, or the form's background
    Choose,     // target: a list or drop-down list; item: the line to choose
    Check,      // target: a list with check boxes; item: the line whose check to toggle
    MouseDown,  // target: a control; x, y in its drawing units; button
    KeyDown,    // keyCode, shift: only the key going down, with the modifiers held
    KeyUp,
    Key,        // a whole key stroke: modifiers down, key down, its character, key up, modifiers up
    Type,       // text: one key press per character
    Close,      // target: a form whose close box is pressed
    Resize,     // target: a form; width, height of the outer frame in twips
    Move,       // target: a form; x, y of its outer left and top in twips
    Answer,     // the next message box: answer, or answerBy
    Wait,       // ms
    NumLock,    // on
    Run,        // code: a test's own action between steps
  };

  Kind kind = Kind::Run;
  ScriptTarget target;
  automation::BStr item;  // Choose, Check: the line's text, unless itemIndex is set
  std::optional<std::int32_t> itemIndex;
  automation::BStr text;
  std::int16_t keyCode = 0;
  std::int16_t shift = 0;
  std::int16_t mouseButton = 1;
  float x = 0;
  float y = 0;
  std::uint32_t ms = 0;
  bool on = false;
  MsgBoxResult answer = MsgBoxResult::vbOK;
  std::function<MsgBoxResult()> answerBy;  // when set, answers in place of answer
  std::function<void()> code;
  // Where the step came from, for messages: "session.txt:12", or "step 3" when built.
  std::string origin;

  [[nodiscard]] std::string describe() const;
};

// The steps in order, taken from the front by the scripted user and the message boxes.
//
// In a test:
//   script.click("frmSubSuperBox.chkSuper").type("45").key("Enter").answer(MsgBoxResult::vbYes);
//
// As text (parse, load), one step a line; blank lines and lines starting with # are skipped,
// words are separated by blanks, texts stand in double quotes with \" \\ \t \r \n escapes:
//   click frmPPWindow.ToolsPP:Bold        a control, toolbar button or form (its background)
//   click frmPPWindow.Navigate(1)         a member of a control array
//   choose frmPPWindow.cmboSize "14"      a line of a list, by text or by #index (#0 first)
//   check frmTranslationSequence.lstSorter #6   toggles the check box of a line
//   mousedown frmPPWindow.PicColours 30 20 [left|right|middle]
//   key F2 ctrl                           a key stroke; modifiers shift, ctrl, alt in any order
//   keydown End alt / keyup Alt           one half of a stroke, with the modifiers held
//   type "Hello"                          a key press per character
//   close frmPPWindow                     the close box
//   resize frmPPWindow 9000 6000          the outer size in twips (sizable forms only)
//   move frmPPWindow 1200 900             the outer position in twips
//   answer Yes                            OK, Cancel, Abort, Retry, Ignore, Yes or No
//   wait 2000                             milliseconds on the clock; due timers fire
//   numlock on|off
// Key names are those of keyCodeOfName (Keys.h).
class Script {
 public:
  [[nodiscard]] static Script parse(std::string_view text, const std::string& sourceName = "script");
  // Raises ScriptError when the file cannot be read.
  [[nodiscard]] static Script load(const std::filesystem::path& file);

  Script& click(std::string_view target);
  Script& choose(std::string_view target, automation::BStrView item);
  Script& choose(std::string_view target, std::int32_t itemIndex);
  Script& check(std::string_view target, automation::BStrView item);
  Script& check(std::string_view target, std::int32_t itemIndex);
  Script& mouseDown(std::string_view target, float x, float y, std::int16_t button = 1);
  // key: a key name ("F2", "Enter", "S"); shift: vbShiftMask | vbCtrlMask | vbAltMask.
  Script& key(std::string_view key, std::int16_t shift = 0);
  Script& keyDown(std::string_view key, std::int16_t shift = 0);
  Script& keyUp(std::string_view key, std::int16_t shift = 0);
  Script& type(automation::BStrView text);
  Script& close(std::string_view form);
  Script& resize(std::string_view form, float width, float height);
  Script& move(std::string_view form, float left, float top);
  Script& answer(MsgBoxResult result);
  // The answer comes from code run when the box shows (it may change the world first).
  Script& answerBy(std::function<MsgBoxResult()> step);
  Script& wait(std::uint32_t ms);
  Script& numLock(bool on);
  Script& run(std::function<void()> code);
  // Appends a step as it stands (the parser's way in).
  Script& add(ScriptStep step);

  [[nodiscard]] bool empty() const { return steps_.empty(); }
  [[nodiscard]] std::size_t size() const { return steps_.size(); }
  [[nodiscard]] const ScriptStep* next() const { return steps_.empty() ? nullptr : &steps_.front(); }
  [[nodiscard]] ScriptStep take();
  [[nodiscard]] std::size_t count(ScriptStep::Kind kind) const;
  [[nodiscard]] const std::deque<ScriptStep>& steps() const { return steps_; }

 private:
  Script& keyStep(ScriptStep::Kind kind, std::string_view key, std::int16_t shift);

  std::deque<ScriptStep> steps_;
  std::size_t built_ = 0;
};

}  // namespace zeltapj::ui
