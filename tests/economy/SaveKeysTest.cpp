#include "economy/SaveKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace tycoon {
namespace {

// Saves depend on the texts: each key holds exactly its own name, and no two keys collide.
TEST(SaveKeys, EachKeyHoldsItsOwnName) {
#define TYCOON_KEY(name) std::pair<std::string_view, std::string_view>{#name, SaveKeys::name}
  const std::pair<std::string_view, std::string_view> keys[] = {
      TYCOON_KEY(MoneyKey),           TYCOON_KEY(GoldKey),
      TYCOON_KEY(InvestorsKey),       TYCOON_KEY(TimeKey),
      TYCOON_KEY(IsOpenedKey),        TYCOON_KEY(LevelKey),
      TYCOON_KEY(IncomeKey),          TYCOON_KEY(UpgradeCostKey),
      TYCOON_KEY(IncomeUpgradeStepKey), TYCOON_KEY(IsAutomatedKey),
      TYCOON_KEY(IsUpgraded1Key),     TYCOON_KEY(IsUpgraded2Key),
      TYCOON_KEY(DurationKey),        TYCOON_KEY(LockLevelStatusKey),
      TYCOON_KEY(GoldCounterKey),     TYCOON_KEY(GoldCounterDateKey),
      TYCOON_KEY(FutureCounterKey),   TYCOON_KEY(FutureCounterDateKey),
      TYCOON_KEY(AcceleratorCounterKey), TYCOON_KEY(AcceleratorCounterDateKey),
      TYCOON_KEY(TutorialLevelKey),   TYCOON_KEY(PrivacyPolicyKey),
  };
#undef TYCOON_KEY
  std::set<std::string_view> seen;
  for (const auto& [name, value] : keys) {
    EXPECT_EQ(value, name);
    EXPECT_TRUE(seen.insert(value).second) << value;
  }
}

TEST(SaveKeys, AnObjectKeyIsTheNameFollowedByTheSaveIdInDecimal) {
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::LevelKey, 2), "LevelKey2");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, 0), "LockLevelStatusKey0");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, 12), "IsUpgraded1Key12");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::IncomeKey, -3), "IncomeKey-3");
}

}  // namespace
}  // namespace tycoon
