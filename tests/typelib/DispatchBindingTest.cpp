// Dispatch tables bound from the type library take its names and ids and refuse members the
// interface does not declare.
#include "typelib/DispatchBinding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zeltapj::typelib {
namespace {

struct Probe {
  int shown = 0;
};

TEST(DispatchBinding, MembersGetTheLibrarysDispatchIds) {
  DispatchBinding<Probe> bind(u"_clsInCommunicate");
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
  auto handler = [](Probe&, automation::Arguments&) { return automation::Variant(); };
  EXPECT_THROW(bind.method(u"Frobnicate", handler), std::logic_error);
  EXPECT_THROW(bind.setter(u"SourceText", handler), std::logic_error) << "SourceText is read-only";
}

}  // namespace
}  // namespace zeltapj::typelib
