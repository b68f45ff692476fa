// The Lexaro stand-in's memory and glossary files: a TMX written by another tool and one of our
// own survive load, save and load; broken files are refused with their line and change nothing;
// saving replaces the file whole and keeps its mode; glossaries pick their columns by language.
#include "lexaro/Lexaro.h"

#include "automation/Error.h"
#include "automation/InProcessRuntime.h"
#include "lexaro/InlineCodes.h"
#include "lexaro/LexaroErrors.h"
#include "lexaro/MemoryFile.h"
#include "lexaro/PlainText.h"
#include "support/ErrorNumber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>

namespace zeltapj::peers::lexaro {
namespace {

namespace fs = std::filesystem;
using automation::BStr;
using ::testing::HasSubstr;
using ::testing::Not;

const fs::path kData = fs::path(ZELTAPJ_TEST_DATA_DIR) / "tmx";
// other-tool.tmx holds German and French translations: it is used into German.
const LanguagePair kGerman{"", "de-DE"};

class MemoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own: the suite may run in several build trees at once.
    std::random_device random;
    // The name joins the running test's name with a random number, so two runs of the same test at
    // the same moment do not share a folder.
    folder = fs::temp_directory_path() /
             ("zeltapj-tmx-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(random()));
    fs::remove_all(folder);
    // The parents are created too: a parameterized test's name contains a slash, as in
    // "AreRefused.../NoBody", which makes this path two levels deep.
    fs::create_directories(folder);
  }
  // gtest runs this after a failed ASSERT as well, so a test may stop early without cleaning up
  // itself.
  void TearDown() override { fs::remove_all(folder); }

  fs::path write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the path is returned and a caller can pass the result straight to a load. Binary mode
    // keeps line ends, byte order marks and zero bytes as given.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }
  static std::string contentOf(const fs::path& path) { return readWholeFile(path); }

  // Loads, saves, loads into a second stand-in and saves again: both stand-ins must hold the
  // same, and the second file must be the first.
  void expectRoundTrip(Lexaro& first) {
    first.saveMemory(folder / "one.tmx");
    Lexaro second;
    second.loadMemory(folder / "one.tmx", {"", first.store().header().targetLanguage});
    EXPECT_EQ(second.store().header(), first.store().header());
    ASSERT_EQ(second.units().size(), first.units().size());
    for (std::size_t i = 0; i < first.units().size(); ++i) {
      EXPECT_EQ(second.units()[i].sourceRtf, first.units()[i].sourceRtf) << "unit " << i;
      EXPECT_EQ(second.units()[i].translationRtf, first.units()[i].translationRtf) << "unit " << i;
      EXPECT_EQ(second.units()[i].record, first.units()[i].record) << "unit " << i;
    }
    second.saveMemory(folder / "two.tmx");
    EXPECT_EQ(contentOf(folder / "two.tmx"), contentOf(folder / "one.tmx"));
  }

  fs::path folder;
};

TEST_F(MemoryFileTest, AnotherToolsFileKeepsUnitsLanguagesTranslationsElementsAndDates) {
  Lexaro lexaro;
  lexaro.loadMemory(kData / "other-tool.tmx", kGerman);

  const MemoryHeader& header = lexaro.store().header();
  EXPECT_EQ(header.sourceLanguage, "en-US");
  EXPECT_EQ(header.targetLanguage, "de-DE");
  EXPECT_EQ(header.adminLanguage, "en-us");
  EXPECT_EQ(header.originalFormat, "OtherTM");
  EXPECT_EQ(header.dataType, "html");
  EXPECT_EQ(header.creationDate, "20230101T090000Z");
  EXPECT_EQ(header.creationId, "alice");
  EXPECT_EQ(header.extras, "<prop type=\"x-project\">Brochure</prop><note>Exported for review</note>");

  // Two translations in one <tu> are two units; a source that is not the first <tuv> and a
  // language written "lang" in another case are found; foreign codes are codes, not text: a
  // <ph> is an object mark, the others leave the words alone.
  const std::vector<Unit>& units = lexaro.units();
  ASSERT_EQ(units.size(), 5u);
  EXPECT_EQ(units[0].sourceRtf, u"Press Save now");
  EXPECT_EQ(units[0].translationRtf, u"Jetzt Speichern drücken");
  EXPECT_EQ(units[1].sourceRtf, u"Press Save now");
  EXPECT_EQ(units[1].translationRtf, u"Drücken Sie jetzt Speichern");
  EXPECT_EQ(units[2].sourceRtf, u"Click \uFFFC here");
  EXPECT_EQ(units[2].translationRtf, u"Cliquez \uFFFC ici");
  EXPECT_EQ(units[3].sourceRtf, u"Total: 1,250.5 & more\uFFFC");
  EXPECT_EQ(units[3].translationRtf, u"Summe: 1.250,5 & mehr");
  EXPECT_EQ(units[4].sourceRtf, u"Only a source");
  EXPECT_EQ(units[4].translationRtf, u"");

  const UnitRecord& first = units[0].record;
  EXPECT_EQ(first.sourceLanguage, "en-US");
  EXPECT_EQ(first.targetLanguage, "de-DE");
  EXPECT_EQ(first.creationDate, "20230102T100000Z");
  EXPECT_EQ(first.creationId, "alice");
  EXPECT_EQ(first.changeDate, "20230105T120000Z");  // the <tuv>'s own
  EXPECT_EQ(first.changeId, "bob");
  EXPECT_EQ(units[1].record.changeDate, "");
  EXPECT_EQ(first.attributes, (std::vector<std::pair<std::string, std::string>>{{"tuid", "7"}, {"usagecount", "3"}}));
  EXPECT_EQ(first.extras, "<prop type=\"x-client\">ACME</prop>");
  EXPECT_EQ(units[2].record.sourceLanguage, "EN-us");
  EXPECT_EQ(units[2].record.targetLanguage, "fr-FR");
  EXPECT_EQ(units[2].record.changeId, "carol");
  EXPECT_EQ(units[4].record.targetLanguage, "");

  expectRoundTrip(lexaro);
  const std::string saved = contentOf(folder / "one.tmx");
  for (const char* element :
       {"<bpt i=\"1\" type=\"bold\">&lt;b&gt;</bpt>Speichern<ept i=\"1\">&lt;/b&gt;</ept>",
        "<ph x=\"1\" type=\"link\">&lt;a href=\"x\"/&gt;</ph>", "<it pos=\"begin\" x=\"2\">&lt;i&gt;</it>",
        "<hi type=\"x-key\">1,250.5</hi>", "<ph><sub>alt text</sub></ph>",
        // the program writing the file names itself in the header
        "<header creationtool=\"ZeltaPj\" creationtoolversion=\"",
        // a <tu> nothing changed goes out as the file wrote it, down to its old "lang"
        "<tu changedate=\"20230103T110000Z\" changeid=\"carol\">\n      <tuv lang=\"fr-FR\">"})
    EXPECT_THAT(saved, HasSubstr(element));
}

TEST_F(MemoryFileTest, UnicodeFilesInEitherByteOrderReadAsTheirUtf8Equal) {
  Lexaro utf8;
  utf8.loadMemory(kData / "other-tool.tmx", kGerman);
  std::string xml = contentOf(kData / "other-tool.tmx");
  xml.replace(xml.find("encoding=\"UTF-8\""), 16, "encoding=\"UTF-16\"");
  const BStr units = automation::fromUtf8(xml);
  for (const bool little : {true, false}) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : units) {
      const char low = static_cast<char>(unit & 0xFF);
      const char high = static_cast<char>(unit >> 8);
      bytes += little ? std::string{low, high} : std::string{high, low};
    }
    Lexaro utf16;
    utf16.loadMemory(write(little ? "le.tmx" : "be.tmx", bytes), kGerman);
    EXPECT_EQ(utf16.store().header(), utf8.store().header()) << (little ? "UTF-16LE" : "UTF-16BE");
    ASSERT_EQ(utf16.units().size(), utf8.units().size());
    for (std::size_t i = 0; i < utf8.units().size(); ++i) {
      EXPECT_EQ(utf16.units()[i].sourceRtf, utf8.units()[i].sourceRtf) << "unit " << i;
      EXPECT_EQ(utf16.units()[i].translationRtf, utf8.units()[i].translationRtf) << "unit " << i;
    }
  }
}

TEST_F(MemoryFileTest, StoredTranslationsKeepTheirFormattingAndAreDated) {
  Lexaro lexaro;
  lexaro.loadMemory(kData / "other-tool.tmx", kGerman);
  lexaro.setUser("translator");
  lexaro.store().setClock([] { return std::string("20261224T160000Z"); });
  const BStr source = u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Open the \\b file\\b0  now}";
  const BStr translation = u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'d6ffne die \\b Datei\\b0  jetzt}";
  lexaro.store().putTranslation(source, translation);
  lexaro.store().addTranslation(source, u"{\\rtf1 Die Datei \\i jetzt\\i0  \\u246?ffnen}");
  lexaro.store().putTranslation(u"Press Save now", u"Jetzt sichern");

  const std::vector<Unit>& units = lexaro.units();
  ASSERT_EQ(units.size(), 7u);
  EXPECT_EQ(units[0].record.changeDate, "20261224T160000Z");
  EXPECT_EQ(units[0].record.changeId, "translator");
  EXPECT_EQ(units[0].record.translationMarkup, "");  // written anew from the text
  EXPECT_EQ(units[5].record.creationDate, "20261224T160000Z");
  EXPECT_EQ(units[6].record.creationId, "translator");

  lexaro.saveMemory(folder / "session.tmx");
  Lexaro reloaded;
  reloaded.loadMemory(folder / "session.tmx", kGerman);
  expectRoundTrip(reloaded);
  EXPECT_EQ(reloaded.units()[0].translationRtf, u"Jetzt sichern");
  // The formatting inside the sentences is kept as TMX codes, never as RTF: the same texts with
  // codes of the same kinds in the same order, which give the reloaded units full scores.
  auto kinds = [](const std::vector<InlineCode>& codes) {
    std::vector<CodeKind> out;
    for (const InlineCode& code : codes) out.push_back(code.kind);
    return out;
  };
  for (std::size_t i = 5; i < 7; ++i) {
    const Unit& after = reloaded.units()[i];
    for (const auto& [before, text, markup] :
         {std::tuple{units[i].sourceRtf, after.sourceRtf, after.record.sourceMarkup},
          {units[i].translationRtf, after.translationRtf, after.record.translationMarkup}}) {
      EXPECT_EQ(readSegment(text).text, readSegment(before).text);
      EXPECT_EQ(kinds(codesOfMarkup(markup)), kinds(codesOfSegment(readSegment(before)))) << markup;
      EXPECT_FALSE(kinds(codesOfMarkup(markup)).empty());
    }
  }
  EXPECT_THAT(contentOf(folder / "session.tmx"), Not(HasSubstr("\\rtf")));
  const SearchResult found = reloaded.store().search(source);
  ASSERT_EQ(found.matches().size(), 2u);
  EXPECT_EQ(found.matches()[0].score, 100);
}

// The language pair decides which <tuv> of a unit gives its match: the exact tag (in any case),
// then the language alone, then another region; translations into other languages, and units
// whose source is in another language, give none.
struct PairCase {
  LanguagePair pair;
  const char16_t* segment;
  std::vector<std::u16string> translations;  // of the matches found, best first
};

TEST_F(MemoryFileTest, OnlyTranslationsIntoTheTargetLanguageMatch) {
  const std::vector<PairCase> cases = {
      {{"", "fr-FR"}, u"Good morning", {u"Bonjour"}},            // FR-fr, not fr-CA, de-DE or ja-JP
      {{"", "fr-FR"}, u"Good night", {u"Bonne nuit à tous"}},    // "fr" before "fr-CA"; EN-us is the source
      {{"", "fr-FR"}, u"Goodbye", {u"Bye"}},                     // another region when nothing closer
      {{"", "fr-FR"}, u"Danke", {}},                             // a German source
      {{"", "ja-jp"}, u"Good morning", {u"おはようございます"}},
      {{"", "ja-JP"}, u"Good night", {}},
      {{"de-DE", "fr-FR"}, u"Danke", {u"Merci"}},
      {{"de-DE", "fr-FR"}, u"Guten Morgen", {u"Bonjour"}},      // the source read after the target
      {{"de-DE", "fr-FR"}, u"Good morning", {}},
  };
  for (const PairCase& c : cases) {
    Lexaro lexaro;
    lexaro.loadMemory(kData / "languages.tmx", c.pair);
    std::vector<std::u16string> found;
    const SearchResult result = lexaro.store().search(c.segment);
    for (const Match& match : result.matches())
      if (match.score == 100) found.push_back(lexaro.units()[match.unit].translationRtf);
    EXPECT_EQ(found, c.translations) << c.pair.source << " > " << c.pair.target << ": "
                                     << automation::toUtf8(c.segment);
  }
}

TEST_F(MemoryFileTest, TheTargetLanguageIsTheOneOtherOrNamed) {
  Lexaro lexaro;
  try {
    lexaro.loadMemory(kData / "languages.tmx");
    ADD_FAILURE() << "loaded without a target";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), errors::kNoLanguagePair);
    EXPECT_THAT(automation::toUtf8(e.description()),
                HasSubstr("holds translations into de-DE, fr, fr-CA, FR-fr, ja-JP: name the target language with --target-lang"));
  }
  EXPECT_TRUE(lexaro.units().empty()) << "nothing loaded";

  // One other language: that is the target, whatever unit comes first.
  lexaro.loadMemory(write("one.tmx", R"(<tmx version="1.4"><header srclang="en-US"/><body>
    <tu><tuv xml:lang="en-US"><seg>Only a source</seg></tuv></tu>
    <tu><tuv xml:lang="en-GB"><seg>Colour</seg></tuv><tuv xml:lang="en-US"><seg>Color</seg></tuv></tu>
    <tu><tuv xml:lang="en-us"><seg>Yes</seg></tuv><tuv xml:lang="it-IT"><seg>Sì</seg></tuv></tu>
    </body></tmx>)"));
  EXPECT_EQ(lexaro.store().header().targetLanguage, "it-IT");
}

TEST_F(MemoryFileTest, NewUnitsAreStoredUnderThePairAndOthersAreKept) {
  Lexaro lexaro;
  lexaro.loadMemory(kData / "languages.tmx", {"de-DE", "fr-FR"});
  lexaro.store().putTranslation(u"Bitte", u"De rien");
  lexaro.store().putTranslation(u"Good morning", u"Salut");  // no unit of the pair: a new one
  lexaro.saveMemory(folder / "saved.tmx");
  const std::string saved = contentOf(folder / "saved.tmx");
  EXPECT_THAT(saved, HasSubstr("<tuv xml:lang=\"de-DE\"><seg>Bitte</seg></tuv>\n      <tuv xml:lang=\"fr-FR\"><seg>De rien</seg></tuv>"));
  EXPECT_THAT(saved, HasSubstr("<tuv xml:lang=\"de-DE\"><seg>Good morning</seg></tuv>"));
  EXPECT_THAT(saved, HasSubstr("<tuv xml:lang=\"ja-JP\"><seg>おはようございます</seg></tuv>"));
  EXPECT_THAT(saved, HasSubstr("<tuv xml:lang=\"fr-CA\"><seg>Bonne nuit</seg></tuv>"));
  EXPECT_THAT(saved, HasSubstr("<tuv xml:lang=\"en-US\"><seg>Good morning</seg></tuv>\n      <tuv xml:lang=\"FR-fr\"><seg>Bonjour</seg></tuv>"));

  Lexaro english;
  english.loadMemory(folder / "saved.tmx", {"", "fr-FR"});
  const SearchResult result = english.store().search(u"Good morning");
  ASSERT_FALSE(result.matches().empty());
  EXPECT_EQ(english.units()[result.matches()[0].unit].translationRtf, u"Bonjour");
  EXPECT_TRUE(result.matches().size() == 1 || result.matches()[1].score < 100) << "the new unit is German's";
}

// A changed translation of a <tu> that holds several languages is written into that <tu>: the
// other languages, the source and the <tu>'s own markup stay as the file had them, and the
// changed <tuv> is dated.
TEST_F(MemoryFileTest, AChangedTranslationStaysInItsTuBesideTheOtherLanguages) {
  Lexaro lexaro;
  lexaro.loadMemory(kData / "languages.tmx", {"", "fr-FR"});
  lexaro.setUser("translator");
  lexaro.store().setClock([] { return std::string("20270103T120000Z"); });
  lexaro.store().putTranslation(u"Good morning", u"Bonjour à <tous> & {chacun}");
  lexaro.saveMemory(folder / "saved.tmx");
  const std::string saved = contentOf(folder / "saved.tmx");
  EXPECT_THAT(saved, HasSubstr("    <tu>\n"
                               "      <tuv xml:lang=\"de-DE\"><seg>Guten Morgen</seg></tuv>\n"
                               "      <tuv xml:lang=\"fr-CA\"><seg>Bon matin</seg></tuv>\n"
                               "      <tuv xml:lang=\"en-US\"><seg>Good morning</seg></tuv>\n"
                               "      <tuv xml:lang=\"FR-fr\" changedate=\"20270103T120000Z\" changeid=\"translator\">"
                               "<seg>Bonjour à &lt;tous&gt; &amp; {chacun}</seg></tuv>\n"
                               "      <tuv xml:lang=\"ja-JP\"><seg>おはようございます</seg></tuv>\n"
                               "    </tu>"));
  EXPECT_EQ(saved.find("Good morning"), saved.rfind("Good morning")) << "one <tu>, not one per language";
  for (const auto& [pair, translation] : {std::pair<LanguagePair, std::u16string>{{"", "fr-FR"}, u"Bonjour à <tous> & {chacun}"},
                                          {{"", "de-DE"}, u"Guten Morgen"}, {{"", "ja-JP"}, u"おはようございます"}}) {
    Lexaro reloaded;
    reloaded.loadMemory(folder / "saved.tmx", pair);
    const SearchResult result = reloaded.store().search(u"Good morning");
    ASSERT_FALSE(result.matches().empty()) << pair.target;
    EXPECT_EQ(reloaded.units()[result.matches()[0].unit].translationRtf, translation) << pair.target;
  }
}

struct BrokenCase {
  // Becomes the end of the test's name, so gtest needs it to be unique and made of letters, digits
  // and underscores.
  const char* name;
  std::string body;  // begins on line 3
  // Counted from 1 over the whole file. A missing child is reported at its parent: without
  // <header> or <body> the line is 2, where <tmx> stands.
  std::size_t line;
  const char* says;
};

class BrokenFiles : public MemoryFileTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFiles, AreRefusedWithTheirLineAndChangeNothing) {
  const BrokenCase& c = GetParam();
  automation::InProcessRuntime runtime;  // outlives the run
  Lexaro lexaro;
  lexaro.start(runtime);
  lexaro.loadMemory(kData / "other-tool.tmx", kGerman);
  const fs::path path = write("broken.tmx", "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\">\n" + c.body);
  try {
    lexaro.loadMemory(path);
    FAIL() << "loaded";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), errors::kBadMemoryFile);
    const std::string description = automation::toUtf8(e.description());
    EXPECT_THAT(description, HasSubstr(path.string()));
    EXPECT_THAT(description, HasSubstr("line " + std::to_string(c.line) + ": "));
    EXPECT_THAT(description, HasSubstr(c.says));
  }
  EXPECT_EQ(lexaro.units().size(), 5u);
  EXPECT_EQ(lexaro.store().header().originalFormat, "OtherTM");
}

const std::string kHeader = "<header srclang=\"en\"/>\n";
INSTANTIATE_TEST_SUITE_P(
    Tmx, BrokenFiles,
    ::testing::Values(
        BrokenCase{"NotWellFormed", kHeader + "<body>\n<tu><tuv xml:lang=\"en\"><seg>a</tuv></tu>", 5, "mismatch"},
        BrokenCase{"Truncated", kHeader + "<body>\n<tu>", 5, ""},
        BrokenCase{"NoHeader", "<body/></tmx>", 2, "no <header>"},
        BrokenCase{"NoSourceLanguage", "<header/><body/></tmx>", 3, "no srclang"},
        BrokenCase{"NoBody", kHeader + "</tmx>", 2, "no <body>"},
        BrokenCase{"StrangerInBody", kHeader + "<body>\n\n<tuv/></body></tmx>", 6, "<tuv> in <body>"},
        BrokenCase{"UnitWithoutVariants", kHeader + "<body>\n<tu/></body></tmx>", 5, "<tu> has no <tuv>"},
        BrokenCase{"VariantWithoutLanguage", kHeader + "<body>\n<tu>\n<tuv><seg/></tuv></tu></body></tmx>", 6, "no xml:lang"},
        BrokenCase{"EmptyLanguage", kHeader + "<body>\n<tu><tuv xml:lang=\"en\"><seg>a</seg></tuv>\n<tuv xml:lang=\"\"><seg>b</seg></tuv></tu></body></tmx>", 6, "<tuv> has an empty xml:lang"},
        BrokenCase{"VariantWithoutSegment", kHeader + "<body><tu><tuv xml:lang=\"en\"/></tu></body></tmx>", 4, "no <seg>"},
        BrokenCase{"StrangerInSegment", kHeader + "<body><tu><tuv xml:lang=\"en\"><seg>\n<b>x</b></seg></tuv></tu></body></tmx>", 5, "<b> in a segment"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Large memories are read by several threads in runs of units: the units keep the file's order
// and the first fault in the file is the one reported, whichever run finds it first.
TEST_F(MemoryFileTest, LargeMemoriesKeepTheirOrderAndReportTheFirstFault) {
  constexpr std::size_t kUnits = 40000;
  auto memory = [&](std::size_t brokenA, std::size_t brokenB) {
    std::string tmx = "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\">\n<header srclang=\"en\"/>\n<body>\n";
    for (std::size_t i = 0; i < kUnits; ++i) {
      const std::string n = std::to_string(i);
      if (i == brokenA || i == brokenB)
        tmx += "<tu><tuv><seg>x</seg></tuv></tu>\n";
      else
        tmx += "<tu><tuv xml:lang=\"en\"><seg>unit " + n + "</seg></tuv><tuv xml:lang=\"" +
               (i < 30000 ? "de" : "fr") + "\"><seg>Einheit " + n + "</seg></tuv></tu>\n";
    }
    return tmx + "</body></tmx>\n";
  };
  Lexaro lexaro;
  lexaro.loadMemory(write("large.tmx", memory(kUnits, kUnits)), {"", "de"});
  ASSERT_EQ(lexaro.units().size(), kUnits);
  for (std::size_t i = 0; i < kUnits; ++i) {
    ASSERT_EQ(lexaro.units()[i].sourceRtf, automation::fromUtf8("unit " + std::to_string(i)));
    ASSERT_EQ(lexaro.units()[i].translationRtf, automation::fromUtf8("Einheit " + std::to_string(i)));
  }
  EXPECT_EQ(lexaro.store().header().targetLanguage, "de");
  EXPECT_EQ(lexaro.store().search(u"unit 21234").matches().front().unit, 21234u);

  try {
    lexaro.loadMemory(write("broken.tmx", memory(35000, 2000)));
    ADD_FAILURE() << "loaded";
  } catch (const automation::Error& e) {
    EXPECT_THAT(automation::toUtf8(e.description()), HasSubstr("line 2005: <tuv> has no xml:lang"));
  }
  EXPECT_EQ(lexaro.units().size(), kUnits);
}

TEST(MemoryFileDocument, OtherRootIsRefused) {
  Lexaro lexaro;
  std::random_device random;
  // This test has no fixture folder, so it makes and removes a file of its own.
  const fs::path path = fs::temp_directory_path() / ("zeltapj-tmx-root-" + std::to_string(random()) + ".xml");
  std::ofstream(path) << "<?xml version=\"1.0\"?>\n\n<xliff/>";
  try {
    lexaro.loadMemory(path);
    // Unlike FAIL, this does not return, so the file is still removed below.
    ADD_FAILURE() << "loaded";
  } catch (const automation::Error& e) {
    EXPECT_THAT(automation::toUtf8(e.description()), HasSubstr("line 3: the document is <xliff>, not <tmx>"));
  }
  fs::remove(path);
}

TEST_F(MemoryFileTest, SavingReplacesTheFileWholeKeepingItsMode) {
  Lexaro lexaro;
  lexaro.addUnit(u"Hello", u"Hallo");
  const fs::path path = write("memory.tmx", "old content");
  // Group may read and others may not, which differs from the 0644 a new file gets under the
  // common umask of 022. A replacement that did not take over the old mode would therefore show.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  lexaro.saveMemory(path);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_THAT(contentOf(path), HasSubstr("<seg>Hallo</seg>"));
  // The one entry is memory.tmx itself; a helper file left by saving would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // nothing left beside it

  // A path that cannot be written leaves nothing behind either.
  EXPECT_EQ(zeltapj::testing::errorNumberOf([&] { lexaro.saveMemory(folder / "missing" / "m.tmx"); }),
            automation::errc::PathNotFound);
  // Here the target exists but is a directory, which gives another error than the missing parent
  // folder above.
  EXPECT_EQ(zeltapj::testing::errorNumberOf([&] { lexaro.saveMemory(folder); }), automation::errc::PathFileAccessError);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_EQ(zeltapj::testing::errorNumberOf([&] { lexaro.loadMemory(folder / "absent.tmx"); }),
            automation::errc::FileNotFound);
}

TEST_F(MemoryFileTest, ASymlinkedMemoryIsSavedIntoTheFileTheLinkLeadsTo) {
  Lexaro lexaro;
  lexaro.addUnit(u"Hello", u"Hallo");
  fs::create_directories(folder / "shared");
  const fs::path target = write("shared/team.tmx", "old content");
  fs::create_symlink("shared/team.tmx", folder / "memory.tmx");
  lexaro.saveMemory(folder / "memory.tmx");
  EXPECT_TRUE(fs::is_symlink(folder / "memory.tmx"));
  EXPECT_THAT(contentOf(target), HasSubstr("<seg>Hallo</seg>"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "shared"), fs::directory_iterator()), 1);
}

TEST_F(MemoryFileTest, GlossaryColumnsAreChosenByTheMemorysLanguages) {
  Lexaro lexaro;  // a new memory: en-US to ja-JP
  lexaro.loadGlossary(kData / "glossary.tsv");
  // The terms come in the order in which their words stand in the searched segment.
  EXPECT_EQ(lexaro.store().search(u"Save the file").terms(), (std::vector<BStr>{u"保存", u"ファイル"}));

  // Columns in another order, named by their primary language; the old terms are replaced.
  lexaro.loadGlossary(write("reversed.tsv", "\xEF\xBB\xBFja\tEN\r\n\xe5\x8d\xb0\xe5\x88\xb7\tprint\r\n"));
  // "file" was a term of the first glossary; its absence here shows that loading replaces the
  // terms and does not add to them.
  EXPECT_EQ(lexaro.store().search(u"print the file").terms(), (std::vector<BStr>{u"印刷"}));
}

TEST_F(MemoryFileTest, BrokenGlossariesNameTheirLine) {
  Lexaro lexaro;
  for (const auto& [bytes, says] :
       {std::pair{"en-US\tde-DE\nfile\tDatei\n", "line 1: the header line \"en-US\tde-DE\" names no column for ja-JP"},
        {"ja-JP\tx\ten-US\n\xe5\x8d\xb0\xe5\x88\xb7\tx\tprint\n\nfile\n", "line 4: the line has 1 cells; the languages' columns need 3"},
        {"", "line 1: the glossary is empty"}}) {
    try {
      // Each round overwrites the same file, since opening it for output truncates it.
      lexaro.loadGlossary(write("terms.tsv", bytes));
      ADD_FAILURE() << "loaded " << bytes;
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), errors::kBadGlossaryFile);
      EXPECT_THAT(automation::toUtf8(e.description()), HasSubstr(says));
    }
  }
}

}  // namespace
}  // namespace zeltapj::peers::lexaro
