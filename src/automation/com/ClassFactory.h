// ClassFactory: the IClassFactory of one server class.
#pragma once

#include <windows.h>

#include "automation/com/ServerClasses.h"

namespace zeltapj::automation::com {

class ClassFactory final : public IClassFactory {
 public:
  explicit ClassFactory(const ServerClass& serverClass);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // A new object over the creating thread's component state; aggregation is refused. An
  // error the class's creation raises comes back as its HRESULT with error information.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  ~ClassFactory();
  ClassFactory(const ClassFactory&) = delete;
  ClassFactory& operator=(const ClassFactory&) = delete;

  LONG references_ = 1;
  const ServerClass& class_;
};

}  // namespace zeltapj::automation::com
