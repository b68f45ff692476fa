// Checks: the small assertion kit of the Windows test programs run under Wine, where no test
// framework is built: each failed check prints what it expected and counts as a failure.
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

#include "automation/BStr.h"
#include "automation/Error.h"

namespace zeltapj::wine_tests {

inline int& failures() {
  static int count = 0;
  return count;
}

inline std::string show(const std::u16string& s) { return "\"" + automation::toUtf8(s) + "\""; }
inline std::string show(const char16_t* s) { return show(std::u16string(s)); }
inline std::string show(const char* s) { return std::string("\"") + s + "\""; }
inline std::string show(const std::string& s) { return "\"" + s + "\""; }
inline std::string show(bool b) { return b ? "true" : "false"; }
// HRESULTs are longs on Windows, and read best in hex.
inline std::string show(long hr) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08lX", static_cast<unsigned long>(hr));
  return buffer;
}
template <class T>
std::string show(const T& value) {
  return std::to_string(value);
}

template <class A, class B>
void checkEqual(const char* label, const A& actual, const B& expected) {
  if (actual == expected) return;
  std::printf("FAIL %s: got %s, expected %s\n", label, show(actual).c_str(), show(expected).c_str());
  ++failures();
}

inline void checkTrue(const char* label, bool condition) { checkEqual(label, condition, true); }

// The program's exit code and its last line.
inline int finish(const char* name) {
  if (failures() == 0) std::printf("ZELTAPJ-WINE-OK %s\n", name);
  else std::printf("%d failure(s) in %s\n", failures(), name);
  return failures() == 0 ? 0 : 1;
}

// Runs the groups of checks in their order, an exception that escapes one ending the run as a
// failure, and finishes. Output is unbuffered and opens with a line of its own, so that a run
// ended from outside still shows how far it got, and one that shows nothing never reached main.
inline int runChecks(const char* name, std::initializer_list<std::function<void()>> groups) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::printf("%s: started\n", name);
  try {
    for (const auto& group : groups) group();
  } catch (const automation::Error& e) {
    std::printf("FAIL unexpected automation error %d: %s\n", e.number(), automation::toUtf8(e.description()).c_str());
    ++failures();
  } catch (const std::exception& e) {
    std::printf("FAIL unexpected exception: %s\n", e.what());
    ++failures();
  }
  return finish(name);
}

}  // namespace zeltapj::wine_tests
