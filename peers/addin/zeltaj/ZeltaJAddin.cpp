// The macros of the add-in ZeltaJ.
#include "addin/zeltaj/ZeltaJAddin.h"

#include "addin/zeltaj/EditingSession.h"
#include "addin/zeltaj/PresentationStatistics.h"
#include "addin/zeltaj/PresentationText.h"
#include "addin/zeltaj/SourceCleanup.h"
#include "addin/zeltaj/TextExtraction.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "core/ComponentSettings.h"

#include <stdexcept>
#include <string>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using automation::BStrView;
using automation::Variant;

namespace {
// Defines the add-in's macros on a project, each as a closure over one shared State that holds the
// services and the running editor session. Menu commands call State's methods directly. The
// interface macros reach the session that openEditor sets for the length of a run, and answer
// False outside it. Reports and extraction files are written for the active presentation, and most
// results are announced unless the macro is a silent one.
constexpr std::int32_t vbInformation = 64;
constexpr std::int32_t kLangJapanese = 3;

BStr decimal(std::size_t n) {
  const std::string text = std::to_string(n);
  return BStr(text.begin(), text.end());
}
}  // namespace

// Shared by the macros' closures, so it lives as long as any of them does, even after the
// ZeltaJAddin object is gone.
struct ZeltaJAddin::State {
  AddinServices services;
  // The editor's run while it is shown; the interface macros work on it.
  std::shared_ptr<EditingSession> session;

  // Raises instead of returning null, so callers may dereference the result at once.
  [[nodiscard]] std::shared_ptr<powerpoint::presentation::Presentation> activeOrRaise() const {
    std::shared_ptr<powerpoint::presentation::Presentation> p = services.activePresentation();
    if (!p) throw automation::Error(91, u"No presentation is open in PowerPoint.");
    return p;
  }

  void inform(bool silent, BStrView prompt) const {
    if (!silent) services.messageBoxes->show(prompt, vbInformation, BStr(kAddinTitle));
  }

  void openEditor(EditingSession::Start start, bool fetch) {
    if (session) {
      // A second Open while the editor runs would hand the running editor a second sequence.
      services.messageBoxes->show(u"The Zelta J editor is open already.", vbInformation, BStr(kAddinTitle));
      return;
    }
    // Created before the session is set: if this fails, no session is left behind to block the
    // next opening.
    const automation::ObjectPtr bridge = services.runtime->createObject(u"ZeltaPj.clsInCommunicate");
    // This second reference keeps the session object alive until the function returns, even though
    // the guard below clears the shared one first.
    const auto running = std::make_shared<EditingSession>(services, services.activePresentation());
    session = running;
    // Clears the session when run returns and also when it throws. Otherwise a failed run would
    // leave the editor reported as open, and each later attempt would be refused.
    struct EndSession {
      std::shared_ptr<EditingSession>& session;
      ~EndSession() { session.reset(); }
    } end{session};
    running->run(bridge, start, fetch);
  }

  // The silent flag suppresses only the closing message; errors still reach the caller.
  void extract(bool silent) {
    const auto presentation = activeOrRaise();
    const BStr file = besidePresentation(*presentation, u"_Text.txt");
    const std::size_t segments = extractText(*presentation, *services.textFiles, file);
    inform(silent, u"The text of " + decimal(segments) + u" segments was written to " + file + u".");
  }

  void cleanUp(bool silent) {
    // The temporary pointer lasts to the end of this statement, which keeps the presentation alive
    // through the removal.
    const std::size_t paragraphs = removeSourceSegments(*activeOrRaise());
    inform(silent, paragraphs == 0 ? BStr(u"The presentation holds no source segments.")
                                   : u"Source segments were removed from " + decimal(paragraphs) + u" paragraphs.");
  }

  void statistics(BStrView reportFile, bool clear, bool silent) {
    const auto presentation = activeOrRaise();
    // Tested after the presentation, so with neither given the caller sees error 91 and not 5.
    if (reportFile.empty()) throw automation::Error(5, u"No report file was given for the presentation statistics.");
    writeStatisticsReport(*presentation, *services.textFiles, reportFile, clear);
    inform(silent, u"The presentation statistics were written to " + BStr(reportFile) + u".");
  }

  void setLanguage(BStrView language) {
    automation::call(services.runtime->createObject(u"ZeltaPj.Application"), u"UILanguage", {Variant(language)});
  }

  void showHelp() {
    const core::ComponentSettings settings(*services.settings);
    // Any language other than Japanese gets the 1033 help file.
    const bool japanese = settings.GetLanguage() == kLangJapanese;
    services.help->showHelp(services.fileSystem->joinPath(services.fileSystem->componentFolder(),
                                                          japanese ? u"ZelPPT1041.hlp" : u"ZelPPT1033.hlp"));
  }

  void saveActivePresentation() {
    // Saving goes through PowerPoint's own automation object, not through the presentation model
    // that the other commands work on.
    const automation::ObjectPtr powerPoint = services.runtime->getObject(u"PowerPoint.Application");
    automation::call(automation::get(powerPoint, u"ActivePresentation").object(), u"Save");
  }
};

ZeltaJAddin::ZeltaJAddin(AddinServices services)
    : state_(std::make_shared<State>(State{std::move(services), nullptr})),
      project_(std::make_shared<MacroProject>(BStr(kProjectName))) {
  // The check must read the services from the state, because the constructor's parameter has
  // already been moved from.
  const AddinServices& given = state_->services;
  if (!given.runtime || !given.activePresentation || !given.settings || !given.textFiles || !given.codePages ||
      !given.messageBoxes || !given.help || !given.fileSystem)
    throw std::invalid_argument("the add-in ZeltaJ needs every one of its services");
  // The macros capture this pointer by value and not the add-in object, so they do not depend on
  // that object's lifetime.
  const std::shared_ptr<State> s = state_;
  // Wraps a body without arguments or result as a macro that returns an empty Variant.
  const auto command = [&](BStrView module, BStrView name, std::function<void()> body) {
    project_->define(module, name, 0, [body = std::move(body)](std::span<Variant>) {
      body();
      return Variant();
    });
  };
  // Wraps a session step as a macro with a Boolean result. The closure copies the session pointer
  // when called, so the session stays alive until the step ends even if the shared pointer is
  // cleared meanwhile.
  const auto query = [&](BStrView name, std::function<bool(EditingSession&)> body) {
    project_->define(kInterfaceModule, name, 0, [s, body = std::move(body)](std::span<Variant>) {
      // Outside a run of the editor there is no segment to work on.
      const std::shared_ptr<EditingSession> session = s->session;
      return Variant(session ? body(*session) : false);
    });
  };

  // The three opening macros differ only in where the editor starts and whether it fetches.
  command(kMainModule, u"PPWinOpen", [s] { s->openEditor(EditingSession::Start::First, false); });
  command(kMainModule, u"PPWinOpenGet", [s] { s->openEditor(EditingSession::Start::First, true); });
  command(kMainModule, u"PPWinOpenLastEdit", [s] { s->openEditor(EditingSession::Start::LastEdited, false); });

  query(u"interNextSegment", [](EditingSession& e) { return e.nextSegment(); });
  query(u"interSaveSegment", [](EditingSession& e) { return e.saveSegment(); });
  query(u"interExpandSegment", [](EditingSession& e) { return e.expandSegment(); });
  command(kInterfaceModule, u"interSaveActivePresentation", [s] { s->saveActivePresentation(); });

  command(kMainModule, u"PPWinShowTSBox",
          [s] { automation::call(s->services.runtime->createObject(u"ZeltaPj.OtherUtils"), u"ShowTSForm"); });
  // The presentation is needed here already to work out the report's path. The report is cleared
  // first, so it holds this presentation alone.
  command(kMainModule, u"PPWinAnalyse", [s] {
    const auto presentation = s->activeOrRaise();
    s->statistics(besidePresentation(*presentation, u"_Report.txt"), true, false);
  });
  command(kMainModule, u"PPWinExtractText", [s] { s->extract(false); });
  command(kMainModule, u"PPWinExtractTextSilent", [s] { s->extract(true); });
  command(kMainModule, u"PPWinCleanUp", [s] { s->cleanUp(false); });
  command(kMainModule, u"PPWinCleanupSilent", [s] { s->cleanUp(true); });
  command(kMainModule, u"PPWinSetLanguageEnglish", [s] { s->setLanguage(u"EN"); });
  command(kMainModule, u"PPWinSetLanguageJapanese", [s] { s->setLanguage(u"JP"); });
  command(kMainModule, u"PPWinShowHelp", [s] { s->showHelp(); });
  command(kMainModule, u"PPWinShowAboutBox", [s] {
    s->services.messageBoxes->show(u"KORVAL Zelta J for PowerPoint\rThe add-in ZeltaJ: segments, extraction, "
                                   u"statistics and clean-up of presentations for translation.",
                                   vbInformation, BStr(u"About KORVAL Zelta J"));
  });

  // The report file, the clear flag and the silence flag arrive by reference, as the component
  // passes its own variables. Once the report has been cleared the clear flag is set to false,
  // so that a caller passing the same variables for several presentations (a batch job over one
  // report file) gets all of them in the report rather than only the last; the report file and
  // the silence flag are not changed.
  project_->define(kStatisticsModule, u"PresentationStats", 3, [s](std::span<Variant> args) {
    // All three arguments are converted before the report is touched, so a value that cannot be
    // converted raises with the file unchanged.
    const bool clear = automation::cBool(args[1]);
    s->statistics(automation::cStr(args[0]), clear, automation::cBool(args[2]));
    // Reached only when the report was written. If writing raises, the caller's flag stays true
    // and a repeated call clears again. For three presentations with the same variables, the calls
    // see true, false and false.
    if (clear) args[1].assign(Variant(false));
    return Variant();
  });
}

}  // namespace zeltapj::peers::addin::zeltaj
