// ForeignObject: an automation::Object over a real IDispatch — PowerPoint, Lexaro, the add-in's
// objects — called with the same by-reference and error rules as the native objects.
#pragma once

#include <windows.h>

#include "automation/Object.h"
#include "automation/com/ComPtr.h"

namespace zeltapj::automation::com {

class ForeignObject final : public Object {
 public:
  // The one wrapper of the object behind `dispatch` while any is alive, so that two receipts
  // of the same foreign object compare equal.
  [[nodiscard]] static std::shared_ptr<ForeignObject> of(IDispatch* dispatch);

  ForeignObject(ComPtr<IDispatch> dispatch, IUnknown* identity);
  ~ForeignObject() override;

  // GetIDsOfNames; 438 for a name the object does not know.
  [[nodiscard]] DispId idOfName(BStrView name) const override;
  // Invoke: a property put names its value DISPID_PROPERTYPUT, a missing argument travels as
  // VT_ERROR/DISP_E_PARAMNOTFOUND, a by-reference argument as VT_BYREF|VT_VARIANT whose new
  // value is written back; a raised error arrives with the callee's number, source and texts.
  Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) override;
  // The name its type information gives, else "Object".
  [[nodiscard]] BStr typeName() const override;

  [[nodiscard]] IDispatch* dispatch() const { return dispatch_.get(); }
  [[nodiscard]] IUnknown* identity() const { return identity_; }

 private:
  ComPtr<IDispatch> dispatch_;
  IUnknown* identity_;  // the object's IUnknown, kept alive by dispatch_
};

}  // namespace zeltapj::automation::com
