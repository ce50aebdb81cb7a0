#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tycoon {

// A saved key holds its own name as text: MoneyKey is "MoneyKey".
#define TYCOON_SAVE_KEY(name) static constexpr std::string_view name = #name

// Every key name of the saved game, in one place; what each holds (its kind, default and range)
// is declared beside its owner (SavedKey) and collected in SaveSchema. Saves rely on these exact
// texts, so never rename one.
class SaveKeys {
 public:
  // Wallet.
  TYCOON_SAVE_KEY(MoneyKey);
  TYCOON_SAVE_KEY(GoldKey);
  TYCOON_SAVE_KEY(InvestorsKey);
  TYCOON_SAVE_KEY(TimeKey);

  // Each mine; the mine's save id follows (see ForObject).
  TYCOON_SAVE_KEY(IsOpenedKey);
  TYCOON_SAVE_KEY(LevelKey);
  TYCOON_SAVE_KEY(IncomeKey);
  TYCOON_SAVE_KEY(UpgradeCostKey);
  TYCOON_SAVE_KEY(IncomeUpgradeStepKey);
  TYCOON_SAVE_KEY(IsAutomatedKey);
  TYCOON_SAVE_KEY(IsUpgraded1Key);
  TYCOON_SAVE_KEY(IsUpgraded2Key);
  TYCOON_SAVE_KEY(DurationKey);

  // Each lock; the lock's save id follows.
  TYCOON_SAVE_KEY(LockLevelStatusKey);

  // Ad coordinator.
  TYCOON_SAVE_KEY(GoldCounterKey);
  TYCOON_SAVE_KEY(GoldCounterDateKey);
  TYCOON_SAVE_KEY(FutureCounterKey);
  TYCOON_SAVE_KEY(FutureCounterDateKey);

  // Income accelerator.
  TYCOON_SAVE_KEY(AcceleratorCounterKey);
  TYCOON_SAVE_KEY(AcceleratorCounterDateKey);

  // The player's choices: how many levels a press buys, how amounts are written.
  TYCOON_SAVE_KEY(BuyQuantityKey);
  TYCOON_SAVE_KEY(NotationKey);

  // The statistics of play: money earned in all and since the last investor reset, time played,
  // sessions, investor purchases by reset and by gold, videos watched by reward, the best income
  // per second, the largest offline collection, the first start (or, for a save older than
  // these counts, when counting began).
  TYCOON_SAVE_KEY(MoneyEarnedKey);
  TYCOON_SAVE_KEY(RunMoneyEarnedKey);
  TYCOON_SAVE_KEY(PlayedSecondsKey);
  TYCOON_SAVE_KEY(SessionsKey);
  TYCOON_SAVE_KEY(ResetPurchasesKey);
  TYCOON_SAVE_KEY(GoldPurchasesKey);
  TYCOON_SAVE_KEY(AcceleratorVideosKey);
  TYCOON_SAVE_KEY(GoldVideosKey);
  TYCOON_SAVE_KEY(OfflineVideosKey);
  TYCOON_SAVE_KEY(FutureVideosKey);
  TYCOON_SAVE_KEY(ManagerVideosKey);
  TYCOON_SAVE_KEY(OptimizerVideosKey);
  TYCOON_SAVE_KEY(InsiderVideosKey);
  TYCOON_SAVE_KEY(BestIncomeKey);
  TYCOON_SAVE_KEY(LargestOfflineKey);
  TYCOON_SAVE_KEY(FirstStartKey);
  TYCOON_SAVE_KEY(CountedSinceKey);

  // Tutorial and privacy consent.
  TYCOON_SAVE_KEY(TutorialLevelKey);
  TYCOON_SAVE_KEY(PrivacyPolicyKey);

  // A mine's or a lock's own key: the key name followed by the save id in decimal, nothing
  // between ("LevelKey" and 2 give "LevelKey2").
  static std::string ForObject(std::string_view key, std::int32_t saveId) {
    std::string result(key);
    result += std::to_string(saveId);
    return result;
  }
};

}  // namespace tycoon

#undef TYCOON_SAVE_KEY
