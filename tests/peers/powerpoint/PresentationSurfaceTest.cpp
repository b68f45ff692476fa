// Presentations through the automation surface: opening, the active presentation and windows,
// slides to text ranges and fonts, tags, Saved, Save and Close.
#include <gtest/gtest.h>

#include "PackageFiles.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "platform/fakes/FakeFileSystem.h"
#include "powerpoint/PowerPoint.h"
#include "powerpoint/PowerPointErrors.h"

namespace zeltapj::peers::powerpoint {
namespace {

using automation::BStr;
using automation::ObjectPtr;
using automation::Variant;
using testing::minimalDeck;
using testing::textShape;

automation::Error errorOf(auto&& f) {
  // Only automation errors become a value; another exception type leaves this function and fails
  // the test.
  try {
    f();
  } catch (const automation::Error& e) {
    // Returned by value, so the error outlives the handler and the caller can check both its
    // number and its description.
    return e;
  }
  // Reached when f threw nothing. Number 0 makes a check for an expected number such as 5 fail and
  // show that no error came.
  return automation::Error(0, u"no error");
}

// A member read as VB's late binding makes it (`x.Item(1)`, `x.Slides`): method or property.
ObjectPtr obj(const ObjectPtr& target, automation::BStrView name, std::vector<Variant> args = {}) {
  // The name is resolved on the target first and the call is made by id. The result must convert
  // to an object, so this serves for steps along a path, while plain values such as Count or Text
  // go through automation::get.
  return automation::cObj(automation::invoke(target, target->idOfName(name),
                                             automation::InvokeKind::Method | automation::InvokeKind::PropertyGet,
                                             std::move(args)));
}

// GoogleTest builds a new fixture for each test, so presentations left open or decks changed in
// one test do not reach the next.
class PresentationSurfaceTest : public ::testing::Test {
 protected:
  PresentationSurfaceTest() {
    // app() asks the runtime for the application by its name, so the start has to come before a
    // test's first call.
    powerPoint.start(runtime);
    // Slide one holds a text shape of two paragraphs, the first being a run, a line break and a
    // run, and then a picture without text. Slide two holds one text shape. The tests' shape,
    // paragraph and run numbers depend on this layout.
    testing::writeZip(deck, minimalDeck({textShape(4, "Title 1", "<a:p><a:r><a:rPr b=\"1\" sz=\"2400\"/><a:t>Hello</a:t></a:r>"
                                                               "<a:br/><a:r><a:t>world</a:t></a:r></a:p>"
                                                               "<a:p><a:r><a:t>Second</a:t></a:r></a:p>") +
                                             "<p:pic><p:nvPicPr><p:cNvPr id=\"5\" name=\"Picture\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr></p:pic>",
                                         textShape(6, "Body", "<a:p><a:r><a:t>Slide two</a:t></a:r></a:p>")}));
  }

  ObjectPtr app() const { return runtime.getObject(u"PowerPoint.Application"); }
  // The extra arguments follow the file name by position, in the order of PowerPoint's own Open:
  // ReadOnly, Untitled, WithWindow. So {-1} opens read-only and {0, 0, 0} opens without a window.
  ObjectPtr open(const std::filesystem::path& file, std::vector<Variant> more = {}) {
    std::vector<Variant> args{BStr(automation::fromUtf8(file.string()))};
    args.insert(args.end(), more.begin(), more.end());
    return automation::cObj(automation::call(obj(app(), u"Presentations"), u"Open", args));
  }
  // Slide and shape are positions counted from 1, not the ids in the file: the shape with id 4 on
  // slide one is textRange(p, 1, 1).
  static ObjectPtr textRange(const ObjectPtr& presentation, int slide, int shape) {
    const ObjectPtr shapeObject = obj(obj(obj(obj(presentation, u"Slides"), u"Item", {slide}), u"Shapes"), u"Item", {shape});
    return obj(obj(shapeObject, u"TextFrame"), u"TextRange");
  }

  automation::InProcessRuntime runtime;
  std::shared_ptr<platform::fakes::FakeFileSystem> files = std::make_shared<platform::fakes::FakeFileSystem>();
  // Takes the file system at construction, so files must stay declared above it; members are
  // initialised in the order of their declaration.
  PowerPoint powerPoint{files};
  testing::ScratchFolder scratch;
  // Derived from scratch and used by the constructor's body, so it belongs after the folder in the
  // declaration order.
  std::filesystem::path deck = scratch / "Deck.pptx";
};

// Follows the active presentation through a whole cycle: none, Deck, Other once that is opened,
// Deck once its window is activated, Other when Deck closes, and none again.
TEST_F(PresentationSurfaceTest, ActivePresentationFailsUntilOneIsOpenAndFollowsWindows) {
  const automation::Error none = errorOf([&] { (void)automation::get(app(), u"ActivePresentation"); });
  EXPECT_EQ(none.number(), errors::kRefused);
  EXPECT_NE(none.description().find(u"no active presentation"), BStr::npos);

  const ObjectPtr first = open(deck);
  EXPECT_EQ(automation::cStr(automation::get(automation::cObj(automation::get(app(), u"ActivePresentation")), u"Name")),
            u"Deck.pptx");
  // The second presentation needs a path of its own, because opening the same path again would
  // give back the first one.
  std::filesystem::copy_file(deck, scratch / "Other.pptx");
  const ObjectPtr other = open(scratch / "Other.pptx");
  EXPECT_EQ(automation::cLng(automation::get(obj(app(), u"Presentations"), u"Count")), 2);
  EXPECT_EQ(automation::cStr(automation::get(obj(app(), u"ActivePresentation"), u"Name")), u"Other.pptx");
  // Window 1 of the first presentation becomes active.
  automation::call(obj(obj(first, u"Windows"), u"Item", {1}), u"Activate");
  EXPECT_EQ(automation::cStr(automation::get(obj(app(), u"ActivePresentation"), u"Name")), u"Deck.pptx");
  // The lookup by name ignores case, and FullName still gives the path as the file was opened, not
  // as the caller spelled it.
  EXPECT_EQ(automation::cStr(automation::get(obj(obj(app(), u"Presentations"), u"Item", {u"other.PPTX"}), u"FullName")),
            automation::fromUtf8((scratch / "Other.pptx").string()));
  // Opening an open file gives the open presentation.
  open(deck);
  EXPECT_EQ(automation::cLng(automation::get(obj(app(), u"Presentations"), u"Count")), 2);

  automation::call(first, u"Close");
  EXPECT_EQ(automation::cStr(automation::get(obj(app(), u"ActivePresentation"), u"Name")), u"Other.pptx");
  // The caller still holds the closed presentation's object; its members refuse instead of
  // answering from stale content.
  EXPECT_EQ(errorOf([&] { (void)automation::get(first, u"Slides"); }).number(), errors::kRefused);
  automation::call(other, u"Close");
  EXPECT_EQ(errorOf([&] { (void)automation::get(app(), u"ActivePresentation"); }).number(), errors::kRefused);
}

TEST_F(PresentationSurfaceTest, OpenWithoutWindowLeavesTheActivePresentationAlone) {
  // The last of the three zeros is the one that matters here: it asks for no window, and without a
  // window the presentation cannot become the active one.
  open(deck, {0, 0, 0});
  EXPECT_EQ(automation::cLng(automation::get(obj(app(), u"Windows"), u"Count")), 0);
  EXPECT_EQ(errorOf([&] { (void)automation::get(app(), u"ActivePresentation"); }).number(), errors::kRefused);
  // The typed accessor reports the lack of an active presentation as null, where the automation
  // property raises an error.
  EXPECT_EQ(powerPoint.activePresentation(), nullptr);
  // The typed way in opens the same way; quitting closes everything.
  std::filesystem::copy_file(deck, scratch / "Typed.pptx");
  const auto typed = powerPoint.openPresentation(automation::fromUtf8((scratch / "Typed.pptx").string()));
  EXPECT_EQ(powerPoint.activePresentation(), typed);
  // The deck opened without a window counts here as well, so the two are it and the typed one.
  EXPECT_EQ(powerPoint.presentations().size(), 2u);
  powerPoint.quit();
  EXPECT_TRUE(powerPoint.presentations().empty());
  EXPECT_EQ(powerPoint.activePresentation(), nullptr);
}

// Reads without editing; the expected notes and master texts are not passed in by the fixture but
// come with minimalDeck.
TEST_F(PresentationSurfaceTest, SlidesShapesTextAndNotesReadAsTheFileHoldsThem) {
  const ObjectPtr p = open(deck);
  EXPECT_EQ(automation::cLng(automation::get(obj(p, u"Slides"), u"Count")), 2);
  const ObjectPtr shapes = obj(obj(obj(p, u"Slides"), u"Item", {1}), u"Shapes");
  EXPECT_EQ(automation::cLng(automation::get(shapes, u"Count")), 2);
  // A picture can be asked whether it has a text frame and answers 0, but reading the frame itself
  // is refused.
  EXPECT_EQ(automation::get(obj(shapes, u"Item", {2}), u"HasTextFrame"), Variant(0));
  EXPECT_EQ(errorOf([&] { (void)automation::get(obj(shapes, u"Item", {u"Picture"}), u"TextFrame"); }).number(),
            errors::kRefused);
  // Slide one has two shapes, so 3 is the first position past the end.
  EXPECT_EQ(errorOf([&] { (void)automation::call(shapes, u"Item", {3}); }).number(), errors::kRefused);

  const ObjectPtr range = textRange(p, 1, 1);
  // The line break reads as a vertical tab and a carriage return stands between paragraphs, with
  // none after the last one.
  EXPECT_EQ(automation::cStr(automation::get(range, u"Text")), u"Hello\vworld\rSecond");
  EXPECT_EQ(automation::cLng(automation::get(obj(range, u"Paragraphs"), u"Count")), 2);
  // The arguments are a start and a count: begin at paragraph 2 and take one.
  EXPECT_EQ(automation::cStr(automation::get(obj(range, u"Paragraphs", {2, 1}), u"Text")), u"Second");
  // The line break takes no run number of its own: Hello is run 1 and world is run 2.
  EXPECT_EQ(automation::cStr(automation::get(obj(range, u"Runs", {2}), u"Text")), u"world");
  const ObjectPtr font = obj(obj(range, u"Runs", {1, 1}), u"Font");
  // True is -1 in automation, so a comparison with 1 would fail.
  EXPECT_EQ(automation::get(font, u"Bold"), Variant(-1));
  // The file holds sizes in hundredths of a point: 2400 reads as 24.
  EXPECT_EQ(automation::cSng(automation::get(font, u"Size")), 24.0F);
  EXPECT_EQ(automation::get(obj(obj(range, u"Runs", {2}), u"Font"), u"Bold"), Variant(0));

  const ObjectPtr notes = obj(obj(obj(p, u"Slides"), u"Item", {1}), u"NotesPage");
  EXPECT_EQ(automation::cStr(automation::get(obj(obj(obj(obj(notes, u"Shapes"), u"Item", {1}), u"TextFrame"), u"TextRange"),
                                             u"Text")),
            u"Notes of slide one");
  // Slide two has no notes part: an empty notes page.
  EXPECT_EQ(automation::cLng(automation::get(obj(obj(obj(obj(p, u"Slides"), u"Item", {2}), u"NotesPage"), u"Shapes"), u"Count")), 0);
  const ObjectPtr master = obj(p, u"SlideMaster");
  EXPECT_EQ(automation::cStr(automation::get(obj(obj(obj(obj(master, u"Shapes"), u"Item", {1}), u"TextFrame"), u"TextRange"),
                                             u"Text")),
            u"Master title");
  EXPECT_EQ(automation::cLng(automation::get(obj(master, u"CustomLayouts"), u"Count")), 1);
  // Slide one has a notes page all the same, so having notes does not imply a notes master.
  EXPECT_EQ(automation::get(p, u"HasNotesMaster"), Variant(0));
}

// Covers the way in for callers that hold a model and no file.
TEST_F(PresentationSurfaceTest, APresentationBuiltInTheModelReadsAsAnOpenedOneAndBecomesActive) {
  auto built = std::make_shared<presentation::Presentation>();
  built->setFullName(u"C:\\Decks\\Built.pptx");
  presentation::Paragraph bold;
  // The two runs differ in their formatting, so that Bold can be read from the first run alone.
  bold.runs.push_back({presentation::RunKind::Text, u"Bold", {.bold = true}, ""});
  bold.runs.push_back({presentation::RunKind::Text, u" plain", {}, ""});
  // This reference is used again after a second slide is added. That works because the
  // presentation holds its slides by pointer, so a growing list does not move them.
  presentation::Slide& first = built->addSlide();
  built->addTextShape(first, u"Title 1", {bold});
  built->addTextShape(first, u"Body", presentation::paragraphsForText(u"One\rTwo", {}));
  built->addTextShape(built->addSlide(), u"Title 1", presentation::paragraphsForText(u"Second slide", {}));
  EXPECT_EQ(built->slides[1]->partName, "/ppt/slides/slide2.xml");
  // Slide ids start at 256 in the file format, so the second slide has 257.
  EXPECT_EQ(built->slides[1]->slideId, 257);
  // The second shape has id 3, so an id must not be used as a position in Shapes.
  EXPECT_EQ(first.shapes[1].id, 3);

  powerPoint.addPresentation(built);
  powerPoint.addPresentation(built);
  EXPECT_EQ(powerPoint.presentations().size(), 1u) << "adding an open one changes nothing";
  const ObjectPtr p = obj(app(), u"ActivePresentation");
  EXPECT_EQ(automation::cStr(automation::get(p, u"Name")), u"Built.pptx");
  EXPECT_EQ(automation::cLng(automation::get(obj(p, u"Slides"), u"Count")), 2);
  // No name was set on the slide; Slide2 is its default, which both the lookup and Name use.
  EXPECT_EQ(automation::cStr(automation::get(obj(obj(p, u"Slides"), u"Item", {u"Slide2"}), u"Name")), u"Slide2");
  // The carriage return in the model's input split the text into two paragraphs, and reading joins
  // them with the same character.
  EXPECT_EQ(automation::cStr(automation::get(textRange(p, 1, 2), u"Text")), u"One\rTwo");
  EXPECT_EQ(automation::get(obj(obj(textRange(p, 1, 1), u"Runs", {1}), u"Font"), u"Bold"), Variant(-1));
  EXPECT_EQ(automation::get(p, u"Saved"), Variant(-1)) << "built text counts as the file's";
  automation::put(textRange(p, 2, 1), u"Text", BStr(u"Changed"));
  EXPECT_EQ(automation::get(p, u"Saved"), Variant(0));
  // The edit made through automation shows in the caller's own model: the application works on the
  // shared object and not on a copy.
  EXPECT_EQ(built->slides[1]->shapes[0].text->text(), u"Changed");
  // Without a window it is open but not the active one.
  auto hidden = std::make_shared<presentation::Presentation>();
  powerPoint.addPresentation(hidden, false);
  EXPECT_EQ(powerPoint.activePresentation(), built);
  EXPECT_EQ(automation::cLng(automation::get(obj(app(), u"Presentations"), u"Count")), 2);
}

// Makes one edit of each kind, saves, and reads them from a fresh opening, so that values merely
// kept in memory cannot satisfy the checks.
TEST_F(PresentationSurfaceTest, EditsClearSavedAndSaveWritesThemSoThatTheyReadBack) {
  ObjectPtr p = open(deck);
  EXPECT_EQ(automation::get(p, u"Saved"), Variant(-1));
  ObjectPtr range = textRange(p, 1, 1);
  automation::put(obj(range, u"Paragraphs", {2, 1}), u"Text", u"Zweite");
  automation::put(obj(obj(range, u"Runs", {2}), u"Font"), u"Italic", -1);
  // Automation colours carry red in the lowest byte, so 0x0000FF is red and not blue.
  automation::put(obj(obj(obj(range, u"Runs", {2}), u"Font"), u"Color"), u"RGB", 0x0000FF);
  const ObjectPtr font = obj(obj(range, u"Runs", {2}), u"Font");
  automation::put(font, u"Size", 18);
  automation::put(font, u"Name", u"Georgia");
  automation::put(font, u"NameFarEast", u"MS Mincho");
  automation::put(font, u"BaselineOffset", 0.3);
  // These two refused values come after the valid ones on purpose of order: 18 and 0.3 must still
  // be there on reading back, which shows that a refused put changes nothing.
  EXPECT_EQ(errorOf([&] { automation::put(font, u"Size", 0); }).number(), 5);
  EXPECT_EQ(errorOf([&] { automation::put(font, u"BaselineOffset", 2); }).number(), 5);
  // Added in mixed case and looked up below in capitals, since tag names ignore case.
  automation::call(obj(obj(obj(p, u"Slides"), u"Item", {2}), u"Tags"), u"Add", {u"zpjDone", u"1"});
  EXPECT_EQ(automation::get(p, u"Saved"), Variant(0));
  automation::call(p, u"Save");
  EXPECT_EQ(automation::get(p, u"Saved"), Variant(-1));
  automation::call(p, u"Close");

  p = open(deck);
  range = textRange(p, 1, 1);
  EXPECT_EQ(automation::cStr(automation::get(range, u"Text")), u"Hello\vworld\rZweite");
  EXPECT_EQ(automation::get(obj(obj(range, u"Runs", {2}), u"Font"), u"Italic"), Variant(-1));
  EXPECT_EQ(automation::cLng(automation::get(obj(obj(obj(range, u"Runs", {2}), u"Font"), u"Color"), u"RGB")), 0x0000FF);
  // The neighbouring run stays upright, so formatting one run does not spread over its paragraph.
  EXPECT_EQ(automation::get(obj(obj(range, u"Runs", {1}), u"Font"), u"Italic"), Variant(0));
  const ObjectPtr reread = obj(obj(range, u"Runs", {2}), u"Font");
  EXPECT_EQ(automation::cSng(automation::get(reread, u"Size")), 18.0F);
  EXPECT_EQ(automation::cStr(automation::get(reread, u"Name")), u"Georgia");
  EXPECT_EQ(automation::cStr(automation::get(reread, u"NameFarEast")), u"MS Mincho");
  // Compared with a tolerance, because the offset passes through the file's number format and a
  // single-precision value.
  EXPECT_NEAR(automation::cSng(automation::get(reread, u"BaselineOffset")), 0.3F, 1e-6);
  EXPECT_EQ(automation::cLng(automation::get(obj(range, u"Runs", {2}), u"Length")), 5);
  EXPECT_EQ(automation::cStr(automation::call(obj(obj(obj(p, u"Slides"), u"Item", {2}), u"Tags"), u"Item", {u"ZPJDONE"})), u"1");
}

TEST_F(PresentationSurfaceTest, SavedTrueLetsCloseDiscardAndReadOnlyRefusesSave) {
  ObjectPtr p = open(deck);
  automation::put(textRange(p, 2, 1), u"Text", u"changed");
  // Marks the presentation as saved without writing anything; the edit is still in memory and is
  // lost at Close, as the reopened text shows.
  automation::put(p, u"Saved", -1);
  EXPECT_EQ(automation::get(p, u"Saved"), Variant(-1));
  automation::call(p, u"Close");
  p = open(deck, {-1});
  EXPECT_EQ(automation::cStr(automation::get(textRange(p, 2, 1), u"Text")), u"Slide two");
  automation::put(p, u"Saved", 0);
  EXPECT_EQ(automation::get(p, u"Saved"), Variant(0));
  // Saved was set to 0 first, so the presentation counts as changed when Save refuses it.
  const automation::Error refused = errorOf([&] { automation::call(p, u"Save"); });
  EXPECT_NE(refused.description().find(u"read-only"), BStr::npos);
  // SaveAs writes a new file, which then is the presentation's.
  automation::call(p, u"SaveAs", {BStr(automation::fromUtf8((scratch / "Copy.pptx").string()))});
  EXPECT_EQ(automation::cStr(automation::get(p, u"Name")), u"Copy.pptx");
  // Path is the folder alone, without the file name.
  EXPECT_EQ(automation::cStr(automation::get(p, u"Path")), automation::fromUtf8(scratch.path().string()));
  // Succeeds because the read-only opening applied to Deck.pptx, and the presentation now belongs
  // to Copy.pptx.
  automation::call(p, u"Save");
}

TEST_F(PresentationSurfaceTest, OpenRefusesAMissingFileClearly) {
  const automation::Error e = errorOf([&] { open(scratch / "nothing.pptx"); });
  EXPECT_EQ(e.number(), errors::kRefused);
  // The message must name the member that failed as well as the reason, so a user can tell which
  // call it was.
  EXPECT_NE(e.description().find(u"Presentations.Open"), BStr::npos);
  EXPECT_NE(e.description().find(u"no such file"), BStr::npos);
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint
