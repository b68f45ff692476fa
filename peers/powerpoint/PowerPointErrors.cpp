// The texts of PowerPoint's refusals.
#include "powerpoint/PowerPointErrors.h"

#include <string>

namespace zeltapj::peers::powerpoint::errors {

using automation::BStr;
using automation::BStrView;
using automation::Error;

namespace {

// Builds the errors that PowerPoint's members raise, with texts put together from the caller's
// member, path, index or reason. All but disconnected go through refused, which fixes the number
// and source, so the description alone sets those errors apart. The functions return the error and
// leave the throwing to the caller.
Error refused(BStr description) { return Error(kRefused, std::move(description), BStr(kSource)); }

}  // namespace

Error macroNotFound() { return refused(u"Application.Run : Invalid request.  Sub or Function not defined."); }

Error wrongMacroArgumentCount(BStrView macroPath) {
  return refused(u"Application.Run : Invalid request.  Wrong number of arguments for " + BStr(macroPath) + u".");
}

Error addinFileNotFound(BStrView path) {
  return refused(u"AddIns.Add : PowerPoint could not find the file " + BStr(path) + u".");
}

Error addinNotFound(BStrView member, BStrView index) {
  // Member "Item" with index "3" reads "AddIns.Item : Item 3 not found in the AddIns collection."
  return refused(u"AddIns." + BStr(member) + u" : Item " + BStr(index) + u" not found in the AddIns collection.");
}

Error windowStateOutOfRange(std::int32_t value) {
  const std::string number = std::to_string(value);
  // The iterator range widens the number character by character, which is enough because to_string
  // yields only digits and a minus sign here.
  return refused(u"Application.WindowState : Integer out of range. " + BStr(number.begin(), number.end()) +
                 u" is not in the valid range of 1 to 3.");
}

Error noActivePresentation(BStrView member) {
  return refused(BStr(member) + u" : Invalid request.  There is no active presentation.");
}

Error cannotOpen(BStrView path, BStrView reason) {
  // The closing full stop is added here, so the reason is passed without one.
  return refused(u"Presentations.Open : PowerPoint could not open the file " + BStr(path) + u": " + BStr(reason) + u".");
}

Error cannotSave(BStrView member, BStrView path, BStrView reason) {
  return refused(u"Presentation." + BStr(member) + u" : PowerPoint could not save the file " + BStr(path) + u": " +
                 BStr(reason) + u".");
}

Error itemNotFound(BStrView collection, BStrView index) {
  return refused(BStr(collection) + u".Item : Item " + BStr(index) + u" not found in the " + BStr(collection) +
                 u" collection.");
}

Error noTextFrame() { return refused(u"Shape.TextFrame : This type of shape cannot have a text frame."); }

Error objectGone(BStrView member) { return refused(BStr(member) + u" : Object does not exist."); }

Error disconnected() {
  // A number of its own lets callers recognise an ended PowerPoint without reading the text.
  return Error(kDisconnected, u"The object invoked has disconnected from its clients.", BStr(kSource));
}

}  // namespace zeltapj::peers::powerpoint::errors
