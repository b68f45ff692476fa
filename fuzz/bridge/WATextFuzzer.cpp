// Fuzzes the WA text transfer: any string written into a box either fails with one of the
// format's errors or leaves a box whose WA text, written into a fresh box, reads back the same
// and gives the same characters with the same character sets.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "FuzzText.h"
#include "automation/Error.h"
#include "bridge/WATextBox.h"
#include "platform/InProcessClipboard.h"
#include "platform/posix/IconvCodePages.h"
#include "richtext/ctrlRTFBox.h"

namespace {

using zeltapj::automation::BStr;

struct Character {
  BStr text;
  bool asian;
  std::int16_t charset;
  bool operator==(const Character&) const = default;
};

std::vector<Character> charactersOf(const zeltapj::richtext::ctrlRTFBox& box) {
  std::vector<Character> out;
  const auto items = box.Characters();
  for (std::int32_t i = 1; i < items.Count(); ++i) {
    const auto item = items.Item(i);
    const auto f = item.Format();
    out.push_back({item.Text(), item.AsianText(), item.AsianText() ? f.AsianFont().Charset() : f.WesternFont().Charset()});
  }
  return out;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "WA text property broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zeltapj::platform::posix::IconvCodePages codePages;
  zeltapj::platform::InProcessClipboard clipboard;
  const BStr waText =
      zeltapj::fuzzing::fuzzText(std::string_view(reinterpret_cast<const char*>(data), size));

  zeltapj::richtext::ctrlRTFBox first(clipboard, codePages);
  try {
    zeltapj::bridge::writeWAText(first, waText);
  } catch (const zeltapj::automation::Error& e) {
    // The format's errors (and the box's refusal of a size that is not a positive number).
    const std::int32_t n = e.number();
    if (n != 5 && n != 6 && n != 9 && n != 13) fail("an unexpected error number");
    return 0;
  }
  const BStr read = zeltapj::bridge::readWAText(first);
  zeltapj::richtext::ctrlRTFBox second(clipboard, codePages);
  try {
    zeltapj::bridge::writeWAText(second, read);
  } catch (const zeltapj::automation::Error&) {
    fail("what was read out cannot be written back");
  }
  if (zeltapj::bridge::readWAText(second) != read) fail("written back, it reads differently");
  if (charactersOf(second) != charactersOf(first)) fail("written back, the characters differ");
  return 0;
}
