// Runs the inputs that once broke the number conversions' promises, kept from fuzzing.
#include "automation/Conversions.h"
#include "automation/NumberProperty.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace zeltapj::automation {
namespace {

// Feeds each kept input file as raw bytes to numberFault, where an empty answer means no promise
// was broken, and then checks with a table that parseNumber and val agree on exponents padded with
// zeros.
TEST(NumbersFuzzRegressions, EveryKeptInputKeepsTheNumberPromises) {
  const std::filesystem::path dir = std::filesystem::path(ZELTAPJ_TEST_DATA_DIR) / "fuzz-regressions" / "numbers";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    // An empty file inserts nothing and still yields an empty string, so it is checked like the
    // rest.
    bytes << in.rdbuf();
    EXPECT_EQ(numberFault(bytes.str()), "") << entry.path();
  }
}

TEST(NumbersFuzzRegressions, LeadingZerosOfAnExponentCountForNothing) {
  struct Case {
    const char16_t* text;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Past its padding the fourth exponent is 10000001000000, far beyond a Double, so infinity is
  // expected, not an error.
  for (const Case& c : {Case{u"1E00000001", 10.0}, Case{u"1D-000000002", 0.01}, Case{u"2E+0000000000", 2.0},
                        Case{u"1D0000010000001000000", inf}, Case{u"1E-00000000999999999", 0.0}}) {
    EXPECT_EQ(parseNumber(c.text), c.value) << toUtf8(c.text);
    EXPECT_EQ(val(c.text), c.value) << toUtf8(c.text);
  }
}

}  // namespace
}  // namespace zeltapj::automation
