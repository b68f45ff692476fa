// The macro registry of an add-in project.
#include "addin/MacroProject.h"

#include <algorithm>

namespace zeltapj::peers::addin {

using automation::BStr;
using automation::BStrView;
using automation::equalsIgnoringCase;

// Keeps macros as shared Procedure objects in one vector and looks them up by a linear search on
// module and name. Both define and calls go through find, so a pair of names that differs only in
// case reaches the same entry, and define never adds a second one.
Procedure::Procedure(BStr module, BStr name, std::size_t parameterCount, Macro body)
    : module_(std::move(module)), name_(std::move(name)), parameterCount_(parameterCount), body_(std::move(body)) {}

automation::Variant Procedure::run(std::span<automation::Variant> args) {
  // Counted before the body starts, so a body that throws, or that asks for its own count, is
  // already included.
  ++calls_;
  // The body may redefine this very procedure while it runs; run a copy of it.
  const Macro body = body_;
  // Calling an empty std::function would throw std::bad_function_call; a procedure without a body
  // returns a default Variant instead.
  return body ? body(args) : automation::Variant();
}

void Procedure::redefine(std::size_t parameterCount, Macro body) {
  parameterCount_ = parameterCount;
  body_ = std::move(body);
}

void MacroProject::define(BStrView module, BStrView procedure, std::size_t parameterCount, Macro body) {
  if (const std::shared_ptr<Procedure> existing = find(module, procedure)) {
    // Changing the object in place means that pointers handed out earlier by find see the new body
    // too.
    existing->redefine(parameterCount, std::move(body));
    return;
  }
  procedures_.push_back(std::make_shared<Procedure>(BStr(module), BStr(procedure), parameterCount, std::move(body)));
}

void MacroProject::remove(BStrView module, BStrView procedure) {
  // Drops only the project's reference: a caller still holding the pointer can run the procedure.
  // Defining the name again later starts a new count at 0.
  std::erase_if(procedures_, [&](const std::shared_ptr<Procedure>& p) {
    return equalsIgnoringCase(p->module(), module) && equalsIgnoringCase(p->name(), procedure);
  });
}

std::shared_ptr<Procedure> MacroProject::find(BStrView module, BStrView procedure) const {
  const auto it = std::find_if(procedures_.begin(), procedures_.end(), [&](const std::shared_ptr<Procedure>& p) {
    return equalsIgnoringCase(p->module(), module) && equalsIgnoringCase(p->name(), procedure);
  });
  return it == procedures_.end() ? nullptr : *it;
}

int MacroProject::calls(BStrView module, BStrView procedure) const {
  const std::shared_ptr<Procedure> p = find(module, procedure);
  return p ? p->calls() : 0;
}

}  // namespace zeltapj::peers::addin
