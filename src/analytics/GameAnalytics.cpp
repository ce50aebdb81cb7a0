/*
 * Turns each play event into one SDK call: the public methods choose an event name, a parameter
 * name and a value, and Send does the rest. Start makes the instance reachable through the static
 * pointer and begins the dependency check, whose callback opens the gate that Send tests. Code
 * that holds just a RewardAnalytics goes through a forwarding object, which finds the current
 * instance by that same pointer. The destructor takes the registration back.
 */
#include "analytics/GameAnalytics.h"

#include <utility>

#include "engine/Log.h"

namespace tycoon::Analytics {

GameAnalytics* GameAnalytics::gameAnalytics = nullptr;

namespace {

// Looks the registered instance up at every report: it may change while the game runs.
class RegisteredRewardAnalytics final : public RewardAnalytics {
 public:
  void RewardGold() override { With(&GameAnalytics::RewardGold); }
  void RewardFuture() override { With(&GameAnalytics::RewardFuture); }
  void RewardMultiplier() override { With(&GameAnalytics::RewardMultiplier); }
  void RewardOffline() override { With(&GameAnalytics::RewardOffline); }
  void RewardManager() override { With(&GameAnalytics::RewardManager); }
  void RewardOptimizer() override { With(&GameAnalytics::RewardOptimizer); }
  void RewardInsider() override { With(&GameAnalytics::RewardInsider); }
  void LogGoldOfflineIncome() override { With(&GameAnalytics::LogGoldOfflineIncome); }

 private:
  // The pointer is read once into a local, so the null test and the call use the same instance.
  // The reports are virtual, so calling through the member pointer still reaches an override.
  static void With(void (GameAnalytics::*report)()) {
    if (GameAnalytics* analytics = GameAnalytics::gameAnalytics) (analytics->*report)();
  }
};

}  // namespace

RewardAnalytics& GameAnalytics::Registered() {
  // Built on the first call and holding no state, so the reference can be handed out before a
  // gateway exists and stays valid while gateways come and go.
  static RegisteredRewardAnalytics registered;
  return registered;
}

GameAnalytics::GameAnalytics(AnalyticsSdk& sdk) : _sdk(sdk) {}

GameAnalytics::~GameAnalytics() {
  // A second copy going away must leave the registered one in place; without the reset, the
  // forwarding object would call into a destroyed gateway.
  if (gameAnalytics == this) gameAnalytics = nullptr;
}

void GameAnalytics::Start() {
  // The first instance to start keeps the place. A later one still runs its own check, with its
  // own flag.
  if (gameAnalytics == nullptr) gameAnalytics = this;
  _sdk.CheckAndFixDependenciesAsync([flag = _canUseAnalytics](AnalyticsDependencyStatus status) {
    if (status == AnalyticsDependencyStatus::Available) {
      flag->store(true);
      Log::Info("[GameAnalytics] analytics SDK initialised");
    } else {
      // The flag is not touched here, so after a failed first check Send goes on dropping this
      // instance's reports.
      Log::Error(std::string("[GameAnalytics] could not resolve all analytics SDK dependencies: ") +
                 std::string(ToString(status)));
    }
  });
}

void GameAnalytics::Send(std::string_view kind, std::string_view parameter,
                         std::variant<std::string, std::int64_t> value) {
  if (!_canUseAnalytics->load()) return;
  // The parameter name is copied into an owned string and the value is moved, as Send already owns
  // it.
  _sdk.LogEvent(kind, {AnalyticsParameter{std::string(parameter), std::move(value)}});
}

void GameAnalytics::LogScreen(const std::string& screenName) {
  Send(AnalyticsSdk::EventScreenView, AnalyticsSdk::ParameterScreenName, screenName);
}

void GameAnalytics::LogTutorial(std::int32_t level) {
  // Widened to the integer alternative of the variant, so a level is sent as a number, not as
  // text.
  Send(AnalyticsSdk::EventTutorialComplete, AnalyticsSdk::ParameterItemId,
       std::int64_t{level});
}

void GameAnalytics::LogOpenMine(std::int32_t level) {
  Send(AnalyticsSdk::EventLevelUp, AnalyticsSdk::ParameterLevelName, std::int64_t{level});
}

void GameAnalytics::LogOpenLock(std::int32_t lockId) {
  Send(AnalyticsSdk::EventUnlockAchievement, AnalyticsSdk::ParameterAchievementId,
       std::int64_t{lockId});
}

void GameAnalytics::LogManagerHired(std::int32_t mineId) {
  // The id is joined to the prefix, so mine 3 is reported as "manager_3". All three kinds of hire
  // share one event and parameter, and the prefix alone tells them apart.
  Send(AnalyticsSdk::EventSelectPromotion, AnalyticsSdk::ParameterPromotionId,
       std::string(Manager) + std::to_string(mineId));
}

void GameAnalytics::LogOptimizerHired(std::int32_t mineId) {
  Send(AnalyticsSdk::EventSelectPromotion, AnalyticsSdk::ParameterPromotionId,
       std::string(Optimizer) + std::to_string(mineId));
}

void GameAnalytics::LogInsiderHired(std::int32_t mineId) {
  Send(AnalyticsSdk::EventSelectPromotion, AnalyticsSdk::ParameterPromotionId,
       std::string(Insider) + std::to_string(mineId));
}

// The ad rewards differ only in this value. The explicit string is needed because a string_view
// does not convert to std::string by itself.
void GameAnalytics::RewardGold() { Send(AnalyticsSdk::EventAdImpression, AdName, std::string(AdGold)); }
void GameAnalytics::RewardFuture() {
  Send(AnalyticsSdk::EventAdImpression, AdName, std::string(AdFuture));
}
void GameAnalytics::RewardMultiplier() {
  Send(AnalyticsSdk::EventAdImpression, AdName, std::string(AdMultiplier));
}
void GameAnalytics::RewardOffline() {
  Send(AnalyticsSdk::EventAdImpression, AdName, std::string(AdOffline));
}
void GameAnalytics::RewardManager() {
  Send(AnalyticsSdk::EventAdImpression, AdName, std::string(AdManager));
}
void GameAnalytics::RewardOptimizer() {
  Send(AnalyticsSdk::EventAdImpression, AdName, std::string(AdOptimizer));
}
void GameAnalytics::RewardInsider() {
  Send(AnalyticsSdk::EventAdImpression, AdName, std::string(AdInsider));
}

void GameAnalytics::LogGoldOfflineIncome() {
  Send(AnalyticsSdk::EventSpendVirtualCurrency, AnalyticsSdk::ParameterPaymentType,
       std::string(GoldOfflineIncome));
}

void GameAnalytics::LogGoldInvestorsMultiplier() {
  Send(AnalyticsSdk::EventSpendVirtualCurrency, AnalyticsSdk::ParameterPaymentType,
       std::string(GoldInvestorsMultiplier));
}

void GameAnalytics::LogFreeInvestorsMultiplier() {
  // Same event and parameter as the two gold reports above, so a count by event name includes this
  // one too; the value separates them.
  Send(AnalyticsSdk::EventSpendVirtualCurrency, AnalyticsSdk::ParameterPaymentType,
       std::string(FreeInvestorsMultiplier));
}

}  // namespace tycoon::Analytics
