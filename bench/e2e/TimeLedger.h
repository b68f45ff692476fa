// TimeLedger: the run time of a session split by who spends it — the component, Lexaro, or
// PowerPoint with the add-in. Each program's objects are reached through a ChargedObject that
// books the time spent inside its calls to that program's account, exclusive of the calls it
// makes back into another (the add-in's macros call the bridge object, whose work is the
// component's again). Time spent outside every charged object is the component's.
#pragma once

#include "automation/Object.h"
#include "automation/Runtime.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace zeltapj::bench {

enum class Account : std::size_t { Component, Lexaro, Host };

class TimeLedger {
 public:
  using Clock = std::chrono::steady_clock;

  void start();
  // Books the time since the last switch to the account now running; returns the one before.
  Account enter(Account account);
  void leave(Account previous) { (void)enter(previous); }
  void count(Account account) { ++calls_[static_cast<std::size_t>(account)]; }
  // Ends a measured stretch: books the rest.
  void stop();

  [[nodiscard]] double seconds(Account account) const { return seconds_[static_cast<std::size_t>(account)]; }
  [[nodiscard]] std::size_t calls(Account account) const { return calls_[static_cast<std::size_t>(account)]; }
  void reset();

 private:
  Account running_ = Account::Component;
  Clock::time_point since_{};
  std::array<double, 3> seconds_{};
  std::array<std::size_t, 3> calls_{};
};

// An object of another program seen through the ledger. Objects it hands out are charged to
// the same account.
class ChargedObject final : public automation::Object {
 public:
  ChargedObject(automation::ObjectPtr inner, TimeLedger& ledger, Account account)
      : inner_(std::move(inner)), ledger_(ledger), account_(account) {}

  [[nodiscard]] static automation::ObjectPtr wrap(automation::ObjectPtr inner, TimeLedger& ledger, Account account);

  [[nodiscard]] automation::DispId idOfName(automation::BStrView name) const override { return inner_->idOfName(name); }
  automation::Variant invoke(automation::DispId id, automation::InvokeKind kind, std::span<automation::Variant> args) override;
  [[nodiscard]] automation::BStr typeName() const override { return inner_->typeName(); }
  [[nodiscard]] automation::TypeInformation typeInformation() const override { return inner_->typeInformation(); }
  [[nodiscard]] std::vector<automation::BStr> parameterNames(automation::DispId member) const override {
    return inner_->parameterNames(member);
  }
  [[nodiscard]] std::vector<automation::DispId> idsOfNames(automation::BStrView member,
                                                           std::span<const automation::BStr> parameters) const override {
    return inner_->idsOfNames(member, parameters);
  }
  automation::Variant invokeNamed(automation::DispId id, automation::InvokeKind kind, std::span<automation::Variant> args,
                                  std::span<const automation::DispId> namedIds) override;

 private:
  automation::Variant charged(automation::Variant result);

  automation::ObjectPtr inner_;
  TimeLedger& ledger_;
  Account account_;
};

// The runtime as a program sees it whose calls into the component are charged to the component.
class ChargingRuntime final : public automation::Runtime {
 public:
  ChargingRuntime(const automation::Runtime& inner, TimeLedger& ledger) : inner_(inner), ledger_(ledger) {}
  [[nodiscard]] automation::ObjectPtr createObject(automation::BStrView progId) const override {
    return ChargedObject::wrap(inner_.createObject(progId), ledger_, Account::Component);
  }
  [[nodiscard]] automation::ObjectPtr getObject(automation::BStrView progId) const override {
    return inner_.getObject(progId);
  }

 private:
  const automation::Runtime& inner_;
  TimeLedger& ledger_;
};

}  // namespace zeltapj::bench
