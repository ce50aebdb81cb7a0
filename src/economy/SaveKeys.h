#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tycoon {

// Every key of the saved game, in one place. A key holds its own name as text; saves rely on
// these exact texts, so never rename one.
class SaveKeys {
 public:
  // Wallet.
  static constexpr std::string_view MoneyKey = "MoneyKey";
  static constexpr std::string_view GoldKey = "GoldKey";
  static constexpr std::string_view InvestorsKey = "InvestorsKey";
  static constexpr std::string_view TimeKey = "TimeKey";

  // Each mine; the mine's save id follows (see ForObject).
  static constexpr std::string_view IsOpenedKey = "IsOpenedKey";
  static constexpr std::string_view LevelKey = "LevelKey";
  static constexpr std::string_view IncomeKey = "IncomeKey";
  static constexpr std::string_view UpgradeCostKey = "UpgradeCostKey";
  static constexpr std::string_view IncomeUpgradeStepKey = "IncomeUpgradeStepKey";
  static constexpr std::string_view IsAutomatedKey = "IsAutomatedKey";
  static constexpr std::string_view IsUpgraded1Key = "IsUpgraded1Key";
  static constexpr std::string_view IsUpgraded2Key = "IsUpgraded2Key";
  static constexpr std::string_view DurationKey = "DurationKey";

  // Each lock; the lock's save id follows.
  static constexpr std::string_view LockLevelStatusKey = "LockLevelStatusKey";

  // Ad coordinator.
  static constexpr std::string_view GoldCounterKey = "GoldCounterKey";
  static constexpr std::string_view GoldCounterDateKey = "GoldCounterDateKey";
  static constexpr std::string_view FutureCounterKey = "FutureCounterKey";
  static constexpr std::string_view FutureCounterDateKey = "FutureCounterDateKey";

  // Income accelerator.
  static constexpr std::string_view AcceleratorCounterKey = "AcceleratorCounterKey";
  static constexpr std::string_view AcceleratorCounterDateKey = "AcceleratorCounterDateKey";

  // The player's choices: how many levels a press buys, how amounts are written.
  static constexpr std::string_view BuyQuantityKey = "BuyQuantityKey";
  static constexpr std::string_view NotationKey = "NotationKey";

  // Tutorial and privacy consent.
  static constexpr std::string_view TutorialLevelKey = "TutorialLevelKey";
  static constexpr std::string_view PrivacyPolicyKey = "PrivacyPolicyKey";

  // A mine's or a lock's own key: the key name followed by the save id in decimal, nothing
  // between ("LevelKey" and 2 give "LevelKey2").
  static std::string ForObject(std::string_view key, std::int32_t saveId) {
    std::string result(key);
    result += std::to_string(saveId);
    return result;
  }
};

}  // namespace tycoon
