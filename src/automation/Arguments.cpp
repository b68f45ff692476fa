// Argument access for member handlers.
#include "automation/Arguments.h"

#include "automation/Error.h"

namespace zeltapj::automation {

// Guards access to the arguments of one call: an index past the end counts as missing, just like
// an argument passed as missing, so required access raises an error and optional access gives the
// fallback.
bool Arguments::isMissing(std::size_t i) const {
  return i >= args_.size() || args_[i].isMissing();
}

const Variant& Arguments::operator[](std::size_t i) const {
  if (isMissing(i)) throw Error(errc::ArgumentNotOptional);
  return args_[i].value();
}

Variant Arguments::optional(std::size_t i, Variant fallback) const {
  return isMissing(i) ? fallback : args_[i].value();
}

Variant& Arguments::ref(std::size_t i) {
  if (isMissing(i)) throw Error(errc::ArgumentNotOptional);
  // Hands out the element itself rather than its value(), so that the handler can assign through
  // it.
  return args_[i];
}

const Variant& Arguments::newValue() const {
  if (args_.empty()) throw Error(errc::ArgumentNotOptional);
  return args_.back().value();
}

void Arguments::expectAtMost(std::size_t n) const {
  if (args_.size() > n) throw Error(errc::WrongArgumentCount);
}

}  // namespace zeltapj::automation
