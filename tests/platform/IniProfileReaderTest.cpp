// Tests of the INI profile reader: how a job file's lines read, its encodings, the caller's
// buffer filled as the Windows function fills it, and files read from disk.
#include <gtest/gtest.h>

#include "platform/IniProfileProperty.h"
#include "platform/IniProfileReader.h"
#include "platform/StreamFileReader.h"
#include "platform/fakes/FakeCodePages.h"
#include "platform/fakes/FakeFileReader.h"
#include "platform/posix/IconvCodePages.h"
#include "TempFolder.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeltapj::platform {
namespace {

using automation::BStr;
using automation::BStrView;
using automation::fromUtf8;

// The helpers of Reader pass this path on each call, so a test that needs a second file has to
// call getPrivateProfileString itself, as the one with kOther does.
constexpr BStrView kFile = u"C:\\Jobs\\job.ini";

// The file source is shared with the reader under test, so a test can replace, touch or remove the
// file after the reader is built. `files` must stay declared before `reader`: members are
// initialised in that order, and the reader is built from it.
struct Reader {
  std::shared_ptr<fakes::FakeFileReader> files = std::make_shared<fakes::FakeFileReader>();
  IniProfileReader reader;

  // The two defaults belong together: the fake code pages serve 1252, and the reader's constructor
  // throws when they are paired with 932. A test of another code page must pass both arguments.
  explicit Reader(std::shared_ptr<const CodePages> pages = std::make_shared<fakes::FakeCodePages>(),
                  std::uint32_t ansiCodePage = 1252)
      : reader(files, std::move(pages), ansiCodePage) {}

  // The value as the caller's buffer holds it, checked against the returned count.
  BStr get(BStrView section, BStrView key, BStrView defaultValue = u"<default>", std::size_t size = 500) const {
    // The '#' filling makes a missing terminator visible; a zero-filled buffer would pass the
    // check of buffer[n] even if the reader wrote none.
    std::vector<char16_t> buffer(size, u'#');
    const std::uint32_t n = reader.getPrivateProfileString(section, key, defaultValue, buffer, kFile);
    // The count leaves out the terminator, so it must stay below the size. A size of 0 can
    // therefore not go through this helper.
    EXPECT_LT(n, size);
    EXPECT_EQ(buffer[n], u'\0') << "no terminating zero";
    return BStr(buffer.data(), n);
  }

  // A name list as the buffer holds it, the zeros shown as '|'.
  BStr list(std::optional<BStrView> section, std::size_t size, std::uint32_t* count = nullptr) const {
    // Positions the reader leaves alone keep their '#', so the expected text shows both what was
    // written and where writing stopped. Giving no key asks for the key names of the section;
    // giving no section either asks for the section names.
    std::vector<char16_t> buffer(size, u'#');
    const std::uint32_t n = reader.getPrivateProfileString(section, std::nullopt, u"ignored", buffer, kFile);
    if (count != nullptr) *count = n;
    // The whole buffer is copied, not just the first n characters, because the closing zeros and
    // the untouched rest are part of what is compared.
    BStr shown(buffer.begin(), buffer.end());
    for (char16_t& c : shown) c = c == u'\0' ? u'|' : c;
    return shown;
  }
};

// The bytes of a literal that holds zero bytes, without the literal's own final zero.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  // N counts the literal's final zero, hence N - 1. The length has to be given: a string built
  // from the pointer alone would end at the first zero byte, which in UTF-16 text comes right
  // after the first ASCII letter.
  return std::string(literal, N - 1);
}

// One row is a whole file and a single lookup in it. An expected "<default>" means that the key
// was not found, while an empty expected text means that it was found with an empty value.
struct LineCase {
  const char* name;
  std::string file;
  BStr section;
  BStr key;
  BStr expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name
// instead of the raw bytes of the object.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class IniLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(IniLinesTest, ReadsTheValueWindowsWould) {
  const LineCase& c = GetParam();
  // A fresh reader for each row, so that no parsed file is carried over from the row before.
  Reader r;
  r.files->setFile(kFile, c.file);
  EXPECT_EQ(r.get(c.section, c.key), c.expected);
}

// Shared by the rows that vary only the lookup: names in another letter case, a missing section
// and a missing key.
const std::string kJob = "[ExtractText]\r\nFileCount=2\r\nFile1=C:\\Decks\\a.pptx\r\nFile2=C:\\Decks\\b.pptx\r\n";

// Blanks around a value go first, then one pair of equal quotes: k="  padded  " keeps its inner
// blanks, ""x"" becomes "x", and "x' stays whole. The first of equal names wins for keys and for
// sections, so b in a second [S] is not found. A byte order mark decides the encoding: after FF FE
// the bytes E5 65 2C 67 are U+65E5 U+672C, and an odd last byte becomes U+FFFD. Without a mark the
// bytes C3 A9 are two characters of code page 1252, not one é.
INSTANTIATE_TEST_SUITE_P(
    Lines, IniLinesTest,
    ::testing::Values(
        LineCase{"crlf_job", kJob, u"ExtractText", u"File2", u"C:\\Decks\\b.pptx"},
        LineCase{"lf_only", "[S]\nk=v\n", u"S", u"k", u"v"},
        LineCase{"no_final_line_end", "[S]\nk=last", u"S", u"k", u"last"},
        LineCase{"cr_cr_lf", "[S]\r\r\nk=v\r\r\n", u"S", u"k", u"v"},
        LineCase{"section_case", kJob, u"EXTRACTTEXT", u"filecount", u"2"},
        LineCase{"latin1_letters_case", "[R\xC9SUM\xC9]\nCl\xE9=1\n", u"résumé", u"CLÉ", u"1"},
        LineCase{"blanks_around_everything", "  [ S ]  \n\t key \t=\t  two words \t\n", u"S", u"key",
                 u"two words"},
        LineCase{"double_quotes", "[S]\nk=\"  padded  \"\n", u"S", u"k", u"  padded  "},
        LineCase{"single_quotes", "[S]\nk='x'\n", u"S", u"k", u"x"},
        LineCase{"mismatched_quotes_stay", "[S]\nk=\"x'\n", u"S", u"k", u"\"x'"},
        LineCase{"lone_quote_stays", "[S]\nk=\"\n", u"S", u"k", u"\""},
        LineCase{"one_pair_only", "[S]\nk=\"\"x\"\"\n", u"S", u"k", u"\"x\""},
        LineCase{"inner_quotes_stay", "[S]\nk=say \"hi\" now\n", u"S", u"k", u"say \"hi\" now"},
        LineCase{"empty_value", "[S]\nk=\n", u"S", u"k", u""},
        LineCase{"empty_quoted_value", "[S]\nk=\"\"\n", u"S", u"k", u""},
        LineCase{"equals_in_value", "[S]\nk=a=b\n", u"S", u"k", u"a=b"},
        LineCase{"semicolon_after_value_kept", "[S]\nk=1 ; one\n", u"S", u"k", u"1 ; one"},
        LineCase{"comment_line", "[S]\n;k=commented\nk=real\n", u"S", u"k", u"real"},
        LineCase{"indented_comment", "[S]\n   ; k=commented\n", u"S", u"k", u"<default>"},
        LineCase{"hash_is_a_key", "[S]\n#k=hash\n", u"S", u"#k", u"hash"},
        LineCase{"hash_hides_nothing", "[S]\n#k=hash\n", u"S", u"k", u"<default>"},
        LineCase{"line_without_equals_gives_default", "[S]\nFile1\nFile2=b\n", u"S", u"File1", u"<default>"},
        LineCase{"line_without_equals_keeps_next", "[S]\njunk line\nFile2=b\n", u"S", u"File2", u"b"},
        LineCase{"blank_lines", "\n\n[S]\n\n\nk=v\n\n", u"S", u"k", u"v"},
        LineCase{"first_key_wins", "[S]\nk=first\nK=second\n", u"S", u"k", u"first"},
        LineCase{"first_section_wins", "[S]\nk=first\n[s]\nk=second\n", u"S", u"k", u"first"},
        LineCase{"later_duplicate_section_unseen", "[S]\na=1\n[S]\nb=2\n", u"S", u"b", u"<default>"},
        LineCase{"missing_section", kJob, u"RemoveSourceSegments", u"FileCount", u"<default>"},
        LineCase{"missing_key", kJob, u"ExtractText", u"File3", u"<default>"},
        LineCase{"key_in_other_section", "[A]\nk=a\n[B]\nj=b\n", u"B", u"k", u"<default>"},
        LineCase{"key_before_any_section", "k=orphan\n[S]\n", u"S", u"k", u"<default>"},
        LineCase{"header_without_bracket_hides_its_keys", "[A]\nk=a\n[B\nk=b\n", u"A", u"k", u"a"},
        LineCase{"text_after_header", "[S] ; the job\nk=v\n", u"S", u"k", u"v"},
        LineCase{"empty_section_name", "[]\nk=v\n", u"", u"k", u"v"},
        LineCase{"empty_key_name", "[S]\n=v\n", u"S", u"", u"v"},
        LineCase{"no_prefix_match", "[S]\nFile10=x\n", u"S", u"File1", u"<default>"},
        LineCase{"utf8_mark", "\xEF\xBB\xBF[S]\nk=caf\xC3\xA9\n", u"S", u"k", u"café"},
        LineCase{"utf8_mark_bad_byte", "\xEF\xBB\xBF[S]\nk=a\xFFz\n", u"S", u"k", u"a\uFFFDz"},
        LineCase{"utf8_without_mark_is_ansi", "[S]\nk=caf\xC3\xA9\n", u"S", u"k", u"cafÃ©"},
        LineCase{"ansi_1252", "[S]\nk=\x80 caf\xE9\n", u"S", u"k", u"€ café"},
        LineCase{"utf16le_mark", bytes("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE5\x65\x2C\x67\n\0"), u"S", u"k",
                 u"日本"},
        LineCase{"utf16be_mark", bytes("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0v"), u"S", u"k", u"v"},
        LineCase{"utf16_odd_byte", bytes("\xFF\xFE[\0S\0]\0\n\0k\0=\0v\0x"), u"S", u"k", u"v\uFFFD"}));

TEST(IniProfileReader, MissingFileGivesTheDefaultWithoutTrailingBlanks) {
  Reader r;
  // The default loses its trailing blanks but keeps its leading ones. The same holds when the file
  // exists and just the key is missing, as the last check shows with a blank and a tab.
  EXPECT_EQ(r.get(u"S", u"k", u"  fallback  "), u"  fallback");
  EXPECT_EQ(r.get(u"S", u"k", u""), u"");
  r.files->setFile(kFile, "[S]\nk=v\n");
  EXPECT_EQ(r.get(u"S", u"other", u"d \t"), u"d");
}

TEST(IniProfileReader, ReadsTheFileAgainOnEveryCall) {
  Reader r;
  r.files->setFile(kFile, "[S]\nk=1\n");
  EXPECT_EQ(r.get(u"S", u"k"), u"1");
  // Both versions are 8 bytes long, so the size alone cannot tell the reader that the file has
  // changed.
  r.files->setFile(kFile, "[S]\nk=2\n");
  EXPECT_EQ(r.get(u"S", u"k"), u"2");
  // Once the file is gone the answer must be the default and not the value parsed before.
  r.files->removeFile(kFile);
  EXPECT_EQ(r.get(u"S", u"k"), u"<default>");
}

TEST(IniProfileReader, AnsiTextGoesThroughTheCodePageGiven) {
  // This needs the real converter, since the fake one does not serve 932. The section name is
  // converted as well as the value: here two bytes make one character, so the six bytes after "k="
  // become three.
  Reader r(std::make_shared<posix::IconvCodePages>(), 932);
  r.files->setFile(kFile, "[\x93\xFA\x96\x7B]\nk=\x83\x65\x83\x58\x83\x67\n");  // [日本] k=テスト
  EXPECT_EQ(r.get(u"日本", u"k"), u"テスト");
  // An unsupported code page is refused when the reader is built, before a file is read.
  EXPECT_THROW(IniProfileReader(r.files, std::make_shared<fakes::FakeCodePages>(), 932), std::invalid_argument);
}

// A value longer than the buffer is cut at the size minus one, and the count returned is what
// a caller uses to see that it may have been cut: it equals size - 1 then.
TEST(IniProfileReader, CutsALongValueAtTheBufferSizeMinusOne) {
  Reader r;
  // 3 + 600 + 5 = 608 characters: too long for a buffer of 500, which keeps 499 and the zero, but
  // not for one of 700.
  const std::string longPath = "C:\\" + std::string(600, 'p') + ".pptx";
  r.files->setFile(kFile, "[S]\nk=" + longPath + "\nshort=abc\n");
  struct Case {
    BStrView key;
    std::size_t size;
    BStr expected;
  };
  // The value "abc" needs a size of 4; at 3 it is cut to "ab", and at 1 just the terminator fits.
  // A default is cut by the same rule: "default" in a buffer of 4 gives "def".
  for (const Case& c : {Case{u"k", 500, fromUtf8(longPath.substr(0, 499))}, Case{u"k", 700, fromUtf8(longPath)},
                        Case{u"short", 4, u"abc"}, Case{u"short", 3, u"ab"}, Case{u"short", 1, u""},
                        Case{u"missing", 4, u"def"}}) {
    EXPECT_EQ(r.get(u"S", c.key, u"default", c.size), c.expected) << "size " << c.size;
  }

  // With no room even for the terminator the count is 0. The reader is called directly because the
  // helper expects a count below the size.
  std::vector<char16_t> none;
  EXPECT_EQ(r.reader.getPrivateProfileString(u"S", u"k", u"", none, kFile), 0u);
}

TEST(IniProfileReader, ListsSectionAndKeyNamesOnceEach) {
  Reader r;
  // The list leaves out file1, which repeats File1 in another case, the whole second [FILES] with
  // its File9, and the unclosed [Broken. NoValue is listed although it has no '=' and a lookup of
  // it would give the default.
  r.files->setFile(kFile, "[Files]\nFile1=a\nfile1=dup\nNoValue\n[Other]\n[FILES]\nFile9=x\n[Broken\n");
  std::uint32_t n = 0;
  EXPECT_EQ(r.list(std::nullopt, 16, &n), u"Files|Other||###");
  // 5 + 1 + 5 + 1 = 12: each name is counted with its own zero, but the extra zero that closes the
  // list is not.
  EXPECT_EQ(n, 12u);
  EXPECT_EQ(r.list(u"files", 17, &n), u"File1|NoValue||##");
  EXPECT_EQ(n, 14u);
  // An empty list is still closed by two zeros, and its count is 0.
  EXPECT_EQ(r.list(u"Missing", 4, &n), u"||##");
  EXPECT_EQ(n, 0u);
}

TEST(IniProfileReader, CutsTheLastNameOfAListThatDoesNotFit) {
  Reader r;
  r.files->setFile(kFile, "[Alpha]\n[Beta]\n[Gamma]\n");
  struct Case {
    std::size_t size;
    BStr buffer;
    std::uint32_t count;
  };
  // The whole list takes 6 + 5 + 6 = 17 characters and a closing zero, so 18 is the smallest size
  // that holds it. Below that, the first size - 2 characters stay and two zeros follow, with size
  // - 2 as the count: 17 gives "Gamm" and 15. At 8 the six characters kept include Alpha's own
  // zero, so three zeros stand in a row. A size of 1 has room for one zero.
  for (const Case& c : {Case{19, u"Alpha|Beta|Gamma||#", 17}, Case{18, u"Alpha|Beta|Gamma||", 17},
                        Case{17, u"Alpha|Beta|Gamm||", 15}, Case{12, u"Alpha|Beta||", 10}, Case{11, u"Alpha|Bet||", 9}, Case{8, u"Alpha|||", 6},
                        Case{7, u"Alpha||", 5}, Case{3, u"A||", 1}, Case{2, u"||", 0}, Case{1, u"|", 0}}) {
    std::uint32_t n = 99;
    EXPECT_EQ(r.list(std::nullopt, c.size, &n), c.buffer) << "size " << c.size;
    EXPECT_EQ(n, c.count) << "size " << c.size;
  }
}

TEST(StreamFileReader, ReadsAFileOnDiskWholeAndNothingElse) {
  const testing::TempFolder folder;
  // The literal is split because 'a' is a hexadecimal digit and would otherwise be read as part of
  // the \xFE escape. The zeros and the CR LF must come back unchanged.
  const std::string content = bytes("\xFF\xFE" "a\0\r\0\n\0");
  testing::writeAll(folder.path() / "job ü.ini", content);
  const StreamFileReader files;
  EXPECT_EQ(files.readAll(fromUtf8(folder.str("job ü.ini"))), content);
  // A missing file, a folder, an empty path and a path with a lone surrogate, which has no UTF-8
  // form, all give no value instead of an error.
  EXPECT_EQ(files.readAll(fromUtf8(folder.str("missing.ini"))), std::nullopt);
  EXPECT_EQ(files.readAll(fromUtf8(folder.str())), std::nullopt);
  EXPECT_EQ(files.readAll(u""), std::nullopt);
  EXPECT_EQ(files.readAll(BStr(u"bad") + char16_t(0xD800)), std::nullopt);

  // The same rules through a real file: blanks around '=' and after the closing quote are dropped
  // before the quotes are, and both names are looked up in another letter case.
  testing::writeAll(folder.path() / "job.ini", "[PresentationStatistics]\r\nReportFile = \"C:\\r.txt\" \r\n");
  const IniProfileReader reader(std::make_shared<StreamFileReader>(), std::make_shared<fakes::FakeCodePages>(), 1252);
  std::vector<char16_t> buffer(500);
  const std::uint32_t n = reader.getPrivateProfileString(u"presentationstatistics", u"REPORTFILE", u"", buffer,
                                                         fromUtf8(folder.str("job.ini")));
  EXPECT_EQ(BStr(buffer.data(), n), u"C:\\r.txt");
}

TEST(IniProfileReader, KeepsTheParsedFileUntilItIsWrittenAgain) {
  Reader r;
  r.files->setFile(kFile, "[S]\nA=1\nB=2\n");
  EXPECT_EQ(r.get(u"S", u"A"), u"1");
  EXPECT_EQ(r.get(u"S", u"B"), u"2");
  EXPECT_EQ(r.list(u"S", 8), u"A|B||###");
  // Two values and a name list came from one read, so lookups and lists share the parsed file.
  EXPECT_EQ(r.files->reads(), 1) << "an unchanged file is read once";

  // Written anew with bytes of the same size: only the time tells, and it is enough.
  r.files->setFile(kFile, "[S]\nA=3\nB=4\n");
  EXPECT_EQ(r.get(u"S", u"A"), u"3");
  // The content stays as it is here, yet the new time alone costs another read. That makes three:
  // the first, one after setFile and one after touch.
  r.files->touch(kFile);
  EXPECT_EQ(r.get(u"S", u"B"), u"4");
  EXPECT_EQ(r.files->reads(), 3);

  // Another file between two reads of the first, and a file that went away.
  constexpr BStrView kOther = u"C:\\Jobs\\other.ini";
  r.files->setFile(kOther, "[S]\nA=other\n");
  std::vector<char16_t> buffer(50);
  const std::uint32_t n = r.reader.getPrivateProfileString(u"S", u"A", u"", buffer, kOther);
  EXPECT_EQ(BStr(buffer.data(), n), u"other");
  // The values of the other file must not be taken for those of this one, although section and key
  // have the same names.
  EXPECT_EQ(r.get(u"S", u"A"), u"3");
  r.files->removeFile(kFile);
  EXPECT_EQ(r.get(u"S", u"A"), u"<default>");
}

TEST(IniProfileReader, ReadsARecentFileAfreshEachTime) {
  Reader r;
  // A recent file could be written again without its stamp changing, so what was parsed from it is
  // not used for the next call.
  r.files->setRecent(true);
  r.files->setFile(kFile, "[S]\nA=1\n");
  EXPECT_EQ(r.get(u"S", u"A"), u"1");
  EXPECT_EQ(r.get(u"S", u"A"), u"1");
  EXPECT_EQ(r.files->reads(), 2);
  r.files->setRecent(false);
  // The copy parsed while the file was recent does not count either: this call reads once more,
  // and the next one uses the result of that read.
  EXPECT_EQ(r.get(u"S", u"A"), u"1");
  EXPECT_EQ(r.get(u"S", u"A"), u"1");
  EXPECT_EQ(r.files->reads(), 3) << "kept once it has settled";
}

TEST(IniProfileReader, FindsTheFirstOfRepeatedKeysInALongSection) {
  Reader r;
  std::string file = "[S]\n";
  // Many keys share a beginning, such as File1, File10 and File1000, so the lookup must compare
  // whole names and still give the first match.
  for (int i = 1; i <= 2000; ++i) file += "File" + std::to_string(i) + "=d" + std::to_string(i) + "\n";
  // One line repeats an early key in another letter case and one adds a new key at the very end,
  // so both ends of the section are covered.
  file += "file7=later\nFILE2001=last\n";
  r.files->setFile(kFile, file);
  EXPECT_EQ(r.get(u"s", u"FILE1"), u"d1");
  EXPECT_EQ(r.get(u"S", u"file7"), u"d7") << "a later key of the same name is never seen";
  EXPECT_EQ(r.get(u"S", u"File2000"), u"d2000");
  EXPECT_EQ(r.get(u"S", u"file2001"), u"last");
  EXPECT_EQ(r.get(u"S", u"File2002"), u"<default>");
}

TEST(StreamFileReader, StampsChangeWhenTheFileIsWritten) {
  const testing::TempFolder folder;
  const BStr path = fromUtf8(folder.str("job.ini"));
  const StreamFileReader files;
  EXPECT_EQ(files.stamp(path), std::nullopt);
  EXPECT_EQ(files.stamp(fromUtf8(folder.str())), std::nullopt) << "a folder is no file";
  testing::writeAll(folder.path() / "job.ini", "[S]\nA=1\n");
  EXPECT_TRUE(files.stamp(path)->recent) << "just written";
  const auto file = folder.path() / "job.ini";
  // Moving the file's time back by a minute makes it count as settled without the test having to
  // wait.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
  const std::optional<FileStamp> first = files.stamp(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, 8u);
  EXPECT_FALSE(first->recent);
  EXPECT_EQ(files.stamp(path), first);
  // The size and content stay the same and the new time is still in the past, so the time alone
  // must make the stamps differ.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  EXPECT_NE(files.stamp(path), first);
}

// The fuzzer's property over its seeds and over inputs that would break a careless reader.
TEST(IniProfileProperty, HoldsForTheSeedsAndAwkwardFiles) {
  // Each entry of the seed folder is run, so a file added there becomes a test case without a
  // change here.
  for (const auto& entry : std::filesystem::directory_iterator(ZELTAPJ_INI_CORPUS_DIR)) {
    EXPECT_EQ(iniProfileFault(testing::readAll(entry.path())), "") << entry.path();
  }
  // Among these are an empty file, an unclosed header, a UTF-16 mark with nothing after it, a
  // UTF-8 character cut short and empty key names. `bytes` keeps the zero bytes that a plain
  // std::string would stop at. In code page 1252 the bytes DE and FE are one letter in its two
  // cases, so the last file repeats a key.
  for (const std::string& file :
       {std::string(), std::string("["), std::string("[]"), std::string("\xFF\xFE"), std::string("\xFE\xFF\x00"),
        std::string("\xEF\xBB\xBF[\xC3"), std::string("[S]\n=\n=\n"), std::string("[S]\nk=\"\n"),
        bytes("[\0]\n\0=\0\n"), std::string("[\xC0\xE0]\n\xDE=1\n\xFE=2\n")}) {
    EXPECT_EQ(iniProfileFault(file), "") << ini_property::show(fromUtf8(file));
  }
}

}  // namespace
}  // namespace zeltapj::platform
