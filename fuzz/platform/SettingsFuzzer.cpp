// libFuzzer target: the settings file parser, one write into it, and the escapes of its text.
#include "platform/SettingsProperty.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault =
      zeltapj::platform::settingsFault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "settings property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
