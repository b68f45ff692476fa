// MacroProject: the macros of one add-in project, by module and procedure, as PowerPoint's Run
// finds them once the add-in is loaded; each procedure counts how often it ran.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace zeltapj::peers::addin {

// A procedure body. `args` are the macro arguments PowerPoint passes on, each a by-reference
// to the caller's variable: `args[i].assign(x)` writes back. An automation::Error it raises
// reaches the caller of Run unchanged.
using Macro = std::function<automation::Variant(std::span<automation::Variant> args)>;

class Procedure {
 public:
  Procedure(automation::BStr module, automation::BStr name, std::size_t parameterCount, Macro body);

  [[nodiscard]] const automation::BStr& module() const { return module_; }
  [[nodiscard]] const automation::BStr& name() const { return name_; }
  [[nodiscard]] std::size_t parameterCount() const { return parameterCount_; }
  [[nodiscard]] int calls() const { return calls_; }

  // Runs the body; the run counts even when the body raises.
  automation::Variant run(std::span<automation::Variant> args);
  // A new body and arity; the count of runs so far is kept.
  void redefine(std::size_t parameterCount, Macro body);

 private:
  automation::BStr module_;
  automation::BStr name_;
  std::size_t parameterCount_;
  Macro body_;
  int calls_ = 0;
};

class MacroProject {
 public:
  // `name` is the project name that macro paths begin with ("ZeltaJ").
  explicit MacroProject(automation::BStr name) : name_(std::move(name)) {}

  [[nodiscard]] const automation::BStr& name() const { return name_; }

  // Defines a procedure taking `parameterCount` arguments. One of the same module and name
  // gets the new body and keeps its count; if it is running, it finishes with its old body.
  void define(automation::BStrView module, automation::BStrView procedure, std::size_t parameterCount,
              Macro body);
  void remove(automation::BStrView module, automation::BStrView procedure);

  // Module and procedure names compare without regard to case, as VBA's names do; null when
  // the project has no such procedure.
  [[nodiscard]] std::shared_ptr<Procedure> find(automation::BStrView module,
                                                automation::BStrView procedure) const;

  // How often the procedure ran; 0 for one that is not defined.
  [[nodiscard]] int calls(automation::BStrView module, automation::BStrView procedure) const;

 private:
  automation::BStr name_;
  std::vector<std::shared_ptr<Procedure>> procedures_;
};

}  // namespace zeltapj::peers::addin
