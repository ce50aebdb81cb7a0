#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/AnalyticsDependencyStatus.h"
#include "platform/AnalyticsParameter.h"

namespace tycoon {

// The analytics SDK. Its standard event kinds and their standard parameters are its own
// identifiers; the game passes them through unchanged.
class AnalyticsSdk {
 public:
  static constexpr std::string_view EventScreenView = "screen_view";
  static constexpr std::string_view ParameterScreenName = "screen_name";
  static constexpr std::string_view EventTutorialComplete = "tutorial_complete";
  static constexpr std::string_view ParameterItemId = "item_id";
  static constexpr std::string_view EventLevelUp = "level_up";
  static constexpr std::string_view ParameterLevelName = "level_name";
  static constexpr std::string_view EventUnlockAchievement = "unlock_achievement";
  static constexpr std::string_view ParameterAchievementId = "achievement_id";
  static constexpr std::string_view EventSelectPromotion = "select_promotion";
  static constexpr std::string_view ParameterPromotionId = "promotion_id";
  static constexpr std::string_view EventAdImpression = "ad_impression";
  static constexpr std::string_view ParameterAdPlatform = "ad_platform";
  static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr std::string_view ParameterPaymentType = "payment_type";

  using CheckCompleted = std::function<void(AnalyticsDependencyStatus)>;

  virtual ~AnalyticsSdk() = default;

  // Asynchronous: onComplete is called later, on a worker thread of the SDK.
  virtual void CheckAndFixDependenciesAsync(CheckCompleted onComplete) = 0;
  // Main thread. What becomes of the event afterwards is the SDK's business.
  virtual void LogEvent(std::string_view eventName,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace tycoon
