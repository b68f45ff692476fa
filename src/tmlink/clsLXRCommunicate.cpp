// clsLXRCommunicate: creation and destruction, the open checks, the connection objects and
// the guard.
#include "tmlink/clsLXRCommunicate.h"

#include "core/Component.h"
#include "core/DestructionStep.h"
#include "core/IgnoreErrors.h"
#include "editor/EditorWindowSeat.h"
#include "tmlink/ClientNumber.h"
#include "tmlink/LXApplication.h"
#include "tmlink/LXMemory.h"
#include "tmlink/LXTranslationUnit.h"
#include "typelib/DispatchBinding.h"
#include "typelib/ZLTError.h"
#include "typelib/ZeltaPjLibrary.h"
#include "ui/MsgBoxStyle.h"

namespace zeltapj::tmlink {

using automation::ObjectPtr;

std::shared_ptr<clsLXRCommunicate> clsLXRCommunicate::create(core::Component& component) {
  auto link = std::make_shared<clsLXRCommunicate>(component);
  if (!link->IsLXROpen()) {
    component.setErrorValue(typelib::ZLT_Err_NoLexaro);
    return link;
  }
  if (!link->IsMemoryOpen()) {
    component.setErrorValue(typelib::ZLT_Err_NoMemoryOpen);
    return link;
  }
  link->AssignLXRObjects();
  if (component.errorValue() == typelib::ZLT_Err_OK)
    LXApplication(component.connection.LXApp).setEnableInteraction(false);
  return link;
}

clsLXRCommunicate::~clsLXRCommunicate() {
  core::LexaroConnection& connection = component_.connection;
  // The bridge object makes a new link before it releases the earlier one; the connection
  // then belongs to the new link, and the earlier one's end must not take it down with it.
  if (connection.owner != nullptr && connection.owner != this) return;
  // Without Lexaro (it was not running when the link was made) there is nothing to hand back:
  // both calls would fail on the empty reference, and the log would fill with that at every end.
  if (connection.LXApp) {
    core::Log& log = component_.log();
    core::guardDestructionStep(log, u"Handing interaction back to Lexaro",
                               [&] { LXApplication(connection.LXApp).setEnableInteraction(true); });
    core::guardDestructionStep(log, u"Clearing Lexaro", [&] { LXApplication(connection.LXApp).Clear(); });
  }
  connection.releaseAll();
}

bool clsLXRCommunicate::IsLXROpen() const {
  return core::ignoreErrors([&] { (void)LXApplication::running(component_.runtime()); });
}

bool clsLXRCommunicate::IsMemoryOpen() const {
  return core::ignoreErrors([&] {
    const LXApplication app = LXApplication::running(component_.runtime());
    (void)LXMemory(app.TranslationMemory()).FileName();
  });
}

ObjectPtr clsLXRCommunicate::GetLexaro() {
  ObjectPtr application;
  const bool found = core::ignoreErrors([&] {
    const LXApplication app = LXApplication::running(component_.runtime());
    app.RegisterClient(ClientNumber);
    application = app.object();
  });
  if (!found) component_.setErrorValue(typelib::ZLT_Err_NoLexaro);
  return application;
}

void clsLXRCommunicate::AssignLXRObjects() {
  core::LexaroConnection& connection = component_.connection;
  // Each object is assigned as soon as it is read, so a failure keeps the ones already
  // replaced and leaves the rest as they were.
  (void)core::ignoreErrors([&] {
    connection.LXApp = GetLexaro();
    connection.owner = this;
    if (component_.errorValue() != typelib::ZLT_Err_OK) return;
    component_.Pause(1);
    connection.TranslationMemory = LXApplication(connection.LXApp).TranslationMemory();
    connection.TranslationUnit =
        LXTranslationUnit::offeredBy(LXMemory(connection.TranslationMemory).TranslationUnit());
    connection.TermList = LXTranslationUnit(connection.TranslationUnit).TermList();
  });
}

const ObjectPtr& clsLXRCommunicate::LXApp() const { return component_.connection.LXApp; }

const ObjectPtr& clsLXRCommunicate::TranslationMemory() const {
  return component_.connection.TranslationMemory;
}

bool clsLXRCommunicate::EnsureLXRReady() {
  // The dialogs and the search call out; while they run, the component may let go of this
  // link (a bridge object ends). The link stays alive until the guard has returned.
  const std::shared_ptr<automation::Object> keep = weak_from_this().lock();
  if (IsLXROpen()) {
    if (IsMemoryOpen()) return true;
    return awaitMemory();
  }
  for (;;) {
    if (IsLXROpen()) {
      AssignLXRObjects();
      runSearch();
      return awaitMemory();
    }
    if (!askRetry(21, 22, 23)) return fail(typelib::ZLT_Err_NoLexaro);
  }
}

bool clsLXRCommunicate::awaitMemory() {
  for (;;) {
    if (IsMemoryOpen()) {
      AssignLXRObjects();
      runSearch();
      return true;
    }
    if (!askRetry(24, 25, 26)) return fail(typelib::ZLT_Err_NoMemoryOpen);
  }
}

bool clsLXRCommunicate::askRetry(int firstPrompt, int secondPrompt, int title) {
  const ui::MsgBoxStyle style{ui::MsgBoxButtons::vbRetryCancel, ui::MsgBoxIcon::vbExclamation};
  const automation::BStr prompt =
      component_.Messages(firstPrompt) + u"\r" + component_.Messages(secondPrompt);
  return component_.messageBoxes().show(prompt, style, component_.Messages(title)) ==
         ui::MsgBoxResult::vbRetry;
}

bool clsLXRCommunicate::fail(std::int32_t errorValue) {
  component_.setErrorValue(errorValue);
  // Held across the call: hiding runs the window's handlers, which may drop the component's
  // reference.
  if (const std::shared_ptr<core::EditorWindow> window = component_.editorWindow()) window->hide();
  return false;
}

void clsLXRCommunicate::runSearch() {
  // Held across the call: the search runs the guard again and may replace the seam.
  if (const std::function<void()> search = search_) {
    search();
    return;
  }
  (void)Search();
}

std::shared_ptr<editor::EditorWindowSeat> clsLXRCommunicate::editorSeat() const {
  auto seat = std::dynamic_pointer_cast<editor::EditorWindowSeat>(component_.editorWindow());
  if (!seat)
    throw automation::Error(automation::errc::ActionNotSupported, u"The editor window is not available.",
                            u"clsLXRCommunicate");
  return seat;
}

const typelib::CoClass& clsLXRCommunicate::coClass() {
  static const typelib::CoClass& found = typelib::zeltaPjClass(u"clsLXRCommunicate");
  return found;
}

automation::BStr clsLXRCommunicate::className() { return automation::BStr(coClass().name); }

const automation::DispatchTable<clsLXRCommunicate>& clsLXRCommunicate::dispatchTable() {
  using automation::Arguments;
  using automation::Variant;
  using Self = clsLXRCommunicate;
  static const typelib::DispatchBinding<Self> binding = [] {
    typelib::DispatchBinding<Self> b(coClass().defaultInterface->name);
    const auto action = [&b](automation::BStrView name, void (Self::*member)()) {
      b.method(name, [member](Self& self, Arguments&) {
        (self.*member)();
        return Variant();
      });
    };
    b.method(u"SetTranslation", [](Self& self, Arguments&) { return Variant(self.SetTranslation()); })
        .method(u"GetTranslation", [](Self& self, Arguments&) { return Variant(self.GetTranslation()); })
        .getter(u"CurrentScore", [](Self& self, Arguments&) { return Variant(self.CurrentScore()); })
        .method(u"Search", [](Self& self, Arguments&) { return Variant(self.Search()); });
    action(u"NavigateLeft", &Self::NavigateLeft);
    action(u"NavigateRight", &Self::NavigateRight);
    action(u"UpdateLXRButtons", &Self::UpdateLXRButtons);
    action(u"UpdateLXRPlaceButtons", &Self::UpdateLXRPlaceButtons);
    action(u"AssignLXRObjects", &Self::AssignLXRObjects);
    action(u"GetTerm", &Self::GetTerm);
    action(u"GetNextTerm", &Self::GetNextTerm);
    action(u"GetPreviousTerm", &Self::GetPreviousTerm);
    action(u"GetPlaceable", &Self::GetPlaceable);
    action(u"GetNextPlaceable", &Self::GetNextPlaceable);
    action(u"GetPrevPlaceable", &Self::GetPrevPlaceable);
    b.method(u"IsLXROpen", [](Self& self, Arguments&) { return Variant(self.IsLXROpen()); })
        .method(u"IsMemoryOpen", [](Self& self, Arguments&) { return Variant(self.IsMemoryOpen()); })
        .method(u"GetLexaro", [](Self& self, Arguments&) { return Variant(self.GetLexaro()); })
        .getter(u"LXApp", [](Self& self, Arguments&) { return Variant(self.LXApp()); })
        .getter(u"TranslationMemory", [](Self& self, Arguments&) { return Variant(self.TranslationMemory()); });
    action(u"Concordance", &Self::Concordance);
    b.getter(u"CanAddAsNewTranslation",
             [](Self& self, Arguments&) { return Variant(self.CanAddAsNewTranslation()); })
        .method(u"AddAsNewTranslation", [](Self& self, Arguments&) { return Variant(self.AddAsNewTranslation()); });
    return b;
  }();
  return binding.table();
}

}  // namespace zeltapj::tmlink
