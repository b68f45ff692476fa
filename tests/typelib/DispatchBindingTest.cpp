// Dispatch tables bound from the type library take its names and ids and refuse members the
// interface does not declare.
#include "typelib/DispatchBinding.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zeltapj::typelib {
namespace {

// Serves as the object behind the bound handlers, which write to its counter so that a test can
// tell whether and how they ran. A binding is opened for a named interface, members are added to
// it, and calls then go through the resulting table by dispatch id. Mistakes in binding surface as
// std::logic_error, while a caller's unknown name or wrong argument count surfaces as
// automation::Error.
struct Probe {
  int shown = 0;
};

TEST(DispatchBinding, MembersGetTheLibrarysDispatchIds) {
  DispatchBinding<Probe> bind(u"_clsInCommunicate");
  // Bound in lower case and looked up as ShowForm below: names match without regard to case, and
  // the id comes from the library, not from the binding.
  bind.method(u"showform", [](Probe& p, automation::Arguments&) {
    ++p.shown;
    return automation::Variant(0);
  });
  const auto& table = bind.table();
  EXPECT_EQ(table.idOfName(u"ShowForm"), 0x60030000);
  Probe probe;
  (void)table.invoke(probe, 0x60030000, automation::InvokeKind::Method, {});
  EXPECT_EQ(probe.shown, 1);
  EXPECT_THROW((void)table.idOfName(u"SourceRTF"), automation::Error) << "declared but unbound: unknown";
}

TEST(DispatchBinding, RefusesUndeclaredMembersAndKinds) {
  EXPECT_THROW(DispatchBinding<Probe>(u"_NoSuchInterface"), std::logic_error);
  DispatchBinding<Probe> bind(u"_clsInCommunicate");
  // Both refusals below use this one handler, so the name or the kind of member is what gets
  // refused.
  auto handler = [](Probe&, automation::Arguments&) { return automation::Variant(); };
  EXPECT_THROW(bind.method(u"Frobnicate", handler), std::logic_error);
  EXPECT_THROW(bind.setter(u"SourceText", handler), std::logic_error) << "SourceText is read-only";
}

TEST(DispatchBinding, MoreArgumentsThanTheMemberDeclaresAreRefused) {
  DispatchBinding<Probe> bind(u"_clsInCommunicate");
  auto count = [](Probe& p, automation::Arguments& args) {
    p.shown = static_cast<int>(args.count());
    return automation::Variant();
  };
  bind.method(u"ShowForm", count).method(u"InsertSourceRTF", count).setter(u"ErrorValue", count);
  const auto& table = bind.table();
  // Makes one call on a fresh Probe and returns 0 if it went through, or the error's number if it
  // was refused. The counter is checked only after a successful call, because a refusal leaves
  // through the catch.
  const auto numberOf = [&](automation::DispId id, automation::InvokeKind kind, std::size_t passed) {
    std::vector<automation::Variant> args(passed, automation::Variant(1));
    Probe probe;
    try {
      (void)table.invoke(probe, id, kind, args);
    } catch (const automation::Error& e) {
      return e.number();
    }
    EXPECT_EQ(probe.shown, static_cast<int>(passed)) << "the handler sees every argument passed";
    return 0;
  };
  using automation::InvokeKind;
  // InsertSourceRTF declares two parameters, so one or two arguments pass and three are refused;
  // too few is not tested here. For a property put the assigned value counts as an argument, so
  // ErrorValue takes one, and an index in front of it makes two.
  const struct {
    const char* what;
    automation::DispId id;
    InvokeKind kind;
    std::size_t passed;
    std::int32_t error;
  } cases[] = {
      {"ShowForm()", 0x60030000, InvokeKind::Method, 0, 0},
      {"ShowForm(1)", 0x60030000, InvokeKind::Method, 1, automation::errc::WrongArgumentCount},
      {"InsertSourceRTF(RTF)", 0x60030002, InvokeKind::Method, 1, 0},
      {"InsertSourceRTF(RTF, AtEnd)", 0x60030002, InvokeKind::Method, 2, 0},
      {"InsertSourceRTF with three", 0x60030002, InvokeKind::Method, 3, automation::errc::WrongArgumentCount},
      {"ErrorValue = v", 0x60030007, InvokeKind::PropertyPut, 1, 0},
      {"ErrorValue(i) = v", 0x60030007, InvokeKind::PropertyPut, 2, automation::errc::WrongArgumentCount},
  };
  for (const auto& c : cases) EXPECT_EQ(numberOf(c.id, c.kind, c.passed), c.error) << c.what;
}

}  // namespace
}  // namespace zeltapj::typelib
