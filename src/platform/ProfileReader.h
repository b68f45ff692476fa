// ProfileReader: values of INI files as Windows' GetPrivateProfileString hands them out.
#pragma once

#include "automation/BStr.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zeltapj::platform {

// One call of the Windows function, with its buffer and its return value, so that a caller
// written against it (a loop that grows the buffer while the value may have been cut) works
// the same over this portable reader and over the Win32 one.
//
// - section and key given: the key's value is copied into buffer, cut to buffer.size() - 1
//   characters and followed by a zero character; the result is the number of characters
//   copied. A missing file, section or key copies defaultValue instead, without its trailing
//   blanks.
// - section given, key nullopt: the key names of that section; section nullopt: the section
//   names of the file. Each name is followed by a zero character and the list by a second
//   one; the result counts the characters before that last zero. When the list does not fit,
//   its last name is cut, two zeros end the buffer and the result is buffer.size() - 2.
// An empty buffer receives nothing and gives 0. Reading never raises: a file that cannot be
// read is a missing file.
class ProfileReader {
 public:
  virtual ~ProfileReader() = default;

  virtual std::uint32_t getPrivateProfileString(std::optional<automation::BStrView> section,
                                                std::optional<automation::BStrView> key,
                                                automation::BStrView defaultValue, std::span<char16_t> buffer,
                                                automation::BStrView fileName) const = 0;
};

}  // namespace zeltapj::platform
