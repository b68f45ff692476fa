// The ledger and the charged objects.
#include "TimeLedger.h"

namespace zeltapj::bench {

// Splits elapsed time among accounts, exactly one of which is running at a time. A charged object
// switches the ledger to its account for the length of a call and back afterwards, and wraps an
// object it returns so that later calls on that are charged too. Measuring begins with start,
// which sets the point the first switch counts from.
void TimeLedger::start() {
  running_ = Account::Component;
  since_ = Clock::now();
}

// Books the time since the last switch to the account that was running, so an outer call's account
// pauses during a nested one and no time counts twice. The returned account lets the caller switch
// back.
Account TimeLedger::enter(Account account) {
  const Clock::time_point now = Clock::now();
  seconds_[static_cast<std::size_t>(running_)] += std::chrono::duration<double>(now - since_).count();
  since_ = now;
  const Account previous = running_;
  running_ = account;
  return previous;
}

// Switching books the interval still open, which the totals would otherwise lack.
void TimeLedger::stop() { (void)enter(Account::Component); }

// Leaves the running account and its starting point alone; only the totals are cleared.
void TimeLedger::reset() {
  seconds_ = {};
  calls_ = {};
}

automation::ObjectPtr ChargedObject::wrap(automation::ObjectPtr inner, TimeLedger& ledger, Account account) {
  // Null passes through, and an object already wrapped keeps its first account instead of being
  // charged twice.
  if (!inner || dynamic_cast<ChargedObject*>(inner.get()) != nullptr) return inner;
  return std::make_shared<ChargedObject>(std::move(inner), ledger, account);
}

namespace {

// The callee's account while the call runs, the caller's again afterwards, also when it throws.
class Charge {
 public:
  Charge(TimeLedger& ledger, Account account) : ledger_(ledger), previous_(ledger.enter(account)) {
    ledger.count(account);
  }
  ~Charge() { ledger_.leave(previous_); }
  Charge(const Charge&) = delete;
  Charge& operator=(const Charge&) = delete;

 private:
  TimeLedger& ledger_;
  Account previous_;
};

}  // namespace

automation::Variant ChargedObject::charged(automation::Variant result) {
  if (result.isObject()) return automation::Variant(wrap(result.object(), ledger_, account_));
  return result;
}

automation::Variant ChargedObject::invoke(automation::DispId id, automation::InvokeKind kind,
                                          std::span<automation::Variant> args) {
  automation::Variant result;
  {
    // The inner block ends the charge before the result is wrapped, so wrapping is not booked to
    // the callee.
    const Charge charge(ledger_, account_);
    result = inner_->invoke(id, kind, args);
  }
  return charged(std::move(result));
}

automation::Variant ChargedObject::invokeNamed(automation::DispId id, automation::InvokeKind kind,
                                               std::span<automation::Variant> args,
                                               std::span<const automation::DispId> namedIds) {
  automation::Variant result;
  {
    const Charge charge(ledger_, account_);
    result = inner_->invokeNamed(id, kind, args, namedIds);
  }
  return charged(std::move(result));
}

}  // namespace zeltapj::bench
