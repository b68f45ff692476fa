// Script: targets, the builder's steps and their descriptions for messages.
#include "ui/Script.h"

#include "ui/Keys.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace zeltapj::ui {

namespace {

// Builds the steps of a script, keeps them in a queue and puts targets and steps into words for
// messages. A builder call makes a ScriptStep through stepOf, which parses the target, if there is
// one, at once; it then fills in the fields of its kind and hands the step to add, which names its
// origin and appends it. take removes steps from the front in the order they were added. load
// reads a file and leaves its text to parse. A bad target or key name throws ScriptError during
// building, before the step is queued.
bool isName(std::string_view s) {
  // The empty test comes first because s[0] is read next. The casts matter because isalpha and
  // isalnum are undefined for a negative char, which a byte of UTF-8 text can be. So frm1 and _x
  // pass, 1frm does not.
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (const char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

const char* answerName(MsgBoxResult r) {
  switch (r) {
    case MsgBoxResult::vbOK: return "OK";
    case MsgBoxResult::vbCancel: return "Cancel";
    case MsgBoxResult::vbAbort: return "Abort";
    case MsgBoxResult::vbRetry: return "Retry";
    case MsgBoxResult::vbIgnore: return "Ignore";
    case MsgBoxResult::vbYes: return "Yes";
    case MsgBoxResult::vbNo: return "No";
  }
  return "?";
}

std::string modifiers(std::int16_t shift) {
  std::string s;
  if ((shift & vbShiftMask) != 0) s += " shift";
  if ((shift & vbCtrlMask) != 0) s += " ctrl";
  if ((shift & vbAltMask) != 0) s += " alt";
  return s;
}

}  // namespace

ScriptSyntaxError::ScriptSyntaxError(const std::string& source, int line, const std::string& message)
    : ScriptError(source + ":" + std::to_string(line) + ": " + message), line_(line) {}

// Takes the text apart in a fixed order: button key, form, index, control.
// "frmPPWindow.Navigate(1)" gives form frmPPWindow, control Navigate and index 1;
// "frmPPWindow.ToolsPP:Bold" gives control ToolsPP and key Bold, with the index left at -1.
ScriptTarget ScriptTarget::parse(std::string_view text) {
  const auto bad = [&](const char* why) -> ScriptError {
    return ScriptError("\"" + std::string(text) + "\" is no target (" + why + ")");
  };
  ScriptTarget t;
  std::string_view rest = text;
  // The key is cut off before dots and parentheses are looked for, so it may contain them itself.
  // Only the first colon separates.
  if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
    const std::string_view key = rest.substr(colon + 1);
    if (key.empty()) throw bad("empty button key");
    t.buttonKey = automation::fromUtf8(key);
    rest = rest.substr(0, colon);
  }
  const auto dot = rest.find('.');
  t.form = std::string(rest.substr(0, dot));
  if (!isName(t.form)) throw bad("form name expected");
  if (dot == std::string_view::npos) {
    if (!t.buttonKey.empty()) throw bad("a button key needs its toolbar");
    return t;
  }
  std::string_view control = rest.substr(dot + 1);
  if (const auto paren = control.find('('); paren != std::string_view::npos) {
    if (control.back() != ')') throw bad("index must end with )");
    // The closing parenthesis just checked keeps this length from wrapping below zero. For
    // Navigate(1) it is 11 - 8 - 2 = 1, for Navigate() it is 0 and the next test refuses it.
    const std::string_view digits = control.substr(paren + 1, control.size() - paren - 2);
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The end pointer must reach the last character, or 1x would pass as 1. The upper limit is the
    // largest std::int16_t; negative numbers are refused because -1 marks a target without an
    // index.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || index < 0 || index > 32767) {
      throw bad("index must be a number from 0");
    }
    t.index = static_cast<std::int16_t>(index);
    control = control.substr(0, paren);
  }
  // A second dot is caught here, since everything behind the first one lands in control: frmA.b.c
  // leaves b.c, which is no name.
  if (!isName(control)) throw bad("control name expected");
  t.control = std::string(control);
  return t;
}

std::string ScriptTarget::text() const {
  std::string s = form;
  if (!control.empty()) s += "." + control;
  if (index >= 0) s += "(" + std::to_string(index) + ")";
  if (!buttonKey.empty()) s += ":" + automation::toUtf8(buttonKey);
  return s;
}

// Uses nearly the words of a script line. ScriptedUser begins its errors with this, as in
// "session.txt:12: click frmA.cmdB: frmA is not shown".
std::string ScriptStep::describe() const {
  std::string s;
  const auto item_ = [&] { return itemIndex ? " #" + std::to_string(*itemIndex) : " \"" + automation::toUtf8(item) + "\""; };
  switch (kind) {
    case Kind::Click: s = "click " + target.text(); break;
    case Kind::Choose: s = "choose " + target.text() + item_(); break;
    case Kind::Check: s = "check " + target.text() + item_(); break;
    case Kind::MouseDown:
      s = "mousedown " + target.text() + " " + std::to_string(x) + " " + std::to_string(y);
      break;
    case Kind::KeyDown: s = "keydown " + nameOfKeyCode(keyCode) + modifiers(shift); break;
    case Kind::KeyUp: s = "keyup " + nameOfKeyCode(keyCode) + modifiers(shift); break;
    case Kind::Key: s = "key " + nameOfKeyCode(keyCode) + modifiers(shift); break;
    case Kind::Type: s = "type \"" + automation::toUtf8(text) + "\""; break;
    case Kind::Close: s = "close " + target.text(); break;
    case Kind::Resize: s = "resize " + target.text() + " " + std::to_string(x) + " " + std::to_string(y); break;
    case Kind::Move: s = "move " + target.text() + " " + std::to_string(x) + " " + std::to_string(y); break;
    // answerBy is tested first because answer still holds its default OK when code decides, and
    // naming that would mislead.
    case Kind::Answer: s = answerBy ? std::string("answer (by code)") : std::string("answer ") + answerName(answer); break;
    case Kind::Wait: s = "wait " + std::to_string(ms); break;
    case Kind::NumLock: s = std::string("numlock ") + (on ? "on" : "off"); break;
    case Kind::Run: s = "run (code)"; break;
  }
  return origin.empty() ? s : origin + ": " + s;
}

// Binary mode hands over the bytes unchanged; parse strips the carriage returns. An empty file
// gives a script without steps. Origins and syntax errors name the file without its directory.
Script Script::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("cannot read the script " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.filename().string());
}

namespace {

ScriptStep stepOf(ScriptStep::Kind kind) {
  ScriptStep s;
  s.kind = kind;
  return s;
}

// A step of the kind aimed at the target, which must parse.
ScriptStep stepOf(ScriptStep::Kind kind, std::string_view target) {
  ScriptStep s = stepOf(kind);
  s.target = ScriptTarget::parse(target);
  return s;
}

}  // namespace

// built_ is not lowered by take, so the numbers stay unique. A step from the parser brings its own
// origin but is counted too: a builder call after two parsed steps becomes "step 3".
Script& Script::add(ScriptStep step) {
  ++built_;
  if (step.origin.empty()) step.origin = "step " + std::to_string(built_);
  steps_.push_back(std::move(step));
  return *this;
}

Script& Script::click(std::string_view target) { return add(stepOf(ScriptStep::Kind::Click, target)); }

Script& Script::choose(std::string_view target, automation::BStrView item) {
  ScriptStep s = stepOf(ScriptStep::Kind::Choose, target);
  s.item = automation::BStr(item);
  return add(std::move(s));
}

Script& Script::choose(std::string_view target, std::int32_t itemIndex) {
  ScriptStep s = stepOf(ScriptStep::Kind::Choose, target);
  s.itemIndex = itemIndex;
  return add(std::move(s));
}

Script& Script::check(std::string_view target, automation::BStrView item) {
  ScriptStep s = stepOf(ScriptStep::Kind::Check, target);
  s.item = automation::BStr(item);
  return add(std::move(s));
}

Script& Script::check(std::string_view target, std::int32_t itemIndex) {
  ScriptStep s = stepOf(ScriptStep::Kind::Check, target);
  s.itemIndex = itemIndex;
  return add(std::move(s));
}

Script& Script::mouseDown(std::string_view target, float x, float y, std::int16_t button) {
  ScriptStep s = stepOf(ScriptStep::Kind::MouseDown, target);
  s.x = x;
  s.y = y;
  s.mouseButton = button;
  return add(std::move(s));
}

// The name is looked up before a step exists, so an unknown key throws and leaves the queue and
// the numbering as they were.
Script& Script::keyStep(ScriptStep::Kind kind, std::string_view key, std::int16_t shift) {
  const auto code = keyCodeOfName(key);
  if (!code) throw ScriptError("\"" + std::string(key) + "\" is no key name");
  ScriptStep s = stepOf(kind);
  s.keyCode = *code;
  s.shift = shift;
  return add(std::move(s));
}

Script& Script::key(std::string_view key, std::int16_t shift) { return keyStep(ScriptStep::Kind::Key, key, shift); }
Script& Script::keyDown(std::string_view key, std::int16_t shift) {
  return keyStep(ScriptStep::Kind::KeyDown, key, shift);
}
Script& Script::keyUp(std::string_view key, std::int16_t shift) { return keyStep(ScriptStep::Kind::KeyUp, key, shift); }

Script& Script::type(automation::BStrView text) {
  ScriptStep s = stepOf(ScriptStep::Kind::Type);
  s.text = automation::BStr(text);
  return add(std::move(s));
}

Script& Script::close(std::string_view form) { return add(stepOf(ScriptStep::Kind::Close, form)); }

Script& Script::resize(std::string_view form, float width, float height) {
  ScriptStep s = stepOf(ScriptStep::Kind::Resize, form);
  s.x = width;
  s.y = height;
  return add(std::move(s));
}

Script& Script::move(std::string_view form, float left, float top) {
  ScriptStep s = stepOf(ScriptStep::Kind::Move, form);
  s.x = left;
  s.y = top;
  return add(std::move(s));
}

Script& Script::answer(MsgBoxResult result) {
  ScriptStep s = stepOf(ScriptStep::Kind::Answer);
  s.answer = result;
  return add(std::move(s));
}

Script& Script::answerBy(std::function<MsgBoxResult()> step) {
  ScriptStep s = stepOf(ScriptStep::Kind::Answer);
  s.answerBy = std::move(step);
  return add(std::move(s));
}

Script& Script::wait(std::uint32_t ms) {
  ScriptStep s = stepOf(ScriptStep::Kind::Wait);
  s.ms = ms;
  return add(std::move(s));
}

Script& Script::numLock(bool on) {
  ScriptStep s = stepOf(ScriptStep::Kind::NumLock);
  s.on = on;
  return add(std::move(s));
}

// Like answerBy, this has no text form; the parser knows no verb for it.
Script& Script::run(std::function<void()> code) {
  ScriptStep s = stepOf(ScriptStep::Kind::Run);
  s.code = std::move(code);
  return add(std::move(s));
}

// Callers for whom running out is no error test empty or next first. The step is moved out before
// pop_front destroys the element it came from.
ScriptStep Script::take() {
  if (steps_.empty()) throw ScriptExhausted("the script has no step left");
  ScriptStep s = std::move(steps_.front());
  steps_.pop_front();
  return s;
}

std::size_t Script::count(ScriptStep::Kind kind) const {
  std::size_t n = 0;
  for (const ScriptStep& s : steps_) n += s.kind == kind ? 1 : 0;
  return n;
}

}  // namespace zeltapj::ui
