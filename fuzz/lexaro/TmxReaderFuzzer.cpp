// libFuzzer target: the TMX reader on any bytes, and the memory it reads written and read again.
#include "TmxProperty.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault =
      zeltapj::peers::lexaro::tmxFault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "TMX property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
