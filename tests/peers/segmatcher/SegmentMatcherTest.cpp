// The segment matcher stand-in by dispatch id against the Lexaro stand-in's memory: what a
// lookup reports through its by-reference arguments, its errors, and its knobs.
#include "segmatcher/SegmentMatcher.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "lexaro/Lexaro.h"
#include "lexaro/LexaroErrors.h"
#include "lexaro/PlainText.h"
#include "segmatcher/SegmentMatcherErrors.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zeltapj::peers::segmatcher {
namespace {

using automation::BStr;
using automation::InvokeKind;
using automation::ObjectPtr;
using automation::Variant;
using zeltapj::testing::errorNumberOf;
using Control = SegmentMatcherControl;

// The caller's four variables, passed by reference as the editor window passes them.
struct FindArguments {
  // s carries the segment in and the translation out, and nf carries the minimum score in and the
  // best score out. The values that nc and nt hold beforehand do not affect the result.
  Variant s, nc, nf, nt;
  Variant find(const ObjectPtr& control) {
    // The references point at this object's own members, so it has to outlive the call; the caller
    // reads the results from those members afterwards.
    return automation::invoke(control, Control::kFindSegment, InvokeKind::Method,
                              {Variant::byRef(s), Variant::byRef(nc), Variant::byRef(nf),
                               Variant::byRef(nt)});
  }
};

// Sets up a memory with two units and two terms. The control starts unconnected, so a test can
// check what happens before connect().
class SegmentMatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application and its memory are fetched at the end, once Lexaro is started and the memory
    // is open.
    lexaro.start(runtime);
    lexaro.openMemory(u"main.tmx");
    lexaro.addUnit(u"Save the file now", u"Datei jetzt speichern");
    lexaro.addUnit(u"Open the printer settings", u"Druckereinstellungen öffnen");
    lexaro.addTerm(u"printer", u"Drucker");
    lexaro.addTerm(u"settings", u"Einstellungen");
    app = runtime.getObject(lexaro::Lexaro::kProgId);
    memory = automation::cObj(automation::get(app, u"TranslationMemory"));
  }
  // What the window's loading does: application, registration, memory.
  void connect() {
    // Objects are assigned as VB's Set does it, by PropertyPutRef.
    automation::invoke(control, Control::kApplicationObject, InvokeKind::PropertyPutRef, {app});
    // A lookup without this registration fails even when the memory is set.
    automation::invoke(control, Control::kRegisterClient, InvokeKind::Method,
                       {Variant(std::int32_t{0x5A4A})});
    automation::invoke(control, Control::kMemoryObject, InvokeKind::PropertyPutRef, {memory});
  }

  automation::InProcessRuntime runtime;
  lexaro::Lexaro lexaro;
  ObjectPtr app, memory;
  SegmentMatcher matcher;
  // Created from matcher, which therefore must be declared first.
  std::shared_ptr<Control> control = matcher.createControl();
};

TEST_F(SegmentMatcherTest, FindSegmentReportsTheBestMatchThroughItsArguments) {
  connect();
  struct Case {
    const char16_t* segment;
    std::int32_t minimum;
    bool found;
    const char16_t* s;  // S afterwards
    std::int32_t nc, nf, nt;
  };
  // A match is taken when its score reaches the minimum: 99 fails against 100 and passes against
  // 99, and nf reports 99 both times. When nothing is taken, s keeps the segment. Terms are
  // counted apart from matches, so the sentence about paper gives nt 1 with nc 0.
  const std::vector<Case> cases{
      {u"Save the file now", 0, true, u"Datei jetzt speichern", 1, 100, 0},
      // A plain unit for a sentence with a bold word: its code is missing, a point less.
      {u"{\\rtf1 Save the \\b file\\b0  now\\par}", 100, false, u"Save the file now", 1, 99, 0},
      {u"{\\rtf1 Save the \\b file\\b0  now\\par}", 99, true, u"Datei jetzt speichern", 1, 99, 0},
      {u"Save the files now", 0, true, u"Datei jetzt speichern", 1, 94, 0},
      // A best match below the minimum asked for is reported but not taken.
      {u"Save the files now", 95, false, u"Save the files now", 1, 94, 0},
      {u"Open the printer settings!", -1, true, u"Druckereinstellungen öffnen", 1, 96, 2},
      {u"Nothing like it at all", 0, false, u"Nothing like it at all", 0, 0, 0},
      {u"The printer is out of paper", 0, false, u"The printer is out of paper", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.segment));
    // The -7 is a value no lookup here reports, so an argument left unwritten cannot pass for a
    // real 0.
    FindArguments args{Variant(c.segment), Variant(std::int32_t{-7}), Variant(c.minimum),
                       Variant(std::int32_t{-7})};
    // Compared as plain text, because an RTF segment gets its answer as RTF.
    EXPECT_EQ(args.find(control), Variant(c.found));
    // S is the translation, as RTF when the segment was RTF.
    EXPECT_EQ(peers::lexaro::readSegment(args.s.string()).text, c.s);
    EXPECT_EQ(args.nc, Variant(c.nc));
    EXPECT_EQ(args.nf, Variant(c.nf));
    EXPECT_EQ(args.nt, Variant(c.nt));
    // The memory is searched with the segment as given, RTF codes included.
    EXPECT_EQ(lexaro.searches().back(), c.segment);
    // Stops the test here if nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(matcher.lookups().empty());
    EXPECT_EQ(matcher.lookups().back().segment, c.segment);
    EXPECT_EQ(matcher.lookups().back().minimumScore, c.minimum);
  }
}

// Goes through the failures one at a time, each with the earlier cause put right, and uses the
// same four variables throughout.
TEST_F(SegmentMatcherTest, AFailedLookupRaisesAndLeavesTheArgumentsAsTheyWere) {
  const auto failureOf = [&](FindArguments& args) {
    return errorNumberOf([&] { (void)args.find(control); });
  };
  FindArguments args{Variant(u"Save the file now"), Variant(std::int32_t{3}),
                     Variant(std::int32_t{0}), Variant(std::int32_t{4})};
  // A copy taken before the first call; unchanged() compares with it after each failure.
  const FindArguments before = args;
  const auto unchanged = [&] {
    EXPECT_EQ(args.s, before.s);
    EXPECT_EQ(args.nc, before.nc);
    EXPECT_EQ(args.nf, before.nf);
    EXPECT_EQ(args.nt, before.nt);
  };

  // Only the memory is set, without connect(), so the missing registration is the sole reason to
  // fail.
  automation::invoke(control, Control::kMemoryObject, InvokeKind::PropertyPutRef, {memory});
  EXPECT_EQ(failureOf(args), errors::kNotRegistered);
  unchanged();

  connect();
  automation::invoke(control, Control::kMemoryObject, InvokeKind::PropertyPutRef, {nullptr});
  EXPECT_EQ(failureOf(args), errors::kNoMemory);
  unchanged();

  automation::invoke(control, Control::kMemoryObject, InvokeKind::PropertyPutRef, {memory});
  // The knob makes the named member raise this number until stopFailing is called.
  matcher.knobs().failWith(u"FindSegment", 5);
  EXPECT_EQ(failureOf(args), 5);
  unchanged();
  matcher.knobs().stopFailing(u"FindSegment");

  lexaro.closeMemory();  // the memory's own failure comes through
  EXPECT_EQ(failureOf(args), lexaro::errors::kMemoryClosed);
  unchanged();
  // Four failed calls so far, and none of them is recorded as a lookup.
  EXPECT_TRUE(matcher.lookups().empty());

  lexaro.openMemory(u"main.tmx");
  // The memory object is fetched anew after the reopening and handed to the control again before
  // the next lookup.
  memory = automation::cObj(automation::get(app, u"TranslationMemory"));
  automation::invoke(control, Control::kMemoryObject, InvokeKind::PropertyPutRef, {memory});
  EXPECT_EQ(args.find(control), Variant(true));
  // The knobs count attempts: four failures and one success make 5, while lookups() had left the
  // failures out.
  EXPECT_EQ(matcher.knobs().calls(u"FindSegment"), 5);

  // Four arguments are required; a call with fewer writes nothing either.
  Variant s(u"Save the file now");
  EXPECT_EQ(errorNumberOf([&] {
              automation::invoke(control, Control::kFindSegment, InvokeKind::Method,
                                 {Variant::byRef(s)});
            }),
            automation::errc::ArgumentNotOptional);
  // The one reference that was passed keeps its text, so the arguments are checked before anything
  // is written.
  EXPECT_EQ(s, Variant(u"Save the file now"));
}

TEST_F(SegmentMatcherTest, ReachedByDispatchIdOnlyWithPropertiesAndRegistrationPerControl) {
  // The control knows its members by number alone; even the name of an existing one is not found.
  EXPECT_EQ(errorNumberOf([&] { (void)control->idOfName(u"FindSegment"); }),
            automation::errc::MemberNotFound);
  for (const automation::DispId unknown : {0, 3, 4, 7})
    EXPECT_EQ(errorNumberOf([&] {
                automation::invoke(control, unknown, InvokeKind::Method, {});
              }),
              automation::errc::MemberNotFound)
        << unknown;

  connect();
  EXPECT_EQ(control->memory(), memory);
  EXPECT_EQ(control->application(), app);
  EXPECT_EQ(automation::invoke(control, Control::kMemoryObject, InvokeKind::PropertyGet, {}),
            Variant(memory));
  // The window's unloading sets both to Nothing, which lets them go.
  automation::invoke(control, Control::kApplicationObject, InvokeKind::PropertyPutRef, {nullptr});
  automation::invoke(control, Control::kMemoryObject, InvokeKind::PropertyPutRef, {nullptr});
  EXPECT_EQ(control->memory(), nullptr);
  EXPECT_EQ(control->application(), nullptr);
  // The typed memory() reads above do not count, as they bypass the dispatch.
  EXPECT_EQ(matcher.knobs().calls(u"MemoryObject"), 3);  // set, read, set Nothing

  const std::shared_ptr<Control> second = matcher.createControl();
  automation::invoke(second, Control::kRegisterClient, InvokeKind::Method,
                     {Variant(std::int32_t{12})});
  // Registering the second control leaves the first one's number as it was; the matcher lists both
  // in the order they registered.
  EXPECT_EQ(control->clientNumber(), 0x5A4A);
  EXPECT_EQ(second->clientNumber(), 12);
  EXPECT_EQ(matcher.registeredClients(), (std::vector<std::int32_t>{0x5A4A, 12}));
  // The count is shared by the controls of one matcher: one call came from connect() and one from
  // the second control.
  EXPECT_EQ(matcher.knobs().calls(u"RegisterClient"), 2);
}

}  // namespace
}  // namespace zeltapj::peers::segmatcher
