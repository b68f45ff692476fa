// FakeSettingsStore: settings in memory, with a log of every write and failures on demand.
#pragma once

#include "platform/SettingNames.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace zeltapj::platform::fakes {

class FakeSettingsStore final : public SettingsStore {
 public:
  struct Write {
    automation::BStr app, section, key, value;
    bool operator==(const Write&) const = default;
  };

  [[nodiscard]] automation::BStr read(automation::BStrView app, automation::BStrView section,
                                      automation::BStrView key,
                                      automation::BStrView defaultValue) const override;
  // Raises the error set by failWritesWith (and stores and logs nothing) while one is set.
  void write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
             automation::BStrView value) override;

  // Puts a value in place as if an earlier run had stored it; not logged as a write. Names
  // compare without regard to case, as in the real stores.
  void preset(automation::BStrView app, automation::BStrView section, automation::BStrView key,
              automation::BStrView value);
  [[nodiscard]] std::optional<automation::BStr> value(automation::BStrView app, automation::BStrView section,
                                                      automation::BStrView key) const;
  [[nodiscard]] const std::vector<Write>& writes() const { return writes_; }
  // Every later write fails with this VB error number; nullopt lets writes succeed again.
  void failWritesWith(std::optional<std::int32_t> errorNumber) { failure_ = errorNumber; }

 private:
  using Address = std::tuple<automation::BStr, automation::BStr, automation::BStr>;
  // Names compare as the real stores compare them; the map keeps the first spelling.
  struct AddressLess {
    [[nodiscard]] bool operator()(const Address& a, const Address& b) const {
      const auto parts = [](const Address& x) {
        return std::array<automation::BStrView, 3>{std::get<0>(x), std::get<1>(x), std::get<2>(x)};
      };
      const auto pa = parts(a), pb = parts(b);
      return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end(), SettingNameLess{});
    }
  };
  std::map<Address, automation::BStr, AddressLess> values_;
  std::vector<Write> writes_;
  std::optional<std::int32_t> failure_;
};

}  // namespace zeltapj::platform::fakes
