// Runs the inputs that once broke the reader or its round trip, kept from fuzzing.
#include "RtfTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeltapj::richtext::rtf {
namespace {

TEST(RegressionTest, EveryKeptInputReadsAndRoundTrips) {
  const std::filesystem::path dir = std::filesystem::path(ZELTAPJ_TEST_DATA_DIR) / "rtf" / "regressions";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(roundTripFault(zeltapj::fuzzing::fuzzText(bytes.str()), testing::codePages()), "") << entry.path();
    ++seen;
  }
  EXPECT_GT(seen, 0) << "no regression inputs in " << dir;
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
