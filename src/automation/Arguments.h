// Arguments: a member handler's view of the arguments of one invocation — positional access,
// missing optional arguments, and the caller's variables behind by-reference arguments.
#pragma once

#include <cstddef>
#include <span>

#include "automation/Variant.h"

namespace zeltapj::automation {

class Arguments {
 public:
  explicit Arguments(std::span<Variant> args) : args_(args) {}

  [[nodiscard]] std::size_t count() const { return args_.size(); }

  // Whether argument i was left out (beyond the passed ones, or passed as missing).
  [[nodiscard]] bool isMissing(std::size_t i) const;

  // The value of a required argument; 449 (argument not optional) when it is missing.
  [[nodiscard]] const Variant& operator[](std::size_t i) const;

  // The value of an optional argument, or `fallback` when it is missing.
  [[nodiscard]] Variant optional(std::size_t i, Variant fallback) const;

  // The variable to write back to: the caller's own when the argument came by reference, else
  // the call's copy (VB's behaviour for a by-value actual argument). 449 when missing.
  [[nodiscard]] Variant& ref(std::size_t i);

  // The new value of a property put, which the caller passes last; 449 when there is none.
  [[nodiscard]] const Variant& newValue() const;

  // Raises 450 (wrong number of arguments) when more than `n` arguments were passed.
  void expectAtMost(std::size_t n) const;

 private:
  std::span<Variant> args_;
};

}  // namespace zeltapj::automation
