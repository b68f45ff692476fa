// libFuzzer target: any bytes read as an INI profile file, every name and value it yields.
#include "platform/IniProfileProperty.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault =
      zeltapj::platform::iniProfileFault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "INI profile property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
