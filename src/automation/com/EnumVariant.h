// EnumVariant: For Each across the COM boundary — IEnumVARIANT over one of the component's
// enumerators for COM callers, and an enumerator over a foreign IEnumVARIANT (PowerPoint's
// collections, a dictionary's keys) for the component.
#pragma once

#include <windows.h>

#include "automation/Enumerator.h"
#include "automation/com/ComPtr.h"

namespace zeltapj::automation::com {

class EnumVariantObject final : public IEnumVARIANT {
 public:
  // A new IEnumVARIANT over `enumerator`, with a reference for the caller.
  [[nodiscard]] static IEnumVARIANT* wrap(EnumeratorPtr enumerator);

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IEnumVARIANT: Next fills as many VARIANTs as there are elements left, up to `count`, and
  // gives S_FALSE when there were fewer; Skip likewise.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* elements, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

 private:
  explicit EnumVariantObject(EnumeratorPtr enumerator);
  ~EnumVariantObject();
  EnumVariantObject(const EnumVariantObject&) = delete;
  EnumVariantObject& operator=(const EnumVariantObject&) = delete;

  LONG references_ = 1;
  EnumeratorPtr enumerator_;
};

class ForeignEnumerator final : public Enumerator {
 public:
  explicit ForeignEnumerator(ComPtr<IEnumVARIANT> enumerator) : enumerator_(std::move(enumerator)) {}

  // One element at a time through IEnumVARIANT::Next; a failure raises its error.
  [[nodiscard]] std::optional<Variant> next() override;
  void reset() override;
  [[nodiscard]] std::shared_ptr<Enumerator> clone() const override;

  [[nodiscard]] IEnumVARIANT* enumVariant() const { return enumerator_.get(); }

 private:
  ComPtr<IEnumVARIANT> enumerator_;
};

}  // namespace zeltapj::automation::com
