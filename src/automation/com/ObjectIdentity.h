// ObjectIdentity: automation objects across the COM boundary, both ways, keeping identity —
// one of the component's objects handed out twice gives the same IDispatch, a foreign object
// received twice gives the same automation::Object, and each comes back as itself — and the
// references that offer no IDispatch (VT_UNKNOWN): enumerators and whatever is only passed on.
#pragma once

#include <windows.h>

#include "automation/Variant.h"
#include "automation/com/ComPtr.h"

namespace zeltapj::automation::com {

// The object behind an IDispatch: the component's own object when it is one of ours, else a
// wrapper that calls the foreign object through IDispatch. Null gives null.
[[nodiscard]] ObjectPtr objectFromDispatch(IDispatch* dispatch);

// An IDispatch for an object, with a reference the caller owns: the foreign object's own, or
// the one IDispatch over a component object. Null gives null.
[[nodiscard]] IDispatch* dispatchOf(const ObjectPtr& object);

// A foreign IUnknown the component holds and hands back, not calls.
class ForeignUnknown final : public Unknown {
 public:
  explicit ForeignUnknown(ComPtr<IUnknown> unknown) : unknown_(std::move(unknown)) {}
  [[nodiscard]] IUnknown* get() const { return unknown_.get(); }

 private:
  ComPtr<IUnknown> unknown_;
};

// The value behind a VT_UNKNOWN: an enumerator when it offers IEnumVARIANT, else an object when
// it offers IDispatch, else a reference that is only passed on. Null is Nothing.
[[nodiscard]] Variant valueOfUnknown(IUnknown* unknown);

// An IUnknown for an Unknown reference, with a reference the caller owns: the foreign one
// itself, or an IEnumVARIANT over one of the component's enumerators. Null gives null.
[[nodiscard]] IUnknown* unknownOf(const UnknownPtr& reference);

}  // namespace zeltapj::automation::com
