// DispatchObject: IDispatch (and ISupportErrorInfo) over one of the component's automation
// objects, so that COM clients call it exactly as native callers do.
#pragma once

#include <windows.h>

#include "automation/Object.h"
#include "automation/com/DualInterface.h"

namespace zeltapj::typelib {
struct Interface;
}

namespace zeltapj::automation::com {

// A private interface id by which the component recognises its own objects when they come back.
// {5E0B7C3A-1F2D-4C1B-9A57-3D6E2B8F4A10}
inline constexpr IID kIID_ComponentObject = {
    0x5e0b7c3a, 0x1f2d, 0x4c1b, {0x9a, 0x57, 0x3d, 0x6e, 0x2b, 0x8f, 0x4a, 0x10}};

class DispatchObject final : public IDispatch, public ISupportErrorInfo {
 public:
  // The IDispatch of an object, with a reference for the caller: the same one while it lives.
  [[nodiscard]] static IDispatch* wrap(const ObjectPtr& object);

  [[nodiscard]] const ObjectPtr& object() const { return object_; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override;
  // ISupportErrorInfo
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

 private:
  explicit DispatchObject(ObjectPtr object);
  ~DispatchObject();
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  // The interface of the type library the object's class declares, when it is one of ZeltaPj's.
  [[nodiscard]] IID interfaceId() const;

  LONG references_ = 1;
  ObjectPtr object_;
  const typelib::Interface* interface_;
  // The dual interface's vtable face; its vtable is null when the interface has none.
  DualFacet dual_;
};

}  // namespace zeltapj::automation::com
