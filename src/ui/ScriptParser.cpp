// Script::parse: reading a script text, one step a line, with line numbers in every error.
#include "ui/Script.h"

#include "ui/Keys.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace zeltapj::ui {

namespace {

// Turns the text of a script into steps, one for each line that is neither blank nor a comment.
// Script::parse cuts the text into lines, splitWords cuts a line into words, and stepOf picks the
// step by the first word, helped by small readers for targets, numbers, keys and answers. These
// helpers know no line number: they throw LineError, which parse turns into a ScriptSyntaxError
// with the source name and the line. The first bad line ends the parse, and no partial script is
// returned.
struct Word {
  std::string text;
  // Kept because quotes change the meaning: "#6" in quotes is the text of a line, a bare #6 is an
  // index.
  bool quoted = false;
};

class LineError {
 public:
  explicit LineError(std::string m) : message(std::move(m)) {}
  std::string message;
};

// A quote opens a text only at the start of a word, and a backslash escapes only inside quotes; in
// a bare word both are ordinary characters. An empty text "" still gives a word, with quoted set.
std::vector<Word> splitWords(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          w.text += c;
          continue;
        }
        // A backslash at the very end has nothing to escape; leaving the loop with closed still
        // false reports the text as unclosed.
        if (i >= line.size()) break;
        switch (const char e = line[i++]) {
          case '"': w.text += '"'; break;
          case '\\': w.text += '\\'; break;
          case 't': w.text += '\t'; break;
          case 'r': w.text += '\r'; break;
          case 'n': w.text += '\n'; break;
          default: throw LineError(std::string("unknown escape \\") + e);
        }
      }
      if (!closed) throw LineError("text without its closing \"");
      // Without this test, "a"b would quietly fall into two words.
      if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
        throw LineError("a blank must follow a closing \"");
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w.text += line[i++];
    }
    words.push_back(std::move(w));
  }
  return words;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void expectCount(const std::vector<Word>& w, std::size_t least, std::size_t most, const char* usage) {
  if (w.size() < least || w.size() > most) throw LineError(std::string("usage: ") + usage);
}

// ScriptTarget::parse throws a ScriptError that names no line; passed on as a LineError, it gets
// its line number in parse.
ScriptTarget target(const Word& w) {
  if (w.quoted) throw LineError("a target is written without quotes");
  try {
    return ScriptTarget::parse(w.text);
  } catch (const ScriptError& e) {
    throw LineError(e.what());
  }
}

// from_chars stops at the first character it cannot use, so the end is compared too, or 30px would
// read as 30. A leading plus sign is refused.
float number(const Word& w) {
  float value = 0;
  const char* end = w.text.data() + w.text.size();
  const auto [at, ec] = std::from_chars(w.text.data(), end, value);
  if (w.quoted || w.text.empty() || ec != std::errc() || at != end) throw LineError("\"" + w.text + "\" is no number");
  return value;
}

// The unsigned type refuses a minus sign, and a value above 4294967295 is reported through ec
// instead of wrapping.
std::uint32_t milliseconds(const Word& w) {
  std::uint32_t value = 0;
  const char* end = w.text.data() + w.text.size();
  const auto [at, ec] = std::from_chars(w.text.data(), end, value);
  if (w.quoted || w.text.empty() || ec != std::errc() || at != end) {
    throw LineError("\"" + w.text + "\" is no number of milliseconds");
  }
  return value;
}

std::int16_t keyOf(const Word& w) {
  const auto code = keyCodeOfName(w.text);
  if (w.quoted || !code) throw LineError("\"" + w.text + "\" is no key name");
  return *code;
}

// Repeating a modifier changes nothing, since its bit is just set again. Without further words the
// result is 0.
std::int16_t modifiersOf(const std::vector<Word>& w, std::size_t from) {
  std::int16_t shift = 0;
  for (std::size_t i = from; i < w.size(); ++i) {
    const std::string m = lower(w[i].text);
    if (m == "shift") {
      shift |= vbShiftMask;
    } else if (m == "ctrl" || m == "control") {
      shift |= vbCtrlMask;
    } else if (m == "alt") {
      shift |= vbAltMask;
    } else {
      throw LineError("\"" + w[i].text + "\" is no modifier (shift, ctrl, alt)");
    }
  }
  return shift;
}

void item(const Word& w, ScriptStep& step) {
  if (w.quoted) {
    step.item = automation::fromUtf8(w.text);
    return;
  }
  // A lone # fails the length test and #-1 the sign test; both end in the error below.
  if (w.text.size() > 1 && w.text[0] == '#') {
    std::int32_t index = 0;
    const char* end = w.text.data() + w.text.size();
    const auto [at, ec] = std::from_chars(w.text.data() + 1, end, index);
    if (ec == std::errc() && at == end && index >= 0) {
      step.itemIndex = index;
      return;
    }
  }
  throw LineError("a line is given as \"text\" or #index");
}

MsgBoxResult answerOf(const Word& w) {
  const std::string a = lower(w.text);
  if (a == "ok") return MsgBoxResult::vbOK;
  if (a == "cancel") return MsgBoxResult::vbCancel;
  if (a == "abort") return MsgBoxResult::vbAbort;
  if (a == "retry") return MsgBoxResult::vbRetry;
  if (a == "ignore") return MsgBoxResult::vbIgnore;
  if (a == "yes") return MsgBoxResult::vbYes;
  if (a == "no") return MsgBoxResult::vbNo;
  throw LineError("\"" + w.text + "\" is no answer (OK, Cancel, Abort, Retry, Ignore, Yes, No)");
}

std::int16_t mouseButtonOf(const Word& w) {
  const std::string b = lower(w.text);
  if (b == "left") return 1;
  if (b == "right") return 2;
  if (b == "middle") return 4;
  throw LineError("\"" + w.text + "\" is no mouse button (left, right, middle)");
}

// Expects at least one word, which parse ensures by skipping blank lines. The words are counted
// before those behind the verb are read, so the positions used exist. "mousedown frmA.pic 30 20
// right" gives x 30, y 20 and mouseButton 2; without the last word the button stays 1.
ScriptStep stepOf(const std::vector<Word>& w) {
  using K = ScriptStep::Kind;
  ScriptStep s;
  // A quoted first word becomes an empty verb, which matches no branch and ends as no step.
  const std::string verb = w[0].quoted ? std::string() : lower(w[0].text);
  if (verb == "click") {
    expectCount(w, 2, 2, "click form.control | form.toolbar:Key | form");
    s.kind = K::Click;
    s.target = target(w[1]);
  } else if (verb == "choose" || verb == "check") {
    expectCount(w, 3, 3, verb == "choose" ? "choose form.list \"line\" | #index" : "check form.list \"line\" | #index");
    s.kind = verb == "choose" ? K::Choose : K::Check;
    s.target = target(w[1]);
    item(w[2], s);
  } else if (verb == "mousedown") {
    expectCount(w, 4, 5, "mousedown form.control x y [left|right|middle]");
    s.kind = K::MouseDown;
    s.target = target(w[1]);
    s.x = number(w[2]);
    s.y = number(w[3]);
    if (w.size() == 5) s.mouseButton = mouseButtonOf(w[4]);
  } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
    // There is no upper count here, because modifiersOf refuses whatever follows the key and is no
    // modifier.
    if (w.size() < 2) throw LineError("usage: " + verb + " Name [shift] [ctrl] [alt]");
    s.kind = verb == "key" ? K::Key : verb == "keydown" ? K::KeyDown : K::KeyUp;
    s.keyCode = keyOf(w[1]);
    s.shift = modifiersOf(w, 2);
  } else if (verb == "type") {
    expectCount(w, 2, 2, "type \"text\"");
    if (!w[1].quoted) throw LineError("the text to type stands in double quotes");
    s.kind = K::Type;
    s.text = automation::fromUtf8(w[1].text);
  } else if (verb == "close") {
    expectCount(w, 2, 2, "close form");
    s.kind = K::Close;
    s.target = target(w[1]);
  } else if (verb == "resize" || verb == "move") {
    expectCount(w, 4, 4, verb == "resize" ? "resize form width height" : "move form left top");
    s.kind = verb == "resize" ? K::Resize : K::Move;
    s.target = target(w[1]);
    s.x = number(w[2]);
    s.y = number(w[3]);
  } else if (verb == "answer") {
    expectCount(w, 2, 2, "answer OK|Cancel|Abort|Retry|Ignore|Yes|No");
    s.kind = K::Answer;
    s.answer = answerOf(w[1]);
  } else if (verb == "wait") {
    expectCount(w, 2, 2, "wait milliseconds");
    s.kind = K::Wait;
    s.ms = milliseconds(w[1]);
  } else if (verb == "numlock") {
    expectCount(w, 2, 2, "numlock on|off");
    const std::string v = lower(w[1].text);
    if (v != "on" && v != "off") throw LineError("usage: numlock on|off");
    s.kind = K::NumLock;
    s.on = v == "on";
  } else {
    throw LineError("\"" + w[0].text + "\" is no step");
  }
  // ScriptTarget::parse accepts a control whatever the verb, so the three verbs that act on a
  // whole form refuse one here. A button key needs no test, as it cannot occur without a control.
  if ((s.kind == K::Close || s.kind == K::Resize || s.kind == K::Move) && !s.target.control.empty()) {
    throw LineError("a form is expected, not a control");
  }
  return s;
}

}  // namespace

Script Script::parse(std::string_view text, const std::string& sourceName) {
  Script script;
  int lineNumber = 0;
  std::size_t at = 0;
  // Equality is let through so that whatever follows the last newline is handled as a line, even
  // when it is empty; at then becomes size + 1 and the loop ends.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // text.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t first = 0;
    while (first < line.size() && std::isspace(static_cast<unsigned char>(line[first]))) ++first;
    // Only a # in front makes a comment; later in the line it belongs to a word, as in choose
    // frmA.lst #2.
    if (first == line.size() || line[first] == '#') continue;
    try {
      const std::vector<Word> words = splitWords(line);
      ScriptStep step = stepOf(words);
      step.origin = sourceName + ":" + std::to_string(lineNumber);
      script.add(std::move(step));
    } catch (const LineError& e) {
      throw ScriptSyntaxError(sourceName, lineNumber, e.message);
    }
  }
  return script;
}

}  // namespace zeltapj::ui
