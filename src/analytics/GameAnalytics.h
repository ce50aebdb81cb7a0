#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "economy/EconomyAnalytics.h"
#include "economy/RewardAnalytics.h"
#include "engine/SceneObject.h"
#include "platform/AnalyticsSdk.h"

namespace tycoon::Analytics {

// The game's one gateway to the analytics SDK: one operation per reported play event, each
// sending exactly one event with one parameter. Reports made before the SDK is ready are
// dropped, not queued.
class GameAnalytics : public SceneObject, public EconomyAnalytics, public RewardAnalytics {
 public:
  static constexpr std::string_view Insider = "insider_";
  static constexpr std::string_view Manager = "manager_";
  static constexpr std::string_view Optimizer = "optimizer_";
  static constexpr std::string_view AdName = "ad_name";
  static constexpr std::string_view AdGold = "ad_gold";
  static constexpr std::string_view AdFuture = "ad_future";
  static constexpr std::string_view AdMultiplier = "ad_multiplier";
  static constexpr std::string_view AdOffline = "ad_offline";
  static constexpr std::string_view AdInsider = "ad_insider";
  static constexpr std::string_view AdManager = "ad_manager";
  static constexpr std::string_view AdOptimizer = "ad_optimizer";
  static constexpr std::string_view GoldOfflineIncome = "GoldOfflineIncome";
  static constexpr std::string_view GoldInvestorsMultiplier = "GoldInvestorsMultiplier";
  static constexpr std::string_view FreeInvestorsMultiplier = "FreeInvestorsMultiplier";

  // The registered instance, none until the first one has started. Main thread only.
  static GameAnalytics* gameAnalytics;
  // Reports to whichever instance is registered when the report is made, dropped while none is:
  // the wiring for objects that reach the analytics through an interface.
  static RewardAnalytics& Registered();

  explicit GameAnalytics(AnalyticsSdk& sdk);
  ~GameAnalytics() override;
  GameAnalytics(const GameAnalytics&) = delete;
  GameAnalytics& operator=(const GameAnalytics&) = delete;

  // Registers the first instance and starts the SDK's dependency check, which completes on a
  // worker thread.
  void Start() override;

  bool CanUseAnalytics() const { return _canUseAnalytics->load(); }
  // False for a second copy: it stays out of the way and reports go to the registered one.
  bool IsRegistered() const { return gameAnalytics == this; }

  void LogScreen(const std::string& screenName);
  void LogTutorial(std::int32_t level);
  void LogOpenMine(std::int32_t level) override;
  void LogOpenLock(std::int32_t lockId) override;
  void LogManagerHired(std::int32_t mineId) override;
  void LogOptimizerHired(std::int32_t mineId) override;
  void LogInsiderHired(std::int32_t mineId) override;
  void RewardGold() override;
  void RewardFuture() override;
  void RewardMultiplier() override;
  void RewardOffline() override;
  void RewardManager() override;
  void RewardOptimizer() override;
  void RewardInsider() override;
  void LogGoldOfflineIncome() override;
  void LogGoldInvestorsMultiplier();
  void LogFreeInvestorsMultiplier();

 private:
  void Send(std::string_view kind, std::string_view parameter,
            std::variant<std::string, std::int64_t> value);

  AnalyticsSdk& _sdk;
  // Set once, on the SDK's worker thread, read on the main thread. Shared with the check's
  // completion so that a late completion never touches a gateway that has gone away.
  std::shared_ptr<std::atomic<bool>> _canUseAnalytics = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace tycoon::Analytics
