// Bad and hostile packages: every one gives Open's automation error naming the fault, none a
// crash or a hang.
#include <gtest/gtest.h>

#include "PackageFiles.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "platform/fakes/FakeFileSystem.h"
#include "powerpoint/PowerPoint.h"
#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/pptx/Package.h"
#include "powerpoint/pptx/PackageError.h"

#include <fstream>
#include <functional>

namespace zeltapj::peers::powerpoint {
namespace {

using automation::BStr;
using testing::Entries;
using testing::minimalDeck;

// Derives broken packages from one small valid deck by swapping, dropping or adding entries, or
// writes raw bytes where the file is no zip at all. A table pairs each recipe with a fragment of
// the error text it must produce, and one loop writes each file to the same scratch path and opens
// it through Presentations.Open, so the checks see what an automation caller sees. A null fragment
// marks a package that must open. A second test works directly on the package reader, with a zip
// whose headers understate a part's size.
Entries replaced(Entries entries, const std::string& name, const std::string& bytes) {
  // A name that matches no entry changes nothing: the deck stays valid, and its case then fails
  // with "opened".
  for (auto& [entry, content] : entries)
    if (entry == name) content = bytes;
  return entries;
}

Entries without(Entries entries, const std::string& name) {
  std::erase_if(entries, [&](const auto& e) { return e.first == name; });
  return entries;
}

// A compound file as Office writes a document saved with a password: the header, one sector of
// the allocation table and one of the directory, whose entries are named `streams`.
std::string compoundFile(const std::vector<std::u16string>& streams) {
  // Sector n starts at byte 512 * (n + 1), after the header: the allocation table is sector 0 at
  // byte 512, the directory sector 1 at byte 1024. The zero fill also ends each name written
  // below.
  std::string bytes(512 + 2 * 512, '\0');
  // Compound files store numbers low byte first, so 0xFFFFFFFE is written as FE FF FF FF.
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto put16 = [&](std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
  };
  bytes.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  put16(0x18, 0x3E);
  put16(0x1A, 3);
  put16(0x1C, 0xFFFE);
  // Sector sizes are stored as powers of two: 9 gives the 512-byte sectors that the offsets here
  // count on.
  put16(0x1E, 9);
  put16(0x20, 6);
  put32(0x2C, 1);  // allocation-table sectors
  put32(0x30, 1);  // the directory's first sector
  // The 109 slots run from 0x4C to byte 512, the header's end. The first names sector 0 as the
  // allocation table; the others are marked free.
  for (std::size_t i = 0; i < 109; ++i) put32(0x4C + i * 4, i == 0 ? 0 : 0xFFFFFFFF);
  // 128 entries of 4 bytes fill the sector. Entry 0 marks the table's own sector, entry 1 ends the
  // directory's chain after one sector, and the rest are free.
  for (std::size_t i = 0; i < 128; ++i) put32(512 + i * 4, i == 0 ? 0xFFFFFFFD : i == 1 ? 0xFFFFFFFE : 0xFFFFFFFF);
  // A directory entry takes 128 bytes, so one sector holds four; further names are dropped without
  // notice.
  for (std::size_t e = 0; e < streams.size() && e < 4; ++e) {
    const std::size_t at = 1024 + e * 128;
    for (std::size_t c = 0; c < streams[e].size(); ++c) put16(at + c * 2, streams[e][c]);
    // The length counts bytes and includes the closing zero: "Root Entry" has 10 characters and
    // gives 22. The name's field ends here at 0x40, so a name may have at most 31 characters.
    put16(at + 0x40, static_cast<std::uint16_t>((streams[e].size() + 1) * 2));
    bytes[at + 0x42] = e == 0 ? 5 : 2;  // the root, then streams
  }
  return bytes;
}

// One row of the table: `make` writes the bad file at the path it is given, and a null `expected`
// means that the package must open.
struct Case {
  const char* what;
  std::function<void(const std::filesystem::path&)> make;
  const char* expected;  // in the error's description
};

TEST(HostilePackageTest, OpenNamesTheFaultOfEachBadPackage) {
  const Entries deck = minimalDeck({testing::textShape(2, "T", "<a:p><a:r><a:t>x</a:t></a:r></a:p>")});
  // The closure keeps its own copy of the entries, because the zip is written later, when the loop
  // reaches the case.
  auto zipOf = [](Entries entries) { return [entries](const std::filesystem::path& f) { testing::writeZip(f, entries); }; };
  const Case cases[] = {
      {"not a zip", [](const std::filesystem::path& f) { std::ofstream(f) << "just some text, not a package"; },
       "not a zip package"},
      {"empty file", [](const std::filesystem::path& f) { std::ofstream{f}; }, "not a zip package"},
      {"deck protected by a password",
       [](const std::filesystem::path& f) {
         std::ofstream(f, std::ios::binary)
             << compoundFile({u"Root Entry", u"EncryptionInfo", u"EncryptedPackage", u"\x06DataSpaces"});
       },
       "the deck is protected by a password"},
      {"binary presentation",
       [](const std::filesystem::path& f) {
         std::ofstream(f, std::ios::binary) << compoundFile({u"Root Entry", u"PowerPoint Document", u"Current User"});
       },
       "OLE compound file (such as a PowerPoint 97-2003 .ppt), not a zip package"},
      {"compound file with a looping directory",
       [](const std::filesystem::path& f) {
         // Entry 1 of the table changes from end-of-chain to 1. A reader that follows the
         // directory's chain without a bound would never come out of it.
         std::string bytes = compoundFile({u"Root Entry"});
         bytes[512 + 4] = 1;  // the directory's sector leads to itself
         for (int i = 1; i < 4; ++i) bytes[512 + 4 + i] = 0;
         std::ofstream(f, std::ios::binary) << bytes;
       },
       "OLE compound file"},
      {"truncated zip",
       [deck](const std::filesystem::path& f) {
         // A zip keeps its directory at the end, so cutting the file in half loses it even though
         // the first bytes still look like a zip.
         testing::writeZip(f, deck);
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
       },
       "not a zip package"},
      {"no content types", zipOf(without(deck, "[Content_Types].xml")), "[Content_Types].xml\" is missing"},
      {"no package relationships", zipOf(without(deck, "_rels/.rels")), "names no presentation part"},
      {"missing slide part", zipOf(without(deck, "ppt/slides/slide1.xml")), "slide1.xml\" is missing"},
      {"broken slide XML", zipOf(replaced(deck, "ppt/slides/slide1.xml", "<p:sld><p:cSld><p:spTree></p:sld>")),
       "slide1.xml\" is not well-formed XML"},
      {"broken presentation XML", zipOf(replaced(deck, "ppt/presentation.xml", "<p:presentation")), "not well-formed XML"},
      {"entry leaving the package", zipOf([&] {
         Entries e = deck;
         e.emplace_back("../../evil.xml", "<x/>");
         return e;
       }()),
       "leaves the package"},
      {"absolute entry name", zipOf([&] {
         Entries e = deck;
         e.emplace_back("/etc/evil.xml", "<x/>");
         return e;
       }()),
       "leaves the package"},
      {"relationship leaving the package",
       zipOf(replaced(deck, "ppt/_rels/presentation.xml.rels",
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships/slideMaster\" Target=\"../../../etc/passwd\"/></Relationships>")),
       "points outside the package"},
      {"zip bomb", zipOf([&] {
         Entries e = deck;
         // 80 MiB of zeros must fail on size, while the 40 MiB of the next case must fail on its
         // compression ratio: two limits with two messages.
         e.emplace_back("ppt/media/bomb.bin", std::string(std::size_t{80} << 20, '\0'));
         return e;
       }()),
       "too large"},
      {"highly compressed part", zipOf([&] {
         Entries e = deck;
         e.emplace_back("ppt/media/zeros.bin", std::string(std::size_t{40} << 20, '\0'));
         return e;
       }()),
       "zip bomb"},
      {"groups nested without end", zipOf(replaced(deck, "ppt/slides/slide1.xml", [] {
         std::string nested;
         // The groups are properly closed, so the XML is well-formed and the refusal has to come
         // from the depth limit, before recursion could use up the stack.
         for (int i = 0; i < 5000; ++i) nested += "<p:grpSp>";
         for (int i = 0; i < 5000; ++i) nested += "</p:grpSp>";
         return "<p:sld xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"><p:cSld><p:spTree>" + nested +
                "</p:spTree></p:cSld></p:sld>";
       }())),
       "grouped more than 100 levels deep"},
      {"entity expansion", zipOf(replaced(deck, "ppt/slides/slide1.xml",
                                          "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
                                          "<p:sld xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">"
                                          "<p:cSld><p:spTree>&b;</p:spTree></p:cSld></p:sld>")),
       nullptr},
  };
  automation::InProcessRuntime runtime;
  PowerPoint powerPoint{std::make_shared<platform::fakes::FakeFileSystem>()};
  // Must come before the loop, where getObject looks for a running PowerPoint.
  powerPoint.start(runtime);
  testing::ScratchFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = scratch / "bad.pptx";
    c.make(file);
    const automation::ObjectPtr presentations =
        automation::cObj(automation::get(runtime.getObject(u"PowerPoint.Application"), u"Presentations"));
    try {
      automation::call(presentations, u"Open", {BStr(automation::fromUtf8(file.string()))});
      // Entities are not expanded: the part reads as a slide with no shapes.
      EXPECT_EQ(c.expected, nullptr) << "opened";
      // Closing keeps the next case, which reuses the same path, from meeting a presentation that
      // is still open. Refused files leave none behind, so this one is item 1.
      automation::call(automation::cObj(automation::call(presentations, u"Item", {1})), u"Close");
    } catch (const automation::Error& e) {
      // Stops the test when a package that should open was refused; the search below must not be
      // given a null fragment.
      ASSERT_NE(c.expected, nullptr) << automation::toUtf8(e.description());
      EXPECT_EQ(e.number(), errors::kRefused);
      EXPECT_NE(automation::toUtf8(e.description()).find(c.expected), std::string::npos) << automation::toUtf8(e.description());
      EXPECT_NE(e.description().find(u"Presentations.Open : PowerPoint could not open the file"), BStr::npos);
    }
  }
}

// The reader may notice the lie on opening or on reading the part. Either passes, as long as the
// fault arrives as a PackageError.
TEST(HostilePackageTest, APartThatInflatesBeyondItsDeclaredSizeIsRefused) {
  testing::ScratchFolder scratch;
  const std::filesystem::path file = scratch / "liar.pptx";
  testing::writeZip(file, {{"a.xml", std::string(5000, 'a')}});
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Declare 100 bytes in both headers; the data still inflates to 5000.
  auto declare = [&](std::size_t header, std::size_t sizeOffset) {
    bytes[header + sizeOffset] = 100;
    bytes[header + sizeOffset + 1] = 0;
    bytes[header + sizeOffset + 2] = 0;
    bytes[header + sizeOffset + 3] = 0;
  };
  // The uncompressed size lies 22 bytes into the local header and 24 into the central directory's.
  // Both are changed so that they agree with each other and only the data contradicts them. With a
  // single entry, the first signature found is the right one.
  declare(bytes.find("PK\x03\x04"), 22);
  declare(bytes.find("PK\x01\x02"), 24);
  std::shared_ptr<pptx::Package> package;
  try {
    package = pptx::Package::fromBytes(bytes);
  } catch (const pptx::PackageError&) {
    SUCCEED() << "refused at opening";
    return;
  }
  EXPECT_THROW((void)package->read("/a.xml"), pptx::PackageError);
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint
