// libFuzzer target: the RTF reader on any input, and the stability of writing what it read.
#include "platform/posix/IconvCodePages.h"
#include "richtext/RoundTripProperty.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zeltapj::platform::posix::IconvCodePages codePages;
  const auto input = zeltapj::fuzzing::fuzzText(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string fault = zeltapj::richtext::rtf::roundTripFault(input, codePages);
  if (!fault.empty()) {
    std::fprintf(stderr, "round trip broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
