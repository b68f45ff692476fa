// Writing a Guid in its registry form; reading it is constexpr, in the header.
#include "automation/Guid.h"

namespace zeltapj::automation {

namespace {

void appendHex(BStr& out, std::uint32_t value, int digits) {
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    out.push_back(kDigits[(value >> shift) & 0xF]);
  }
}

}  // namespace

BStr toString(const Guid& guid) {
  BStr out;
  out.reserve(38);
  out.push_back(u'{');
  appendHex(out, guid.data1, 8);
  out.push_back(u'-');
  appendHex(out, guid.data2, 4);
  out.push_back(u'-');
  appendHex(out, guid.data3, 4);
  out.push_back(u'-');
  for (std::size_t i = 0; i < guid.data4.size(); ++i) {
    if (i == 2) out.push_back(u'-');
    appendHex(out, guid.data4[i], 2);
  }
  out.push_back(u'}');
  return out;
}

}  // namespace zeltapj::automation
