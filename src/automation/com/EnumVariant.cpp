// IEnumVARIANT over the component's enumerators, and enumerators over foreign IEnumVARIANTs.
#include "automation/com/EnumVariant.h"

#include <windows.h>

#include "automation/Error.h"
#include "automation/com/ComErrors.h"
#include "automation/com/ServerModule.h"
#include "automation/com/VariantConversion.h"

namespace zeltapj::automation::com {

// Gives null for a null enumerator, so the methods below can use enumerator_ without checking it.
// The new object's count already starts at 1, and that reference belongs to the caller, so no
// AddRef is needed here.
IEnumVARIANT* EnumVariantObject::wrap(EnumeratorPtr enumerator) {
  if (!enumerator) return nullptr;
  return new EnumVariantObject(std::move(enumerator));
}

// Each live object is reported to the server module here and taken back in the destructor; the two
// calls must stay paired.
EnumVariantObject::EnumVariantObject(EnumeratorPtr enumerator) : enumerator_(std::move(enumerator)) {
  server::objectCreated();
}

EnumVariantObject::~EnumVariantObject() { server::objectDestroyed(); }

HRESULT EnumVariantObject::QueryInterface(REFIID riid, void** out) {
  if (out == nullptr) return E_POINTER;
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IEnumVARIANT)) {
    *out = static_cast<IEnumVARIANT*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG EnumVariantObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG EnumVariantObject::Release() {
  // The count is kept in a local because the object, references_ included, is gone after the
  // delete.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT EnumVariantObject::Next(ULONG count, VARIANT* elements, ULONG* fetched) {
  // Zeroed before the argument checks, so a rejected call also reports no elements.
  if (fetched != nullptr) *fetched = 0;
  if (count > 0 && elements == nullptr) return E_POINTER;
  // Only one element may be asked for without a count to report how many came.
  if (count > 1 && fetched == nullptr) return E_INVALIDARG;
  // Declared outside the lambda so that the cleanup below knows how many slots hold values. With
  // count 5 and three elements left, slots 0 to 2 are filled, the result is S_FALSE and fetched
  // becomes 3. S_FALSE is a success code, so those three stay with the caller.
  ULONG filled = 0;
  const HRESULT hr = guardEntry(IID_IEnumVARIANT, [&]() -> HRESULT {
    for (; filled < count; ++filled) {
      std::optional<Variant> element = enumerator_->next();
      if (!element) return S_FALSE;
      toVariant(*element, elements[filled]);
    }
    return S_OK;
  });
  if (FAILED(hr)) {
    // A failed Next hands nothing over.
    for (ULONG i = 0; i < filled; ++i) VariantClear(&elements[i]);
    filled = 0;
  }
  if (fetched != nullptr) *fetched = filled;
  return hr;
}

// Moves forward by fetching elements and dropping them. Running out part way gives S_FALSE and
// leaves the enumerator at its end.
HRESULT EnumVariantObject::Skip(ULONG count) {
  return guardEntry(IID_IEnumVARIANT, [&]() -> HRESULT {
    for (ULONG i = 0; i < count; ++i)
      if (!enumerator_->next()) return S_FALSE;
    return S_OK;
  });
}

HRESULT EnumVariantObject::Reset() {
  return guardEntry(IID_IEnumVARIANT, [&]() -> HRESULT {
    enumerator_->reset();
    return S_OK;
  });
}

HRESULT EnumVariantObject::Clone(IEnumVARIANT** copy) {
  if (copy == nullptr) return E_POINTER;
  *copy = nullptr;
  return guardEntry(IID_IEnumVARIANT, [&]() -> HRESULT {
    *copy = wrap(enumerator_->clone());
    return S_OK;
  });
}

std::optional<Variant> ForeignEnumerator::next() {
  VARIANT element;
  VariantInit(&element);
  ULONG fetched = 0;
  const HRESULT hr = enumerator_->Next(1, &element, &fetched);
  if (FAILED(hr)) throw errorOfHresult(hr);
  // Either sign ends the enumeration, so an enumerator that returns S_OK with a count of zero
  // cannot yield an empty element for ever.
  if (hr == S_FALSE || fetched == 0) {
    VariantClear(&element);
    return std::nullopt;
  }
  // The VARIANT from Next is owned here and has no destructor, so it is cleared whether or not the
  // conversion throws.
  try {
    Variant value = fromVariant(element);
    VariantClear(&element);
    return value;
  } catch (...) {
    VariantClear(&element);
    throw;
  }
}

void ForeignEnumerator::reset() {
  const HRESULT hr = enumerator_->Reset();
  if (FAILED(hr)) throw errorOfHresult(hr);
}

std::shared_ptr<Enumerator> ForeignEnumerator::clone() const {
  ComPtr<IEnumVARIANT> copy;
  const HRESULT hr = enumerator_->Clone(copy.put());
  if (FAILED(hr)) throw errorOfHresult(hr);
  // A Clone that reports success but hands back no pointer is raised as an error, so no
  // ForeignEnumerator is built over null.
  if (!copy) throw Error(errc::AutomationError);
  return std::make_shared<ForeignEnumerator>(std::move(copy));
}

}  // namespace zeltapj::automation::com
