// Tests of the clock, keyboard, clipboard, beeper, fake code pages and the services aggregate.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "platform/InProcessClipboard.h"
#include "platform/InProcessKeyboard.h"
#include "platform/fakes/FakeServices.h"
#include "platform/posix/PosixBeeper.h"
#include "platform/posix/PosixClock.h"
#include "platform/posix/PosixServices.h"
#include "TempFolder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeltapj::platform {
namespace {

using automation::BStr;

// Exercises the platform services one by one, in their fake, in-process or POSIX forms, and then
// as the bundle that hands them out together. Each test builds its own objects, so the tests need
// no order among themselves. The bundle tests depend on shared objects: a call made through the
// services side has to show up in the fakes behind it, and the other way round. The last tests
// build the POSIX bundle and check what it supports.
TEST(Clock, FakeTimeMovesOnlyWhenTold) {
  // Starts 256 ticks short of 2^32: the sleep brings it to 0xFFFFFF80, and adding 0x90 carries
  // over to 0x10.
  fakes::FakeClock clock(0xFFFFFF00u);
  EXPECT_EQ(clock.tickCount(), 0xFFFFFF00u);
  EXPECT_EQ(clock.tickCount(), 0xFFFFFF00u);
  clock.sleep(0x80);
  clock.advance(0x90);  // past 2^32: wraps like GetTickCount
  EXPECT_EQ(clock.tickCount(), 0x10u);
  // Only sleep() is counted: the 0x90 given to advance() moves the time but is in neither the
  // count nor the total.
  EXPECT_EQ(clock.sleepCount(), 1u);
  EXPECT_EQ(clock.sleptMs(), 0x80u);

  clock.setAdvancePerRead(5);
  // Only the difference between two reads is checked, so it doesn't matter whether the step is
  // added before or after a value is returned.
  const std::uint32_t first = clock.tickCount();
  EXPECT_EQ(clock.tickCount() - first, 5u);
}

TEST(Clock, PosixSleepTakesAtLeastItsTime) {
  posix::PosixClock clock;
  const std::uint32_t before = clock.tickCount();
  clock.sleep(15);
  // Unsigned subtraction stays right if the counter wraps between the reads: 0x0A - 0xFFFFFFFA is
  // 16. There is no upper bound, since the system may wake a sleeper late.
  EXPECT_GE(clock.tickCount() - before, 15u);
}

TEST(Keyboard, ToggleAndDownStatesAreSeparate) {
  InProcessKeyboard keyboard;
  EXPECT_FALSE(keyboard.isToggled(vk::NumLock));
  keyboard.setToggled(vk::NumLock, true);
  keyboard.setDown(vk::Escape, true);
  EXPECT_TRUE(keyboard.isToggled(vk::NumLock));
  EXPECT_FALSE(keyboard.isDown(vk::NumLock));
  EXPECT_TRUE(keyboard.isDown(vk::Escape));
  EXPECT_FALSE(keyboard.isToggled(vk::Escape));
  keyboard.setDown(vk::Escape, false);
  EXPECT_FALSE(keyboard.isDown(vk::Escape));
}

TEST(Keyboard, APollSeesAKeyDownNowOrPressedSinceThePreviousPollOfThatKey) {
  InProcessKeyboard keyboard;
  EXPECT_FALSE(keyboard.downOrPressedSinceLastPoll(vk::Escape));
  // The key is up again before the poll, so a true result can come only from the remembered press.
  keyboard.setDown(vk::Escape, true);
  keyboard.setDown(vk::Escape, false);
  keyboard.setDown(vk::NumLock, true);
  EXPECT_TRUE(keyboard.downOrPressedSinceLastPoll(vk::Escape)) << "pressed and let go between polls";
  EXPECT_FALSE(keyboard.downOrPressedSinceLastPoll(vk::Escape)) << "the press counts once";
  keyboard.setDown(vk::Escape, true);
  EXPECT_TRUE(keyboard.downOrPressedSinceLastPoll(vk::Escape));
  EXPECT_TRUE(keyboard.downOrPressedSinceLastPoll(vk::Escape)) << "still held";
  EXPECT_TRUE(keyboard.downOrPressedSinceLastPoll(vk::NumLock)) << "each key has its own";
}

TEST(Clipboard, FormatsAreIndependentAndClearEmptiesAll) {
  InProcessClipboard clipboard;
  EXPECT_FALSE(clipboard.has(ClipboardFormat::PlainText));
  EXPECT_EQ(clipboard.text(), std::nullopt);
  // RTF is set before the text and read after it, which shows that setting one format leaves
  // another in place.
  clipboard.setRtf("{\\rtf1 a}");
  clipboard.setText(u"a");
  clipboard.setText(u"");  // empty text is still text on the clipboard
  EXPECT_TRUE(clipboard.has(ClipboardFormat::PlainText));
  // The getter returns an optional, so an empty string here differs from the nullopt of a
  // clipboard without text.
  EXPECT_EQ(clipboard.text(), BStr());
  EXPECT_EQ(clipboard.rtf(), std::string("{\\rtf1 a}"));
  EXPECT_FALSE(clipboard.has(ClipboardFormat::Picture));
  // The length is explicit because the first byte is zero and would end a plain C string at once.
  clipboard.setPicture(std::string("\x00\x01", 2));
  EXPECT_EQ(clipboard.picture()->size(), 2u);
  clipboard.clear();
  for (auto format : {ClipboardFormat::PlainText, ClipboardFormat::Rtf, ClipboardFormat::Picture}) {
    EXPECT_FALSE(clipboard.has(format));
  }
}

TEST(Clipboard, ContentsPutBackEveryFormatAndOnlyThose) {
  InProcessClipboard clipboard;
  clipboard.setText(u"t");
  clipboard.setData(u"HTML Format", "<b>t</b>");
  // The three changes that follow each test the held contents differently: a format added, one
  // overwritten, and a further named one added. Restoring must remove the first and last and bring
  // back the old HTML.
  const std::unique_ptr<const ClipboardContents> held = clipboard.contents();
  clipboard.setRtf("{\\rtf1 x}");
  clipboard.setData(u"HTML Format", "<i>x</i>");
  clipboard.setData(u"FileNameW", "f");
  // The second round shows that restoring doesn't use up the held contents.
  for (int time = 0; time < 2; ++time) {
    clipboard.restore(*held);
    EXPECT_EQ(clipboard.text(), BStr(u"t"));
    EXPECT_EQ(clipboard.data(u"HTML Format"), std::string("<b>t</b>"));
    EXPECT_FALSE(clipboard.has(ClipboardFormat::Rtf));
    EXPECT_EQ(clipboard.data(u"FileNameW"), std::nullopt);
  }
  clipboard.clear();
  EXPECT_EQ(clipboard.data(u"HTML Format"), std::nullopt);
  // Shares the base type but did not come from contents(), so restore() must reject it.
  struct Foreign final : ClipboardContents {};
  EXPECT_THROW(clipboard.restore(Foreign{}), std::invalid_argument);
}

TEST(Beeper, WritesNothingWhenStderrIsNoTerminal) {
  ::testing::internal::CaptureStderr();
  // The capture sends stderr to a file, so the beeper finds no terminal there.
  posix::PosixBeeper().beep();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(FakeCodePages, WesternPagesByTable) {
  const fakes::FakeCodePages pages;
  // Byte 0x81 has no character in this table and decodes to U+FFFD, while 0x80 and 0x9F give the
  // euro sign and Ÿ.
  EXPECT_EQ(pages.decode(1252, "\x80\x81\x9F\xE9"), u"€\uFFFDŸé");
  // Page 28591 maps each byte to the code point of the same value, so 0x80 is a control character
  // here and not the euro sign.
  EXPECT_EQ(pages.decode(28591, "\x80\xE9"), u"\u0080é");
  std::string bytes;
  EXPECT_TRUE(pages.tryEncode(1252, u"€Ÿé", bytes));
  EXPECT_EQ(bytes, "\x80\x9F\xE9");
  // Encoding refuses U+0081 just as decoding has no character for byte 0x81.
  EXPECT_FALSE(pages.tryEncode(1252, u"\u0081", bytes));
  EXPECT_FALSE(pages.tryEncode(1252, u"日", bytes));
  EXPECT_FALSE(pages.supports(932));
  EXPECT_THROW((void)pages.decode(932, "a"), automation::Error);
}

TEST(Services, FakeServicesHandOutTheirOwnFakes) {
  fakes::FakeServices fakes;
  const Services services = fakes.services();
  services.settings->write(u"PPWindow", u"Options", u"Lang", u"3");
  EXPECT_EQ(fakes.settings->writes(),
            (std::vector<fakes::FakeSettingsStore::Write>{{u"PPWindow", u"Options", u"Lang", u"3"}}));
  // The fake clock starts at zero, so its reading afterwards is exactly the time slept.
  services.clock->sleep(2000);
  EXPECT_EQ(fakes.clock->tickCount(), 2000u);
  services.beeper->beep();
  EXPECT_EQ(fakes.beeper->count(), 1);
  fakes.keyboard->setDown(vk::Escape, true);
  EXPECT_TRUE(services.keyboard->isDown(vk::Escape));
  EXPECT_EQ(services.clipboard.get(), fakes.clipboard.get());
  EXPECT_EQ(services.textFiles.get(), fakes.textFiles.get());
  EXPECT_EQ(services.fileSystem.get(), fakes.fileSystem.get());
  EXPECT_TRUE(services.codePages->supports(1252));
  // The profile reader reads the fake file reader's files, ANSI text as code page 1252.
  fakes.fileReader->setFile(u"job.ini", "[ExtractText]\nFile1=caf\xE9.pptx\n");
  std::vector<char16_t> buffer(20);
  // The section and key differ in case from the file's, so the lookup must ignore case. The result
  // n is the number of characters without the terminator, 9 here, and bounds the string built from
  // the buffer.
  const std::uint32_t n = services.profiles->getPrivateProfileString(u"extracttext", u"FILE1", u"", buffer, u"job.ini");
  EXPECT_EQ(BStr(buffer.data(), n), u"café.pptx");
  services.help->showHelp(u"/opt/zeltapj/ZelPPT1033.hlp");
  EXPECT_EQ(fakes.help->shown, std::vector<BStr>{u"/opt/zeltapj/ZelPPT1033.hlp"});

  // A failing write must throw and also leave no trace: the old value 3 stays and the log still
  // holds one entry.
  fakes.settings->failWritesWith(automation::errc::DiskFull);
  EXPECT_THROW(services.settings->write(u"PPWindow", u"Options", u"Lang", u"0"), automation::Error);
  EXPECT_EQ(fakes.settings->value(u"PPWindow", u"Options", u"Lang"), BStr(u"3"));
  EXPECT_EQ(fakes.settings->writes().size(), 1u);
}

TEST(Services, PosixServicesAreComplete) {
  const Services services = posix::makeServices();
  EXPECT_TRUE(services.settings && services.fileSystem && services.clock && services.keyboard &&
              services.clipboard && services.beeper && services.textFiles && services.codePages &&
              services.fonts && services.help && services.windows && services.profiles);
  // The fake pages refuse 932, so this tells the two implementations apart.
  EXPECT_TRUE(services.codePages->supports(932));
  EXPECT_EQ(services.fileSystem->separator(), u'/');
}

// The Linux build's profile files are UTF-8 unless a byte order mark says otherwise.
TEST(Services, PosixProfilesReadUtf8WithoutAMark) {
  const testing::TempFolder folder;
  // The value is nine bytes but six UTF-16 units: é takes two bytes and 日 three. A single-byte
  // code page would give nine characters instead.
  testing::writeAll(folder.path() / "job.ini", "[Job]\nName=caf\xC3\xA9 \xE6\x97\xA5\n");
  const Services services = posix::makeServices();
  std::vector<char16_t> value(16);
  const std::uint32_t n = services.profiles->getPrivateProfileString(u"Job", u"Name", u"", value,
                                                                     automation::fromUtf8(folder.str("job.ini")));
  EXPECT_EQ(BStr(value.data(), n), u"café 日");
}

}  // namespace
}  // namespace zeltapj::platform
