// PresentationObjects: Presentations (Open, Item, Count), Presentation (names, Saved, Save,
// SaveAs, Close, Slides, masters, Tags, Windows) and the document windows (Windows,
// DocumentWindow with Activate and Presentation) on the automation surface.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/ObjectContext.h"
#include "powerpoint/presentation/Presentation.h"

#include <memory>

namespace zeltapj::peers::powerpoint {

class PresentationsObject final : public automation::Dispatchable<PresentationsObject> {
 public:
  explicit PresentationsObject(ObjectContext context) : context_(std::move(context)) {}

  [[nodiscard]] static const automation::DispatchTable<PresentationsObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Presentations"; }

 private:
  ObjectContext context_;
};

class PresentationObject final : public automation::Dispatchable<PresentationObject> {
 public:
  PresentationObject(ObjectContext context, std::shared_ptr<presentation::Presentation> presentation)
      : context_(std::move(context)), presentation_(std::move(presentation)) {}

  [[nodiscard]] static const automation::DispatchTable<PresentationObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Presentation"; }

 private:
  // Begins a member call; a closed presentation's object refuses every member.
  presentation::Presentation& enter(automation::BStrView member) const;

  ObjectContext context_;
  std::shared_ptr<presentation::Presentation> presentation_;
};

// A window list: every document window of PowerPoint, or those of one presentation.
class WindowsObject final : public automation::Dispatchable<WindowsObject> {
 public:
  WindowsObject(ObjectContext context, std::shared_ptr<presentation::Presentation> only)
      : context_(std::move(context)), only_(std::move(only)) {}

  [[nodiscard]] static const automation::DispatchTable<WindowsObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"DocumentWindows"; }

 private:
  [[nodiscard]] std::vector<std::shared_ptr<presentation::Presentation>> windows() const;
  ObjectContext context_;
  std::shared_ptr<presentation::Presentation> only_;  // null: all of PowerPoint's
};

class WindowObject final : public automation::Dispatchable<WindowObject> {
 public:
  WindowObject(ObjectContext context, std::shared_ptr<presentation::Presentation> presentation)
      : context_(std::move(context)), presentation_(std::move(presentation)) {}

  [[nodiscard]] static const automation::DispatchTable<WindowObject>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"DocumentWindow"; }

 private:
  ObjectContext context_;
  std::shared_ptr<presentation::Presentation> presentation_;
};

}  // namespace zeltapj::peers::powerpoint
