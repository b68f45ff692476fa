// libFuzzer target: VB's number reading and writing on any text and any Variant.
#include "automation/NumberProperty.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault =
      zeltapj::automation::numberFault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "number property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
