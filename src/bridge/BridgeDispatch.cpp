// The bridge object's dispatch table: every member by the name and dispatch id the type
// library gives it, with its arguments converted as the interface declares them.
#include "bridge/clsInCommunicate.h"

#include "automation/Arguments.h"
#include "automation/Conversions.h"
#include "typelib/DispatchBinding.h"

namespace zeltapj::bridge {

using automation::Arguments;
using automation::Variant;

namespace {

using Self = clsInCommunicate;

// A property write's string value.
automation::BStr stringValue(Arguments& args) { return automation::cStr(args.newValue()); }

}  // namespace

// Connects automation calls to the bridge object's typed members. Each entry pairs a member name
// with a function that takes the object and the raw arguments, converts them, calls the member and
// wraps its result in a Variant; a member without a result gives an empty one. Arguments are
// converted before the member is entered, so a conversion that throws leaves the object untouched.
// A property's read and write are bound separately under the same name, and a write takes its
// value from newValue() rather than from an argument position.
const automation::DispatchTable<clsInCommunicate>& clsInCommunicate::dispatchTable() {
  // Built on the first call and shared by all instances, which is why the entries receive the
  // object as self and capture nothing. If building throws, the next call tries again.
  static const automation::DispatchTable<clsInCommunicate> table = [] {
    typelib::DispatchBinding<Self> bind(u"_clsInCommunicate");
    bind.method(u"ShowForm", [](Self& self, Arguments&) { return Variant(self.ShowForm()); });
    bind.getter(u"ErrorValue", [](Self& self, Arguments&) { return Variant(self.ErrorValue()); });
    bind.setter(u"ErrorValue", [](Self& self, Arguments& args) {
      self.setErrorValue(automation::cLng(args.newValue()));
      return Variant();
    });

    bind.getter(u"SourceRTF", [](Self& self, Arguments&) { return Variant(self.SourceRTF()); });
    bind.setter(u"SourceRTF", [](Self& self, Arguments& args) {
      self.setSourceRTF(stringValue(args));
      return Variant();
    });
    bind.method(u"InsertSourceRTF", [](Self& self, Arguments& args) {
      // Leaving out the second argument counts as False: the text goes in at the current selection
      // instead of at the end.
      self.InsertSourceRTF(automation::cStr(args[0]), automation::cBool(args.optional(1, Variant(false))));
      return Variant();
    });
    bind.getter(u"TargetRTF", [](Self& self, Arguments&) { return Variant(self.TargetRTF()); });
    bind.setter(u"TargetRTF", [](Self& self, Arguments& args) {
      self.setTargetRTF(stringValue(args));
      return Variant();
    });
    bind.getter(u"SourceText", [](Self& self, Arguments&) { return Variant(self.SourceText()); });
    bind.getter(u"TargetText", [](Self& self, Arguments&) { return Variant(self.TargetText()); });
    bind.method(u"PutOnClipboard", [](Self& self, Arguments& args) {
      self.PutOnClipboard(automation::cStr(args[0]));
      return Variant();
    });
    // Write-only: no getter is bound for this name, nor for LockFormatting and AutoColour below.
    bind.setter(u"SlideInfoText", [](Self& self, Arguments& args) {
      self.setSlideInfoText(stringValue(args));
      return Variant();
    });

    bind.setter(u"SourceWAText", [](Self& self, Arguments& args) {
      self.setSourceWAText(stringValue(args));
      return Variant();
    });
    bind.getter(u"SourceWAText", [](Self& self, Arguments&) { return Variant(self.SourceWAText()); });
    bind.setter(u"TargetWAText", [](Self& self, Arguments& args) {
      self.setTargetWAText(stringValue(args));
      return Variant();
    });
    bind.getter(u"TargetWAText", [](Self& self, Arguments&) { return Variant(self.TargetWAText()); });

    bind.setter(u"LockFormatting", [](Self& self, Arguments& args) {
      self.setLockFormatting(automation::cBool(args.newValue()));
      return Variant();
    });
    // setAutoColour reinterprets the Long as 32 unsigned bits, so -1 arrives as 4294967295.
    bind.setter(u"AutoColour", [](Self& self, Arguments& args) {
      self.setAutoColour(automation::cLng(args.newValue()));
      return Variant();
    });
    // Index 3 fills palette entry 3 and sets the colour count to 4; an index past the palette
    // raises SubscriptOutOfRange.
    bind.method(u"SetColour", [](Self& self, Arguments& args) {
      self.SetColour(automation::cByte(args[0]), automation::cLng(args[1]));
      return Variant();
    });
    bind.method(u"IsFontAvailable", [](Self& self, Arguments& args) {
      return Variant(self.IsFontAvailable(automation::cStr(args[0])));
    });
    // The segment matcher may change all four of the caller's variables.
    bind.method(u"FindSegment", [](Self& self, Arguments& args) {
      // Passed as references, without conversion, so that changes to them can reach the caller.
      return Variant(self.FindSegment(args.ref(0), args.ref(1), args.ref(2), args.ref(3)));
    });
    bind.method(u"GetTranslation", [](Self& self, Arguments&) {
      self.GetTranslation();
      return Variant();
    });
    return bind.table();
  }();
  return table;
}

}  // namespace zeltapj::bridge
