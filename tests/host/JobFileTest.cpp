// Job files read through the profile reader: values of any length, the numbered lists with
// their gaps, repeats and letter case, counts read as number settings are.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "host/JobFile.h"
#include "platform/IniProfileReader.h"
#include "platform/fakes/FakeCodePages.h"
#include "platform/fakes/FakeFileReader.h"
#include "support/ErrorNumber.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::BStrView;
using zeltapj::testing::errorNumberOf;

// This path is only a key into the in-memory reader, so no test here touches the disk.
constexpr BStrView kJob = u"/jobs/job.ini";

// The portable reader over in-memory files, recording the buffer size of every call.
class RecordingReader final : public platform::ProfileReader {
 public:
  // The size is noted before the call is passed on, so each attempt leaves one entry, in order,
  // whatever the reader returns. The tests read that list to see how often and how far the buffer
  // grew.
  std::uint32_t getPrivateProfileString(std::optional<BStrView> section, std::optional<BStrView> key,
                                        BStrView defaultValue, std::span<char16_t> buffer,
                                        BStrView fileName) const override {
    sizes.push_back(buffer.size());
    return reader.getPrivateProfileString(section, key, defaultValue, buffer, fileName);
  }
  std::shared_ptr<platform::fakes::FakeFileReader> files = std::make_shared<platform::fakes::FakeFileReader>();
  // Built from `files`, so it must stay declared after it: members are initialised in declaration
  // order. Both share the same file store, which is why a test can set a file after construction.
  platform::IniProfileReader reader{files, std::make_shared<platform::fakes::FakeCodePages>(), 1252};
  // Mutable because the overridden call is const yet has to record.
  mutable std::vector<std::size_t> sizes;
};

struct LengthCase {
  std::size_t length;
  // For example, 498 characters do not pass the first test (498 < 500 - 2 is false) but pass the
  // second (498 < 510 - 2), hence two reads.
  std::size_t reads;  // with buffers of 500, 510, 520, ... characters
};

// GoogleTest finds this overload by argument type and uses it to show the parameter in its
// messages.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.length << " characters"; }

class ReadINIStringTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ReadINIStringTest, ReadsTheWholeValueGrowingTheBufferByTenWhileItMayBeCut) {
  const LengthCase& c = GetParam();
  RecordingReader r;
  const std::string value(c.length, 'v');
  // K holds the same value plus an "x" and comes first, so a lookup that took K for K2 would
  // return one character too many.
  r.files->setFile(kJob, "[S]\nK=" + value + "x\nK2=" + value + "\n");
  EXPECT_EQ(ReadINIString(r, kJob, u"S", u"K2"), BStr(value.begin(), value.end()));
  std::vector<std::size_t> sizes;
  // The whole sequence is compared, so a step other than 10 or one read too many fails even when
  // the value is right. For 1203 characters the last buffer is 500 + 10 * 71 = 1210, the first
  // whose size less two exceeds the length.
  for (std::size_t i = 0; i < c.reads; ++i) sizes.push_back(500 + 10 * i);
  EXPECT_EQ(r.sizes, sizes);
}

// A value is complete once the reader copied fewer than the buffer's size less two characters.
INSTANTIATE_TEST_SUITE_P(Lengths, ReadINIStringTest,
                         ::testing::Values(LengthCase{0, 1}, LengthCase{497, 1}, LengthCase{498, 2},
                                           LengthCase{499, 2}, LengthCase{507, 2}, LengthCase{508, 3},
                                           LengthCase{1203, 72}));

// A missing file, section or key is no error but an empty string, so callers cannot tell it from
// an empty value.
TEST(ReadINIString, GivesEmptyForAMissingFileSectionOrKey) {
  RecordingReader r;
  EXPECT_EQ(ReadINIString(r, kJob, u"S", u"K"), u"");
  r.files->setFile(kJob, "[S]\nK= value \n");
  // Section and key match in either letter case, and the blanks around the value are gone.
  EXPECT_EQ(ReadINIString(r, kJob, u"s", u"k"), u"value");
  EXPECT_EQ(ReadINIString(r, kJob, u"T", u"K"), u"");
  EXPECT_EQ(ReadINIString(r, kJob, u"S", u"L"), u"");
}

struct ListCase {
  const char* name;
  std::string file;
  // What fileCount returns, not the length of `files`: it may be negative, or larger than the list
  // when entries are missing.
  std::int32_t count;
  std::vector<BStr> files;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class JobFileListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(JobFileListTest, ListsTheNonEmptyNumberedEntriesUpToTheCount) {
  const ListCase& c = GetParam();
  RecordingReader r;
  // An empty text means that no file exists at all, which is the MissingFile case, rather than a
  // file with nothing in it.
  if (!c.file.empty()) r.files->setFile(kJob, c.file);
  const JobFile job(r, kJob);
  const std::int32_t count = job.fileCount(u"ExtractText");
  EXPECT_EQ(count, c.count);
  // The count goes in just as fileCount gave it, so files must cope with -2 and return an empty
  // list.
  EXPECT_EQ(job.files(u"ExtractText", count), c.files);
}

// The number is read from the front of the text: "2 files" gives 2, "1e1" gives 1, and "two" or
// "&H2" give 0. The list follows the entry numbers, not the order of lines, so File3=a written
// first still comes last in a, b, a.
INSTANTIATE_TEST_SUITE_P(
    Lists, JobFileListTest,
    ::testing::Values(
        ListCase{"MissingFile", "", 0, {}},
        ListCase{"MissingSection", "[RemoveSourceSegments]\nFileCount=1\nFile1=a.pptx\n", 0, {}},
        ListCase{"MissingCount", "[ExtractText]\nFile1=a.pptx\n", 0, {}},
        ListCase{"CountZero", "[ExtractText]\nFileCount=0\nFile1=a.pptx\n", 0, {}},
        ListCase{"NegativeCount", "[ExtractText]\nFileCount=-2\nFile1=a.pptx\n", -2, {}},
        ListCase{"CountNotANumber", "[ExtractText]\nFileCount=two\nFile1=a.pptx\n", 0, {}},
        ListCase{"CountWithTextAfter", "[ExtractText]\nFileCount=2 files\nFile1=a\nFile2=b\nFile3=c\n", 2, {u"a", u"b"}},
        ListCase{"CountRoundsHalvesToEven", "[ExtractText]\nFileCount=2.5\nFile1=a\nFile2=b\nFile3=c\n", 2,
                 {u"a", u"b"}},
        ListCase{"CountRoundsUp", "[ExtractText]\nFileCount=2.51\nFile1=a\nFile2=b\nFile3=c\n", 3,
                 {u"a", u"b", u"c"}},
        ListCase{"HexadecimalIsNoCount", "[ExtractText]\nFileCount=&H2\nFile1=a\nFile2=b\n", 0, {}},
        ListCase{"ExponentIsNoPartOfTheCount", "[ExtractText]\nFileCount=1e1\nFile1=a\nFile2=b\n", 1, {u"a"}},
        ListCase{"InnerBlanksEndTheCount", "[ExtractText]\nFileCount=1 2\nFile1=a\nFile2=b\n", 1, {u"a"}},
        ListCase{"GapsAndEmptyEntriesSkipped", "[ExtractText]\nFileCount=4\nFile1=a\nFile2=\nFile4=d\n", 4,
                 {u"a", u"d"}},
        ListCase{"EntriesBeyondTheCountIgnored", "[ExtractText]\nFileCount=1\nFile1=a\nFile2=b\n", 1, {u"a"}},
        ListCase{"RepeatsKeptInOrder", "[ExtractText]\nFileCount=3\nFile3=a\nFile1=a\nFile2=b\n", 3,
                 {u"a", u"b", u"a"}},
        ListCase{"LetterCaseOfNamesIgnored", "[extracttext]\nFILECOUNT=2\nfile2=b\nFiLe1=a\n", 2, {u"a", u"b"}},
        ListCase{"LeadingZerosNameOtherKeys", "[ExtractText]\nFileCount=2\nFile01=a\nFile2=b\n", 2, {u"b"}},
        ListCase{"FirstOfRepeatedSectionsAndKeysCounts",
                 "[ExtractText]\nFileCount=1\nFile1=a\nFile1=x\n[ExtractText]\nFileCount=2\nFile2=y\n", 1, {u"a"}},
        ListCase{"BlanksAroundValuesDropped", "[ExtractText]\nFileCount = 1 \nFile1 =  C:\\Decks\\a b.pptx  \n", 1,
                 {u"C:\\Decks\\a b.pptx"}}));

TEST(JobFile, ALongPathIsReadWholeAndACountBeyond32BitsOverflows) {
  RecordingReader r;
  // 7 + 600 + 5 = 612 characters, more than the first buffer of 500 can hold, so one read without
  // growing would cut the path.
  const std::string longPath = "/decks/" + std::string(600, 'p') + ".pptx";
  r.files->setFile(kJob, "[ExtractText]\nFileCount=1\nFile1=" + longPath + "\n[RemoveSourceSegments]\nFileCount=3000000000\n");
  const JobFile job(r, kJob);
  EXPECT_EQ(job.files(u"ExtractText", 1), std::vector<BStr>{BStr(longPath.begin(), longPath.end())});
  // 3000000000 is above 2147483647, the largest 32-bit signed value. The error comes when that
  // section's count is asked for; building the JobFile and listing the other section have already
  // worked.
  EXPECT_EQ(errorNumberOf([&] { (void)job.fileCount(u"RemoveSourceSegments"); }), automation::errc::Overflow);
}

}  // namespace
}  // namespace zeltapj::host
