// Dates, currency, decimals, arrays and Unknown references across the COM boundary, checked
// against oleaut32's own values and layouts; named arguments, the default member and For Each
// (IEnumVARIANT) through IDispatch::Invoke in both directions.
#include <windows.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Checks.h"
#include "automation/Conversions.h"
#include "automation/DispatchTable.h"
#include "automation/Enumerator.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/SafeArray.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ComPtr.h"
#include "automation/com/ComRuntime.h"
#include "automation/com/ForeignObject.h"
#include "automation/com/ObjectIdentity.h"
#include "automation/com/VariantConversion.h"

namespace {

using namespace zeltapj;
using namespace zeltapj::wine_tests;
using automation::Arguments;
using automation::BStr;
using automation::Variant;
namespace com = automation::com;

// Clears its VARIANT when the scope ends, so a BSTR, array or interface pointer written into v is
// released even after a failed check. Copying is disabled because two bitwise copies would free
// the same resource twice.
struct Owned {
  VARIANT v;
  Owned() { VariantInit(&v); }
  ~Owned() { VariantClear(&v); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
};

// Returns 0 when the call completes, so an expected nonzero number also proves that it threw.
// Exceptions of other types pass through to the caller.
template <class Call>
int errorNumberOf(Call&& call) {
  try {
    call();
  } catch (const automation::Error& e) {
    return e.number();
  }
  return 0;
}

// Gives digits times ten to the exponent: "15", -1 is 1.5 and "25", -2, true is -0.25. The result
// is dereferenced unchecked, so the digits and exponent must form a representable Decimal.
automation::Decimal decimal(const char* digits, std::int64_t exponent, bool negative = false) {
  return *automation::decimalFromDigits(negative, digits, exponent);
}

// A collection with typed members: Item is the default member, Add takes named arguments,
// _NewEnum walks the items, Fill assigns one value of each new type to its by-reference arguments.
class Tray : public automation::Dispatchable<Tray> {
 public:
  static BStr className() { return u"Tray"; }
  static const automation::DispatchTable<Tray>& dispatchTable() {
    // Built on the first call and shared by all Tray objects; the handlers therefore receive their
    // Tray as an argument instead of capturing one.
    static const automation::DispatchTable<Tray> table = [] {
      automation::DispatchTable<Tray> t;
      t.method(u"Item", automation::kDispIdValue, [](Tray& s, Arguments& a) {
        // Indices count from 1, so Item(3) reads items[2]. Index 0 becomes a huge size_t after the
        // cast, and at() throws instead of reading outside the vector.
        return s.items.at(static_cast<std::size_t>(automation::cLng(a[0]) - 1));
      });
      t.method(u"Add", 1, [](Tray& s, Arguments& a) {
         s.items.push_back(a[0]);
         BStr seen;
         // Lists the arguments by position, with "-" for one left out. Add "b", Tag:="t" returns
         // "b,-,t", which shows that the named argument reached the third place and that Before
         // was counted as missing.
         for (std::size_t i = 0; i < a.count(); ++i)
           seen += (i ? u"," : u"") + (a.isMissing(i) ? BStr(u"-") : automation::cStr(a[i]));
         return Variant(seen);
       }).parameters(1, {u"Text", u"Before", u"Tag"});
      t.getter(u"_NewEnum", automation::kDispIdNewEnum, [](Tray& s, Arguments&) { return automation::newEnum(s.items); });
      t.method(u"Fill", 2, [](Tray&, Arguments& a) {
        // The callers rely on this order of date, currency, decimal, array. Currency counts
        // ten-thousandths, so -12345 is -1.2345; the decimal is 1.5.
        a.ref(0).assign(automation::Date{45351.5});
        a.ref(1).assign(automation::Currency{-12345});
        a.ref(2).assign(decimal("15", -1));
        a.ref(3).assign(automation::SafeArray::of({Variant(u"x"), Variant(u"y")}));
        return Variant();
      });
      // Hands its argument straight back, so a value sent through a foreign reference is converted
      // on the way in and again on the way out.
      t.method(u"Echo", 3, [](Tray&, Arguments& a) { return a[0]; });
      return t;
    }();
    return table;
  }
  std::vector<Variant> items;
};

void scalarsAsOleautHasThem() {
  // Decimals: oleaut32 parses, the component reads the same value and writes it back equal.
  for (const wchar_t* text : {L"-12.345", L"79228162514264337593543950335", L"0.0000000000000000000000000001"}) {
    // The texts cover a negative fraction, the largest DECIMAL (2^96 - 1) and a value whose one
    // nonzero digit lies deep in the fraction.
    DECIMAL parsed{};
    // 0x409 is US English, which fixes the point as decimal separator whatever the user's locale
    // is.
    VarDecFromStr(const_cast<OLECHAR*>(text), 0x409, 0, &parsed);
    VARIANT v;
    // A DECIMAL fills the whole VARIANT, and its reserved first word lies over vt. The type must
    // be set after the value; in the other order this assignment would overwrite the tag.
    V_DECIMAL(&v) = parsed;
    V_VT(&v) = VT_DECIMAL;
    const Variant read = com::fromVariant(v);
    checkEqual("a DECIMAL read as its text", automation::decimalToText(read.decimal()),
               automation::toUtf8(reinterpret_cast<const char16_t*>(text)));
    Owned back;
    com::toVariant(read, back.v);
    checkEqual("... written back as VT_DECIMAL", static_cast<long>(V_VT(&back.v)), static_cast<long>(VT_DECIMAL));
    // VarDecCmp compares numeric values, so two different scales of the same number would also
    // count as equal.
    checkEqual("... equal to oleaut32's", static_cast<long>(VarDecCmp(&V_DECIMAL(&back.v), &parsed)),
               static_cast<long>(VARCMP_EQ));
  }
  VARIANT bad;
  V_DECIMAL(&bad) = DECIMAL{};
  // One more than the largest valid scale. Error 13 is the type mismatch number.
  V_DECIMAL(&bad).scale = 29;
  V_VT(&bad) = VT_DECIMAL;
  checkEqual("a DECIMAL scaled beyond 28 places is refused", errorNumberOf([&] { (void)com::fromVariant(bad); }), 13);

  CY parsedCy{};
  // A CY is a 64-bit integer counting ten-thousandths, so -1234.5678 is held as -12345678.
  VarCyFromStr(const_cast<OLECHAR*>(L"-1234.5678"), 0x409, 0, &parsedCy);
  VARIANT cy;
  // The VARIANT points at a local CY and owns nothing. It needs no VariantClear, and the next case
  // can reuse it by swapping the pointer.
  V_VT(&cy) = VT_BYREF | VT_CY;
  V_CYREF(&cy) = &parsedCy;
  checkTrue("a CY by reference, as oleaut32 parses it",
            com::fromVariant(cy) == Variant(automation::Currency{-12345678}));
  CY largest{};
  // This value has 19 significant digits, more than a double can hold, so a conversion that went
  // through floating point would fail the comparison.
  largest.int64 = std::numeric_limits<std::int64_t>::max();
  V_CYREF(&cy) = &largest;
  checkTrue("the largest CY", com::fromVariant(cy) == Variant(automation::Currency{largest.int64}));
  Owned cyBack;
  com::toVariant(automation::Currency{-5}, cyBack.v);
  checkTrue("Currency as VT_CY", V_VT(&cyBack.v) == VT_CY && V_CY(&cyBack.v).int64 == -5);

  // The third field is the day of the week (4, Thursday); the day of the month, 29, comes after
  // it.
  SYSTEMTIME noon{2024, 2, 4, 29, 12, 0, 0, 0};
  DATE day = 0;
  SystemTimeToVariantTime(&noon, &day);
  VARIANT date;
  V_VT(&date) = VT_DATE;
  V_DATE(&date) = day;
  // Whole days count from 30 December 1899 and the fraction is the time of day, so .5 is noon.
  checkTrue("29 Feb 2024 noon from VT_DATE", com::fromVariant(date) == Variant(automation::Date{45351.5}));
  Owned dateBack;
  // For negative dates the fraction still counts forward within the day: -1.25 is 29 December 1899
  // at 06:00. The exact comparison is sound because -1.25 has an exact binary form.
  com::toVariant(automation::Date{-1.25}, dateBack.v);
  checkTrue("a Date before 1899 as VT_DATE", V_VT(&dateBack.v) == VT_DATE && V_DATE(&dateBack.v) == -1.25);
}

void arraysAsOleautLaysThemOut() {
  // Dim a(1 To 2, 0 To 2) As Long, filled by oleaut32: a(i, j) = 10 * i + j.
  SAFEARRAYBOUND bounds[2] = {{2, 1}, {3, 0}};
  // Each bound is an element count followed by a lower bound: {2, 1} means 1 To 2 and {3, 0} means
  // 0 To 2.
  SAFEARRAY* longs = SafeArrayCreate(VT_I4, 2, bounds);
  for (LONG i = 1; i <= 2; ++i)
    for (LONG j = 0; j <= 2; ++j) {
      // The indices follow the order of the bounds. Swapped, j = 0 would fall below the first
      // dimension's lower bound of 1.
      LONG at[2] = {i, j};
      LONG value = 10 * i + j;
      SafeArrayPutElement(longs, at, &value);
    }
  VARIANT v;
  V_VT(&v) = VT_ARRAY | VT_I4;
  // The VARIANT borrows the array. It is freed once, by SafeArrayDestroy below, and clearing v as
  // well would free it twice.
  V_ARRAY(&v) = longs;
  const Variant read = com::fromVariant(v);
  const automation::SafeArray& array = read.array();
  checkTrue("a Long array keeps its type and bounds",
            array.elementType() == automation::VarType::Long && array.dimensions() == 2 && array.lBound(1) == 1 &&
                array.uBound(1) == 2 && array.lBound(2) == 0 && array.uBound(2) == 2);
  bool same = true;
  for (std::int32_t i = 1; i <= 2; ++i)
    for (std::int32_t j = 0; j <= 2; ++j) same = same && array.at({i, j}) == Variant(10 * i + j);
  checkTrue("... and each element at its indices", same);
  Owned back;
  com::toVariant(read, back.v);
  checkEqual("written back as VT_ARRAY|VT_I4", static_cast<long>(V_VT(&back.v)), static_cast<long>(VT_ARRAY | VT_I4));
  same = SafeArrayGetDim(V_ARRAY(&back.v)) == 2;
  for (LONG i = 1; i <= 2; ++i)
    for (LONG j = 0; j <= 2; ++j) {
      LONG at[2] = {i, j};
      // The expected values are 10 to 12 and 20 to 22, so -1 cannot pass for an element that was
      // read.
      LONG value = -1;
      same = same && SUCCEEDED(SafeArrayGetElement(V_ARRAY(&back.v), at, &value)) && value == 10 * i + j;
    }
  checkTrue("... with oleaut32 finding each element where it was", same);
  SafeArrayDestroy(longs);

  // Arrays of Variants and of Strings, nested and mixed, round trip.
  automation::SafeArray strings(automation::VarType::String, {{-1, 2}});
  strings.set({-1}, Variant(u"minus one"));
  // The explicit length of 6 keeps the NUL and the two letters after it; a copy that relied on the
  // terminator would stop at "nul".
  strings.set({0}, Variant(BStr(u"nul\0in", 6)));
  const Variant mixed(automation::SafeArray::of({Variant(u"text"), Variant(decimal("25", -2, true)),
                                                 Variant(automation::Date{2.5}), Variant(automation::Currency{7}),
                                                 Variant(strings), Variant(nullptr), Variant::null(), Variant()}));
  Owned m;
  com::toVariant(mixed, m.v);
  checkEqual("a Variant array as VT_ARRAY|VT_VARIANT", static_cast<long>(V_VT(&m.v)),
             static_cast<long>(VT_ARRAY | VT_VARIANT));
  checkTrue("... read back equal, nested String array included", com::fromVariant(m.v) == mixed);
  Owned copy;
  VariantCopy(&copy.v, &m.v);  // oleaut32 walks the elements we wrote: each must be a sound VARIANT
  checkTrue("... and oleaut32's copy of it too", com::fromVariant(copy.v) == mixed);

  VARIANT undimensioned;
  V_VT(&undimensioned) = VT_ARRAY | VT_BSTR;
  // A dynamic array that has no dimensions yet has a null descriptor pointer. It must give error
  // 13 and not be read as an empty array.
  V_ARRAY(&undimensioned) = nullptr;
  checkEqual("an array not yet dimensioned is refused", errorNumberOf([&] { (void)com::fromVariant(undimensioned); }),
             13);
}

void unknownReferencesPassThrough() {
  com::ComPtr<IStream> stream;
  // TRUE makes the stream free its memory block on the last Release.
  CreateStreamOnHGlobal(nullptr, TRUE, stream.put());
  VARIANT v;
  V_VT(&v) = VT_UNKNOWN;
  // No AddRef is made here, so v must not be cleared: the reference belongs to stream.
  V_UNKNOWN(&v) = stream.get();
  const Variant read = com::fromVariant(v);
  checkTrue("an IUnknown without IDispatch is an Unknown", read.type() == automation::VarType::Unknown);
  Owned back;
  com::toVariant(read, back.v);
  // COM compares identity by the pointer that QueryInterface returns for IID_IUnknown. An IStream
  // pointer to the same object may differ, so comparing with stream.get() would prove nothing.
  com::ComPtr<IUnknown> identity;
  stream->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(identity.put()));
  checkTrue("... and goes back as the same object", V_VT(&back.v) == VT_UNKNOWN && V_UNKNOWN(&back.v) == identity.get());
}

// DISPPARAMS wants arguments last first, with the named ones at the front and their DISPIDs in
// matching order. The vector copies VARIANTs bitwise, so whatever they point to stays with the
// caller, who must free it afterwards.
HRESULT invoke(IDispatch* d, DISPID id, WORD flags, std::vector<VARIANT> argsLastFirst, VARIANT* result,
               std::vector<DISPID> named = {}) {
  DISPPARAMS params{argsLastFirst.data(), named.empty() ? nullptr : named.data(),
                    static_cast<UINT>(argsLastFirst.size()), static_cast<UINT>(named.size())};
  UINT argError = 0;
  return d->Invoke(id, IID_NULL, 0, flags, &params, result, nullptr, &argError);
}

void invokedByComCallers() {
  const auto tray = std::make_shared<Tray>();
  tray->items = {Variant(u"a"), Variant(std::int32_t{2}), Variant(decimal("5", -1))};
  const auto dispatch = com::ComPtr<IDispatch>::adopt(com::dispatchOf(tray));

  // Typed by-reference variables of the new types take what the member assigns.
  DATE day = 0;
  CY cy{};
  DECIMAL dec{};
  SAFEARRAYBOUND one{1, 0};
  SAFEARRAY* old = SafeArrayCreate(VT_BSTR, 1, &one);  // replaced, and freed by the write-back
  // Filled in reverse: args[3] is Fill's first parameter, the date, and args[0] its last, the
  // array.
  VARIANT args[4];
  V_VT(&args[3]) = VT_BYREF | VT_DATE;
  V_DATEREF(&args[3]) = &day;
  V_VT(&args[2]) = VT_BYREF | VT_CY;
  V_CYREF(&args[2]) = &cy;
  V_VT(&args[1]) = VT_BYREF | VT_DECIMAL;
  V_DECIMALREF(&args[1]) = &dec;
  V_VT(&args[0]) = VT_BYREF | VT_ARRAY | VT_VARIANT;
  V_ARRAYREF(&args[0]) = &old;
  Owned result;
  checkEqual("Fill through typed references", invoke(dispatch.get(), 2, DISPATCH_METHOD, {args[0], args[1], args[2], args[3]}, &result.v),
             static_cast<long>(S_OK));
  checkTrue("... a DATE*, a CY*", day == 45351.5 && cy.int64 == -12345);
  // 1.5 is stored as the integer 15 with scale 1 and sign 0.
  checkTrue("... a DECIMAL*", dec.scale == 1 && dec.sign == 0 && dec.Lo64 == 15 && dec.Hi32 == 0);
  // The array passed in had one element and upper bound 0. An upper bound of 1 therefore shows
  // that old now points at the two-element replacement.
  LONG upper = -1;
  SafeArrayGetUBound(old, 1, &upper);
  checkTrue("... a SAFEARRAY** the new array", upper == 1);
  // Frees the new array, which belongs to this caller since the write-back.
  SafeArrayDestroy(old);
  // A String array variable cannot take an array of Variants.
  SAFEARRAY* strings = SafeArrayCreate(VT_BSTR, 1, &one);
  // Just the array argument changes; the other three still refer to day, cy and dec.
  V_VT(&args[0]) = VT_BYREF | VT_ARRAY | VT_BSTR;
  V_ARRAYREF(&args[0]) = &strings;
  checkEqual("Fill into a String array variable", invoke(dispatch.get(), 2, DISPATCH_METHOD, {args[0], args[1], args[2], args[3]}, &result.v),
             static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 13)));
  // The call was refused, so strings is still the array created above and is freed here.
  SafeArrayDestroy(strings);

  // Named arguments by the names of the object's own table.
  BSTR names[2] = {com::toBstr(u"add"), com::toBstr(u"TAG")};
  // The first id is the member's DISPID and the second the parameter's position from 0: Text 0,
  // Before 1, Tag 2. The names differ in case from the table's, so the lookup must ignore case.
  DISPID ids[2] = {};
  checkEqual("GetIDsOfNames with the table's parameter names", dispatch->GetIDsOfNames(IID_NULL, names, 2, 0, ids),
             static_cast<long>(S_OK));
  checkTrue("... member and position", ids[0] == 1 && ids[1] == 2);
  VARIANT addArgs[2];
  V_VT(&addArgs[0]) = VT_I4;  // Tag:=9, named first
  V_I4(&addArgs[0]) = 9;
  V_VT(&addArgs[1]) = VT_BSTR;
  // Borrows names[0] as the Text argument, so the names may be freed only after the call.
  V_BSTR(&addArgs[1]) = names[0];
  checkEqual("Add \"add\", Tag:=9", invoke(dispatch.get(), 1, DISPATCH_METHOD, {addArgs[0], addArgs[1]}, &result.v, {2}),
             static_cast<long>(S_OK));
  checkTrue("... placed by position", com::fromBstr(V_BSTR(&result.v)) == u"add,-,9");
  VariantClear(&result.v);
  for (BSTR n : names) SysFreeString(n);
  // Removes the item Add appended, so that index 3 and the enumeration below find the original
  // three items.
  tray->items.pop_back();

  // The default member.
  VARIANT index;
  V_VT(&index) = VT_I2;
  V_I2(&index) = 3;
  checkEqual("DISPID_VALUE", invoke(dispatch.get(), DISPID_VALUE, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {index}, &result.v),
             static_cast<long>(S_OK));
  checkTrue("... the third item, a Decimal", V_VT(&result.v) == VT_DECIMAL && V_DECIMAL(&result.v).scale == 1);
  VariantClear(&result.v);

  // For Each as a COM caller walks it: _NewEnum, then IEnumVARIANT.
  checkEqual("DISPID_NEWENUM", invoke(dispatch.get(), DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &result.v),
             static_cast<long>(S_OK));
  checkEqual("... gives VT_UNKNOWN", static_cast<long>(V_VT(&result.v)), static_cast<long>(VT_UNKNOWN));
  com::ComPtr<IEnumVARIANT> walker;
  checkEqual("... offering IEnumVARIANT",
             V_UNKNOWN(&result.v)->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(walker.put())),
             static_cast<long>(S_OK));
  // The walker keeps its own reference from QueryInterface, so releasing the result does not end
  // the enumeration.
  VariantClear(&result.v);
  // A failed check does not stop the function here, and the calls below would go through a null
  // pointer.
  if (!walker) return;
  VARIANT got[3];
  // Makes every slot valid to clear, including those that Next leaves unfilled.
  for (VARIANT& g : got) VariantInit(&g);
  ULONG fetched = 0;
  checkEqual("Next(2)", walker->Next(2, got, &fetched), static_cast<long>(S_OK));
  checkTrue("... the first two items", fetched == 2 && com::fromVariant(got[0]) == Variant(u"a") &&
                                           com::fromVariant(got[1]) == Variant(std::int32_t{2}));
  for (VARIANT& g : got) VariantClear(&g);
  // The count may be left out only when asking for one element. The refused call must not advance:
  // the Skip(1) that follows still finds the third item.
  checkEqual("Next(2) without a count", walker->Next(2, got, nullptr), static_cast<long>(E_INVALIDARG));
  // Cloned after two items. Moving the walker to the end must leave the copy's position alone.
  com::ComPtr<IEnumVARIANT> copy;
  checkEqual("Clone", walker->Clone(copy.put()), static_cast<long>(S_OK));
  checkEqual("Skip(1) to the end", walker->Skip(1), static_cast<long>(S_OK));
  checkEqual("Skip(1) past the end", walker->Skip(1), static_cast<long>(S_FALSE));
  // A stale 7 shows that Next overwrites the count with the number it delivered, even when it
  // returns S_FALSE.
  fetched = 7;
  checkEqual("Next(3) from the clone's place", copy->Next(3, got, &fetched), static_cast<long>(S_FALSE));
  checkTrue("... gives the one item left", fetched == 1 && V_VT(&got[0]) == VT_DECIMAL);
  for (VARIANT& g : got) VariantClear(&g);
  checkEqual("Reset", walker->Reset(), static_cast<long>(S_OK));
  checkEqual("Next(1) after Reset", walker->Next(1, got, nullptr), static_cast<long>(S_OK));
  checkTrue("... the first item again", com::fromVariant(got[0]) == Variant(u"a"));
  VariantClear(&got[0]);
}

void callingForeignObjects() {
  // The component's side of Invoke: our own object behind a real IDispatch.
  const auto tray = std::make_shared<Tray>();
  tray->items = {Variant(u"a"), Variant(automation::Currency{30000})};
  const auto dispatch = com::ComPtr<IDispatch>::adopt(com::dispatchOf(tray));
  com::ComPtr<IUnknown> identity;
  // ForeignObject is given the object's IUnknown identity along with the IDispatch pointer, so it
  // is fetched first.
  dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(identity.put()));
  const automation::ObjectPtr foreign = std::make_shared<com::ForeignObject>(dispatch, identity.get());

  checkEqual("a named argument through GetIDsOfNames and rgdispidNamedArgs",
             automation::cStr(automation::callNamed(foreign, u"Add", {Variant(u"b")}, {{u"Tag", Variant(u"t")}})),
             BStr(u"b,-,t"));
  // Drops the "b" that Add appended; the For Each check below expects exactly two items.
  tray->items.pop_back();
  // 448 reports an unknown named argument, while 438, checked next, reports an unknown member.
  checkEqual("a parameter name the member lacks",
             errorNumberOf([&] { (void)automation::callNamed(foreign, u"Add", {}, {{u"Colour", Variant(1)}}); }), 448);
  checkEqual("a member the object lacks",
             errorNumberOf([&] { (void)automation::callNamed(foreign, u"Remove", {}, {{u"Tag", Variant(1)}}); }), 438);
  checkTrue("the default member", automation::callDefault(foreign, {Variant(std::int32_t{2})}) ==
                                      Variant(automation::Currency{30000}));
  std::vector<Variant> seen;
  automation::forEach(foreign, [&](const Variant& item) { seen.push_back(item); });
  checkTrue("For Each through IEnumVARIANT",
            seen == std::vector<Variant>{Variant(u"a"), Variant(automation::Currency{30000})});

  // These start as empty Variants with no declared type, unlike the typed references in
  // invokedByComCallers, so each takes whatever type Fill assigns.
  Variant day, money, amount, list;
  automation::call(foreign, u"Fill", {Variant::byRef(day), Variant::byRef(money), Variant::byRef(amount), Variant::byRef(list)});
  checkTrue("by-reference Date, Currency, Decimal and array written back",
            day == Variant(automation::Date{45351.5}) && money == Variant(automation::Currency{-12345}) &&
                amount == Variant(decimal("15", -1)) &&
                list == Variant(automation::SafeArray::of({Variant(u"x"), Variant(u"y")})));
  // Pairs the Decimal 1 at scale 28 with an empty nested array, two edge cases that must survive
  // both crossings.
  const Variant nested(automation::SafeArray::of({Variant(decimal("1", -28)), Variant(automation::SafeArray::of({}))}));
  checkTrue("an array argument and result", automation::call(foreign, u"Echo", {nested}) == nested);

  // A real foreign collection: Wine's Scripting.Dictionary walks its keys.
  const com::ComRuntime runtime;
  const automation::ObjectPtr dictionary = runtime.createObject(u"Scripting.Dictionary");
  automation::call(dictionary, u"Add", {Variant(u"one"), Variant(std::int32_t{1})});
  automation::call(dictionary, u"Add", {Variant(u"two"), Variant(std::int32_t{2})});
  // The vector still holds the tray's items from the earlier walk.
  seen.clear();
  automation::forEach(dictionary, [&](const Variant& key) { seen.push_back(key); });
  checkTrue("For Each over a dictionary's keys", seen == std::vector<Variant>{Variant(u"one"), Variant(u"two")});
  checkTrue("a dictionary's Items as an array",
            automation::call(dictionary, u"Items") ==
                Variant(automation::SafeArray::of({Variant(std::int32_t{1}), Variant(std::int32_t{2})})));
}

}  // namespace

int main() {
  // The checks create and call COM objects on this thread, so COM must be running first. Their
  // pointers are local to each check and are released before CoUninitialize.
  CoInitialize(nullptr);
  const int code = runChecks("variant-types", {scalarsAsOleautHasThem, arraysAsOleautLaysThemOut,
                                               unknownReferencesPassThrough, invokedByComCallers,
                                               callingForeignObjects});
  CoUninitialize();
  return code;
}
