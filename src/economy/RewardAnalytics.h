#pragma once

namespace tycoon {

// The analytics events of the rewards: one per delivered video reward, and the gold paid to
// triple the offline income. Implemented by the analytics gateway, which lives beside the
// rewards and so is reached through this interface.
class RewardAnalytics {
 public:
  virtual ~RewardAnalytics() = default;

  virtual void RewardGold() = 0;
  virtual void RewardFuture() = 0;
  virtual void RewardMultiplier() = 0;
  virtual void RewardOffline() = 0;
  virtual void RewardManager() = 0;
  virtual void RewardOptimizer() = 0;
  virtual void RewardInsider() = 0;
  virtual void LogGoldOfflineIncome() = 0;
};

}  // namespace tycoon
