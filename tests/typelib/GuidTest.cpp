// Reading and writing GUIDs in their registry form.
#include "typelib/Guid.h"

#include <gtest/gtest.h>

namespace zeltapj::typelib {
namespace {

TEST(TypelibGuid, ReadsEveryFieldAndWritesUpperCase) {
  const auto guid = parseGuid(u"{a8452617-7cf2-11d4-b133-00b0d02f72c6}");
  ASSERT_TRUE(guid.has_value());
  EXPECT_EQ(guid->data1, 0xA8452617u);
  EXPECT_EQ(guid->data2, 0x7CF2u);
  EXPECT_EQ(guid->data3, 0x11D4u);
  const std::array<std::uint8_t, 8> data4{0xB1, 0x33, 0x00, 0xB0, 0xD0, 0x2F, 0x72, 0xC6};
  EXPECT_EQ(guid->data4, data4);
  EXPECT_EQ(toString(*guid), u"{A8452617-7CF2-11D4-B133-00B0D02F72C6}");
}

TEST(TypelibGuid, KeepsLeadingZerosOfEveryField) {
  const auto guid = parseGuid(u"{00000001-0002-0003-0004-000000000005}");
  ASSERT_TRUE(guid.has_value());
  EXPECT_EQ(toString(*guid), u"{00000001-0002-0003-0004-000000000005}");
}

TEST(TypelibGuid, RejectsMalformedText) {
  const char16_t* const cases[] = {
      u"",
      u"B6A7921C-7661-11D3-9590-000000000000",     // no braces
      u"{B6A7921C-7661-11D3-9590-00000000000}",    // last group one short
      u"{B6A7921C-7661-11D3-9590-0000000000000}",  // last group one long
      u"{B6A7921C7661-11D3-9590-0000000000000}",   // dash moved
      u"{B6A7921C-7661-11D3-9590-00000000000G}",   // not a hex digit
      u"{B6A7921C-7661-11D3-959 -000000000000}",   // space inside a group
      u"{B6A7921C-7661-11D3-9590-000000000000]",   // wrong closing bracket
      u"{+6A7921C-7661-11D3-9590-000000000000}",   // sign where a digit belongs
  };
  for (const char16_t* text : cases) {
    EXPECT_FALSE(parseGuid(text).has_value()) << automation::toUtf8(text);
  }
}

}  // namespace
}  // namespace zeltapj::typelib
