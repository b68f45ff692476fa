// A translator's run through a deck with the add-in ZeltaJ: Open/Get hands each segment over
// through the bridge object with its formatting, the workflow's save, next and expand macros
// write the targets into the slides as formatted runs and walk slides, notes and master in the
// stored sequence to its end; the sources stay in the shapes' tags and in the saved file.
#include "ZeltaJFixture.h"

#include "addin/zeltaj/EditingSession.h"
#include "core/ComponentSettings.h"
#include "host/TranslationSequenceStore.h"
#include "powerpoint/PresentationPackages.h"

namespace zeltapj::peers::addin::zeltaj::testing {
namespace {

using automation::BStr;
using automation::Variant;
using powerpoint::presentation::TextRun;

// A target as the translator leaves it in the box: Arial 24 bold, the last word also italic.
constexpr const char16_t* kHalloWelt =
    u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48\\b Hallo {\\i Welt.}}";

// The steps queued on the script play the translator while an editor macro runs; the slides, the
// tags and the saved file are examined after the macro has returned. Values seen inside a step are
// copied into members or locals so that they can be compared afterwards.
class ZeltaJSession : public ZeltaJFixture {
 protected:
  // Has to be called before the macro that opens the editor. Tests that do not call it walk the
  // deck in the order used when none is stored, which begins with the slides.
  void useSequence(std::vector<std::int16_t> sections) {
    core::ComponentSettings settings(*fakes.settings);
    host::writeSequence(settings, sections);
  }

  std::vector<BStr> sources;
  std::vector<BStr> infos;
  // Source and caption are recorded together, so the same index in both lists describes the same
  // moment. A segment that is expanded is noted twice, before and after.
  void note() {
    sources.push_back(boxText(w().SourceText()));
    infos.push_back(w().lblSlideInfo().caption());
  }
};

TEST_F(ZeltaJSession, SlidesNotesAndMasterAreTranslatedInSequenceWithTheirFormatting) {
  useSequence({host::section::Slides, host::section::Notes, host::section::SlideMaster});
  openDeck();
  std::vector<bool> moved;
  // Starts at a value the test does not expect, as does targetAtOpen below, so a step that never
  // ran cannot pass for one that found the right result.
  std::int32_t errorAtEnd = -1;
  richtext::Format firstSourceFormat;
  BStr targetAtOpen = u"<unread>";
  script
      .run([&] {
        note();
        firstSourceFormat = boxDocument(w().SourceText()).formats().at(boxDocument(w().SourceText()).item(0).formatIndex);
        targetAtOpen = boxText(w().TargetText());
        setTarget(kHalloWelt);
        saveAndNext(&moved);
      })
      .run([&] {
        note();  // the italic sentence stays untranslated: an empty target saves nothing
        setTarget(u"");
        saveAndNext(&moved);
      })
      .run([&] {
        note();
        // Joins "Two." to the current "One." without moving on. The source is noted again
        // afterwards, which is why there are seven sources but six entries in moved.
        EXPECT_TRUE(macroBridge().ExpandSegment());
        note();
        setTarget(u"{\\rtf1\\ansi\\fs36 Eins. Zwei.}");
        saveAndNext(&moved);
      })
      .run([&] {
        note();
        setTarget(u"{\\rtf1\\ansi\\fs36 Drei.}");
        // "Three." is the last sentence of its paragraph, and expanding does not reach into the
        // next one. The refusal must leave the segment as it was, so that its target can still be
        // saved.
        EXPECT_FALSE(macroBridge().ExpandSegment()) << "nothing follows in the paragraph";
        saveAndNext(&moved);
      })
      .run([&] {
        note();
        setTarget(u"{\\rtf1\\ansi\\fs36 Notizen zu Folie eins}");
        saveAndNext(&moved);
      })
      .run([&] {
        note();
        setTarget(u"{\\rtf1\\ansi\\fs36 Mastertitel}");
        // The target is saved although the move that follows fails. The error value is read right
        // after that move, since it is what tells the end of the sequence from other failures.
        saveAndNext(&moved);
        errorAtEnd = component->errorValue();
        macroBridge().SavePresentation();
        w().hide();
      });
  run(u"ZeltaJ!modMain.PPWinOpenGet");

  EXPECT_EQ(sources, (std::vector<BStr>{u"Hello world.", u"Second sentence.", u"One.", u"One. Two.", u"Three.",
                                         u"Notes of slide one", u"Master title"}));
  EXPECT_EQ(infos, (std::vector<BStr>{u"Slide 1/2", u"Slide 1/2", u"Slide 2/2", u"Slide 2/2", u"Slide 2/2",
                                       u"Notes 1/2", u"Slide Master 1/1"}));
  EXPECT_EQ(moved, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(errorAtEnd, 9) << "the end of the sequence";
  EXPECT_TRUE(firstSourceFormat.bold);
  EXPECT_EQ(firstSourceFormat.size, 24);
  EXPECT_EQ(targetAtOpen, u"") << "nothing translated yet";
  EXPECT_EQ(component->ColourCount, 1) << "the palette holds the colours the text uses";
  // The file gives the red as RRGGBB, FF0000, while the component's colours have red in the lowest
  // byte, hence 0x0000FF.
  EXPECT_EQ(component->Colours[0], 0x0000FF);
  EXPECT_GE(lexaro.searches().size(), 7u) << "each source handed over started a lookup";

  // The targets stand in the slides as runs with their formatting; the gap and the untouched
  // sentence keep theirs.
  EXPECT_EQ(slideText(0, 0), u"Hallo Welt. Second sentence.");
  // The first sentence has become two runs because its last word differs in format. Then comes the
  // gap as a run of its own, then the untouched second sentence. Sizes in the target's RTF are
  // half points, so \fs48 arrives as 24.
  const std::vector<TextRun>& runs = slideShape(0, 0).text->paragraphs()[0].runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, u"Hallo ");
  EXPECT_EQ(runs[0].format.bold, true);
  EXPECT_EQ(runs[0].format.size, 24.0f);
  EXPECT_EQ(runs[0].format.westernFont->name, u"Arial") << "the translator's font";
  EXPECT_EQ(runs[1].text, u"Welt.");
  EXPECT_EQ(runs[1].format.italic, true);
  EXPECT_EQ(runs[1].format.bold, true);
  EXPECT_EQ(runs[2].text, u" ");
  EXPECT_EQ(runs[3].text, u"Second sentence.");
  EXPECT_EQ(runs[3].format.italic, true);
  EXPECT_FALSE(runs[3].format.bold.has_value()) << "the untouched source keeps its inheritance";
  EXPECT_EQ(slideText(1, 0), u"Eins. Zwei. Drei.");
  EXPECT_EQ(slideShape(1, 0).text->paragraphs()[0].runs[0].sourceXml.find("lang=\"en-US\"") != std::string::npos, true)
      << "a target in the source's format keeps the run's element";
  // The target's \fs36 is 18 points, the very size the box showed for the inherited one. Writing
  // it out would pin the run to 18 and cut it off from later changes of the layout or master.
  EXPECT_FALSE(slideShape(1, 0).text->paragraphs()[0].runs[0].format.size.has_value())
      << "and what the run inherited: the box showed PowerPoint's 18 points";
  EXPECT_EQ(deck->slides[0]->notes->shapes[0].text->text(), u"Notizen zu Folie eins");
  EXPECT_EQ(deck->slideMasters[0]->shapes[0].text->text(), u"Mastertitel");

  // Saved: the kept sources travel in the file's tags parts and read back.
  const auto reread = powerpoint::readPresentationPackage(deckFile);
  const auto& title = reread->slides[0]->shapes[0];
  EXPECT_EQ(title.text->text(), u"Hallo Welt. Second sentence.");
  EXPECT_NE(title.tags.value(u"ZELTAJ_SOURCE_1"), u"");
  // Each entry holds the start and length in the source, then the length of the target, or a dash
  // where there is none. "Hello world." is 0,12 and its target "Hallo Welt." 11 long; "Second
  // sentence." starts at 13, is 16 long and has no target.
  EXPECT_EQ(title.tags.value(u"ZELTAJ_SEGMENTS_1"), u"0,12,11;13,16,-");
  // "One. Two." takes 9 characters and "Eins. Zwei." 11; "Three." starts at 10, is 6 long and has
  // "Drei." with 5. The joined pair stays one segment in the saved file.
  EXPECT_EQ(reread->slides[1]->shapes[0].tags.value(u"ZELTAJ_SEGMENTS_1"), u"0,9,11;10,6,5") << "One. Two. joined";
  // The tag starts with the name of the part that was saved last, here the master, so it must be
  // renewed with each save and not just with the first.
  EXPECT_EQ(reread->tags.value(EditingSession::kLastEditTag), u"/ppt/slideMasters/slideMaster1.xml|0|0|0");
  const auto parts = pt::readZip(deckFile);
  EXPECT_NE(parts.at("/ppt/slides/slide1.xml").find("custDataLst"), std::string::npos);
}

TEST_F(ZeltaJSession, ADeckOpenedAndClosedWithoutTargetsComesBackUnchanged) {
  openDeck();
  // Read after openDeck() has written the file. The contents of the parts are compared, not the
  // bytes of the archive, so differences in how the package is zipped do not matter.
  const auto before = pt::readZip(deckFile);
  script
      .run([&] {
        // No target is set before this save, so it covers a box the translator never touched; the
        // next one covers a box that was emptied.
        saveAndNext();
        setTarget(u"");
        saveAndNext();
        macroBridge().SavePresentation();
        w().hide();
      });
  run(u"ZeltaJ!modMain.PPWinOpen");
  EXPECT_EQ(pt::readZip(deckFile), before);
  EXPECT_TRUE(deck->saved());
  for (const auto& part : deck->allParts())
    for (const auto& shape : part->shapes) EXPECT_EQ(shape.tags.count(), 0u);
}

TEST_F(ZeltaJSession, AnEmptyTargetGivesTheSlideItsSourceBackAndOpenAtLastEditResumes) {
  openDeck();
  // A copy, because saving the target replaces the runs of this paragraph. It is compared at the
  // end, attributes and source elements included.
  const std::vector<TextRun> original = slideShape(1, 0).text->paragraphs()[0].runs;
  script
      .run([&] {
        saveAndNext();
        saveAndNext();  // to "One."
        saveAndNext();  // to "Two."
        setTarget(u"{\\rtf1\\ansi\\fs36 Zwei.}");
        (void)macroBridge().SaveSegment();
        w().hide();
      });
  run(u"ZeltaJ!modMain.PPWinOpen");
  // Stops the test if the first run failed, since resuming at the last edit means nothing without
  // a saved target.
  ASSERT_EQ(slideText(1, 0), u"One. Zwei. Three.");

  BStr resumedAt, resumedTarget;
  script
      .run([&] {
        resumedAt = boxText(w().SourceText());
        resumedTarget = boxText(w().TargetText());
        setTarget(u"");  // as Restore Source leaves it
        (void)macroBridge().SaveSegment();
        w().hide();
      });
  run(u"ZeltaJ!modMain.PPWinOpenLastEdit");
  EXPECT_EQ(resumedAt, u"Two.");
  EXPECT_EQ(resumedTarget, u"Zwei.") << "the target in the slide comes back into the editor";
  // Runs cut again from the plain text would read the same but could lose formatting or be split
  // differently. Comparing whole runs shows that the kept source was put back.
  EXPECT_EQ(slideShape(1, 0).text->paragraphs()[0].runs, original) << "the source runs exactly as they were";
  // This was the last translated sentence of the shape, so its record has nothing left to describe
  // and is removed with it.
  EXPECT_EQ(slideShape(1, 0).tags.count(), 0u);
}

TEST_F(ZeltaJSession, ExpandingOverATranslatedSentenceBringsItsTargetIntoTheEditor) {
  openDeck();
  // The first run translates "Two." alone, so that the expansion in the second run meets one
  // sentence without a target and one with it.
  script.run([&] {
    saveAndNext();
    saveAndNext();
    saveAndNext();  // to "Two."
    setTarget(u"{\\rtf1\\ansi\\fs36 Zwei.}");
    (void)macroBridge().SaveSegment();
    w().hide();
  });
  run(u"ZeltaJ!modMain.PPWinOpen");

  BStr joinedSource, joinedTarget;
  script.run([&] {
    saveAndNext();
    saveAndNext();  // to "One."
    // The joined segment takes over the target that is already on the slide. "One." has none and
    // adds nothing, so the box shows "Zwei." and not the English sentence before it.
    EXPECT_TRUE(macroBridge().ExpandSegment());
    joinedSource = boxText(w().SourceText());
    joinedTarget = boxText(w().TargetText());
    setTarget(u"{\\rtf1\\ansi\\fs36 Eins. Zwei.}");
    (void)macroBridge().SaveSegment();
    w().hide();
  });
  run(u"ZeltaJ!modMain.PPWinOpen");
  EXPECT_EQ(joinedSource, u"One. Two.");
  EXPECT_EQ(joinedTarget, u"Zwei.");
  EXPECT_EQ(slideText(1, 0), u"Eins. Zwei. Three.");
  // The old entry for "Two." is merged into the first one: 9 characters of source and the 11 of
  // "Eins. Zwei.". "Three." keeps its place at 10 and its dash.
  EXPECT_EQ(slideShape(1, 0).tags.value(u"ZELTAJ_SEGMENTS_1"), u"0,9,11;10,6,-");
}

// A Japanese target takes in the blank after its sentence, so translated sentences stand
// together; the editor still gets each sentence alone and, expanding, the source's blank
// between two; a segment put back to its source gets its blanks back.
TEST_F(ZeltaJSession, AJapaneseTargetTakesInTheBlankAfterItsSentence) {
  targetLanguage = "ja-JP";
  openDeck();
  const std::vector<TextRun> original = slideShape(1, 0).text->paragraphs()[0].runs;
  BStr nextSource;
  script.run([&] {
    saveAndNext();
    saveAndNext();  // to "One."
    setTarget(u"{\\rtf1\\ansi\\uc1\\u19968?\\u12290?}");
    saveAndNext();  // to "Two."
    nextSource = boxText(w().SourceText());
    w().hide();
  });
  run(u"ZeltaJ!modMain.PPWinOpen");
  EXPECT_EQ(slideText(1, 0), u"\u4E00\u3002Two. Three.");
  EXPECT_EQ(nextSource, u"Two.");
  EXPECT_EQ(slideShape(1, 0).text->paragraphs()[0].runs[0].language, "ja-JP");

  BStr joinedSource, joinedTarget;
  script.run([&] {
    saveAndNext();
    saveAndNext();  // to "One."
    EXPECT_TRUE(macroBridge().ExpandSegment());
    joinedSource = boxText(w().SourceText());
    joinedTarget = boxText(w().TargetText());
    setTarget(u"{\\rtf1\\ansi\\uc1\\u19968?\\u12290?\\u20108?\\u12290?}");
    (void)macroBridge().SaveSegment();
    w().hide();
  });
  run(u"ZeltaJ!modMain.PPWinOpen");
  EXPECT_EQ(joinedSource, u"One. Two.");
  EXPECT_EQ(joinedTarget, u"\u4E00\u3002");
  EXPECT_EQ(slideText(1, 0), u"\u4E00\u3002\u4E8C\u3002Three.");

  script.run([&] {
    saveAndNext();
    saveAndNext();  // to "One. Two."
    setTarget(u"");
    (void)macroBridge().SaveSegment();
    w().hide();
  });
  run(u"ZeltaJ!modMain.PPWinOpen");
  EXPECT_EQ(slideShape(1, 0).text->paragraphs()[0].runs, original) << "the source runs exactly as they were";
  EXPECT_EQ(slideShape(1, 0).tags.count(), 0u);
}

// Fields and hyperlinks inside sentences are inline codes: a field is one object mark in the
// editor and comes back as the source's field where the target puts it, or where the source
// had it when the target has none; a link's words are underlined in the box and a target's
// words in that look carry the link; a target in a look of its own takes the sentence's base
// look, not its bold first word's; a paragraph of a field alone is no segment.
TEST_F(ZeltaJSession, FieldsAndLinksComeBackOnTheWordsTheTargetPutsThemAt) {
  const std::string plain = "<a:rPr lang=\"en-US\"/>";
  auto r = [&](const std::string& text, const std::string& properties = "<a:rPr lang=\"en-US\"/>") {
    return "<a:r>" + properties + "<a:t>" + text + "</a:t></a:r>";
  };
  const std::string slideNumber = "<a:fld id=\"{B0A4B9C5-0D7A-4F1B-9E1D-2A3C4D5E6F70}\" type=\"slidenum\">" + plain +
                                  "<a:t>1</a:t></a:fld>";
  pt::writeZip(deckFile,
               pt::minimalDeck(
                   {pt::textShape(4, "Body",
                                  "<a:p>" + r("Slide ") + slideNumber + r(" of 2, see ") +
                                      r("our site", "<a:rPr lang=\"en-US\"><a:hlinkClick r:id=\"rId9\"/></a:rPr>") +
                                      r(" for more. ") + r("Read", "<a:rPr lang=\"en-US\" b=\"1\"/>") +
                                      r(" this twice.") + "</a:p><a:p>" + slideNumber + "</a:p>"),
                    pt::textShape(5, "Footer", "<a:p>" + r("Page ") + slideNumber + r(".") + "</a:p>")}));
  deck = powerPoint.openPresentation(path(deckFile));
  // The translator's target in the source's own look, as the box holds it.
  const BStr look = u"{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset0 ;}}{\\colortbl;\\red0\\green0\\blue0;}\\plain\\cf1\\f0";
  script
      .run([&] {
        note();
        setTarget(look + u"\\fs36 Voir {\\ul notre site} pour plus, diapositive \\u65532? sur 2.}");
        saveAndNext();
      })
      .run([&] {
        note();
        setTarget(look + u"\\fs40 Lisez-le deux fois.}");
        saveAndNext();
      })
      .run([&] {
        note();
        setTarget(look + u"\\fs36 Seite.}");  // a plain match: no mark
        saveAndNext();
        w().hide();
      });
  run(u"ZeltaJ!modMain.PPWinOpenGet");

  EXPECT_EQ(sources, (std::vector<BStr>{u"Slide \uFFFC of 2, see our site for more.", u"Read this twice.",
                                         u"Page \uFFFC."}))
      << "the field is a mark, and its paragraph alone no segment";
  const std::vector<TextRun>& runs = slideShape(0, 0).text->paragraphs()[0].runs;
  std::vector<BStr> texts;
  for (const TextRun& run : runs) texts.push_back(run.text);
  ASSERT_EQ(texts, (std::vector<BStr>{u"Voir ", u"notre site", u" pour plus, diapositive ", u"1", u" sur 2.", u" ",
                                      u"Lisez-le deux fois."}));
  EXPECT_EQ(runs[3].kind, powerpoint::presentation::RunKind::Field);
  EXPECT_NE(runs[3].sourceXml.find("type=\"slidenum\""), std::string::npos) << runs[3].sourceXml;
  EXPECT_NE(runs[1].sourceXml.find("hlinkClick"), std::string::npos) << "the link on the words that carry it";
  EXPECT_FALSE(runs[1].format.underline.has_value()) << "the box's underline was the link's own";
  for (const std::size_t plainRun : {0, 2, 4})
    EXPECT_EQ(runs[plainRun].sourceXml.find("hlinkClick"), std::string::npos) << "no link on " << plainRun;
  EXPECT_FALSE(runs[6].format.bold.has_value()) << "the base look, not the bold first word's";
  EXPECT_EQ(runs[6].format.size, 20.0f);
  EXPECT_EQ(slideShape(0, 0).text->paragraphs()[1].runs[0].kind, powerpoint::presentation::RunKind::Field);

  const std::vector<TextRun>& footer = slideShape(1, 0).text->paragraphs()[0].runs;
  ASSERT_EQ(textOfRuns(footer), u"Seite 1.") << "the field where the source had it, with its blank";
  EXPECT_EQ(std::count_if(footer.begin(), footer.end(),
                          [](const TextRun& run) { return run.kind == powerpoint::presentation::RunKind::Field; }),
            1);
}

TEST_F(ZeltaJSession, OpenAtLastEditedWithNothingSavedSaysSoAndOpensAtTheFirstSegment) {
  openDeck();
  BStr opened;
  // The message comes before the editor, so its answer is queued ahead of the step that reads the
  // opened segment.
  script.answer(ui::MsgBoxResult::vbOK).run([&] {
    opened = boxText(w().SourceText());
    w().hide();
  });
  run(u"ZeltaJ!modMain.PPWinOpenLastEdit");
  EXPECT_EQ(opened, u"Hello world.");
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.prompt,
            u"No segment of this presentation has been saved from the editor yet.\rThe editor opens at the first segment.");
}

// The conditions the add-in reports through the error value, which ShowForm then shows.
TEST_F(ZeltaJSession, NoPresentationNoSlidesOrNoTextAreReportedThroughTheErrorValue) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char16_t* prompt;
  };
  // The order matters: the first case needs PowerPoint without a presentation, and the second
  // opens one that stays open. Its text is a single blank, which gives no segment, so a shape that
  // has text is not enough to open the editor.
  const std::vector<Case> cases = {
      {"no presentation", [] {}, u"Internal Error  5"},
      {"no text",
       [&] {
         pt::writeZip(scratch / "Empty.pptx", pt::minimalDeck({pt::textShape(4, "Title 1", "<a:p><a:r><a:t> </a:t></a:r></a:p>")}));
         deck = powerPoint.openPresentation(path(scratch / "Empty.pptx"));
       },
       u"Internal Error  7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    script.answer(ui::MsgBoxResult::vbOK);
    run(u"ZeltaJ!modMain.PPWinOpenGet");
    ASSERT_FALSE(ui.messageBoxes->shown().empty());
    // shown() still holds the message of the case before, so the newest one is compared.
    EXPECT_EQ(ui.messageBoxes->shown().back().box.prompt, c.prompt);
    EXPECT_FALSE(w().isVisible());
  }
}

TEST_F(ZeltaJSession, AStoredSequenceNamingNoSectionIsRefusedBeforeTheEditorShows) {
  // One entry is stored although the count reads 0: the value is the index of the last item, and
  // item 0 is still read. It names section 9, which the add-in has to refuse.
  fakes.settings->preset(u"PPWindow", u"Options", u"TS ItemCount", u"0");
  fakes.settings->preset(u"PPWindow", u"Options", u"TS Item 0", u"9");
  openDeck();
  try {
    run(u"ZeltaJ!modMain.PPWinOpen");
    ADD_FAILURE() << "no error";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), 5);
    EXPECT_EQ(e.description(), u"The stored translation sequence names section 9, which does not exist.");
  }
  // The sequence is checked before anything else happens, so neither a window nor a changed slide
  // is left behind by the error.
  EXPECT_FALSE(w().isVisible());
  EXPECT_EQ(slideText(0, 0), u"Hello world. Second sentence.");
}

TEST_F(ZeltaJSession, InterfaceMacrosOutsideARunOfTheEditorFindNoSegment) {
  openDeck();
  // A deck is open but no editor macro has been started, so there is no current segment. Each
  // macro answers False instead of raising an error, and saving in this state must not write to
  // the slide.
  for (const char16_t* macro : {u"ZeltaJ!modInterface.interNextSegment", u"ZeltaJ!modInterface.interSaveSegment",
                                u"ZeltaJ!modInterface.interExpandSegment"})
    EXPECT_EQ(run(macro), Variant(false)) << automation::toUtf8(macro);
  EXPECT_EQ(slideText(0, 0), u"Hello world. Second sentence.");
}

}  // namespace
}  // namespace zeltapj::peers::addin::zeltaj::testing
