#pragma once

// The ad panel and the two income-offer dialogs, each built by its own Build into one widget tree,
// over the real wallet, accelerator and coordinator with a scripted SDK. Mine 3 is open and
// automated and earns 1 a second (its cycle never ends in a test); the wallet last saw money an
// hour before the start, so an offline offer of 3600 opens 1.5 s after it.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/GameAnalytics.h"
#include "economy/DateUtils.h"
#include "economy/Deposit.h"
#include "economy/Mine.h"
#include "economy/RewardAnalytics.h"
#include "economy/SaveKeys.h"
#include "economy/SoundEffects.h"
#include "engine/Subscriptions.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/ScriptedAdSdk.h"
#include "rewards/Appoint.h"
#include "rewards/IncomeMultiplier.h"
#include "services/MainThreadDispatcher.h"
#include "support/TickingClock.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/AdvertisingPanelUi.h"
#include "ui/FutureIncomeUi.h"
#include "ui/OfflineIncomeUi.h"

namespace tycoon::testing {

// The click sounds and analytics reports of the views, in order, each with the number of videos
// the SDK had been asked to show by then (so a test sees whether a request came first).
class ViewPartners final : public SoundEffects, public RewardAnalytics {
 public:
  explicit ViewPartners(const ScriptedAdSdk& sdk) : _sdk(sdk) {}

  std::vector<std::string> calls;

  void PlayClickSound() override { Add("click"); }
  void PlayCoinDropSound() override { Add("coin-drop"); }
  void PlayOpenSound() override { Add("open"); }
  void PlayUpgradeSound() override { Add("upgrade"); }
  void RewardGold() override { Add("RewardGold"); }
  void RewardFuture() override { Add("RewardFuture"); }
  void RewardMultiplier() override { Add("RewardMultiplier"); }
  void RewardOffline() override { Add("RewardOffline"); }
  void RewardManager() override { Add("RewardManager"); }
  void RewardOptimizer() override { Add("RewardOptimizer"); }
  void RewardInsider() override { Add("RewardInsider"); }
  void LogGoldOfflineIncome() override { Add("LogGoldOfflineIncome"); }

 private:
  void Add(const char* name) {
    calls.push_back(std::string(name) + "@" + std::to_string(_sdk.RewardedShowCount()));
  }
  const ScriptedAdSdk& _sdk;
};

inline StringTable TestTable() {
  return StringTable("StringLocalizationTable", "en",
                     {{"loading_key", "Loading"},
                      {"no_video_key", "No video now"},
                      {"accelerate_five_key", "5 min"},
                      {"accelerate_fifteen_key", "15 min"},
                      {"accelerate_thirty_key", "30 min"},
                      {"accelerate_sixty_key", "60 min"},
                      {"accelerate_maximum_key", "Maximum"}});
}

inline MineData EarnsOneASecond(std::int32_t saveId) {
  MineData data;
  data._incomeString = "1000";
  data._upgradeCostString = "5";
  data._duration = 1000;
  data._upgrade2MultiplierInt = 2;
  data._saveId = saveId;
  return data;
}

class RewardsViewsWorld {
 public:
  RewardsViewsWorld() {
    dispatcher.AttachTo(ticker.loop, _dispatch);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 3), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 3), 1);
    store.SetString(SaveKeys::MoneyKey, "0");
    // A player who watches every video to its end, unless a test says otherwise.
    sdk.WatchEveryVideo(true);
    // Each view is tried on its own here, the ad panel pressed while a dialog stands open: what
    // a dialog blocks beneath it is the whole scene's to test.
    for (const char* dialog : {"future-income-dialog/window", "offline-income-dialog/window"}) {
      tree.GetAny(dialog).SetBlocksPressesBeneath(false);
    }
  }
  RewardsViewsWorld(const RewardsViewsWorld&) = delete;
  RewardsViewsWorld& operator=(const RewardsViewsWorld&) = delete;

  // Creation, the views told they are visible, then every start with the first tick at `time`.
  void StartAt(const std::string& time, std::chrono::seconds away = std::chrono::hours(1)) {
    ticker.StartAt(time);
    DateUtils::SetDateTime(store, SaveKeys::TimeKey, clock.UtcNow() - away);
    mine.Awake();
    deposit.SetMines({&mine});
    tree.AnnounceVisibility();
    deposit.Start();
    accelerator.Start();
    mine.Start();
    appoint.Start();
  }

  // One frame: the dispatcher delivers what a press posted.
  void Frame() { ticker.loop.Tick(1.0 / 60.0); }
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) ticker.Second();
  }

  bool Shown(std::string_view id) const { return tree.GetAny(id).ActiveInHierarchy(); }
  const std::string& TextOf(std::string_view id) const { return tree.Get<Text>(id).Content(); }
  bool On(std::string_view id) const { return tree.Get<Button>(id).IsPressable(); }
  float Alpha(std::string_view id) const { return tree.Get<Group>(id).Alpha(); }
  std::string Money() const { return deposit.Money().WholePart().str(); }
  std::string Gold() const { return deposit.Gold().WholePart().str(); }

  TickingClock ticker;
  MainThreadDispatcher dispatcher;  // before the coordinator that posts to it
  ManualClock& clock = ticker.clock;
  MemoryKeyValueStore store;
  ScriptedAdSdk sdk;
  ViewPartners partners{sdk};
  Deposit deposit{store, clock, ticker.loop.Routines()};
  IncomeMultiplier accelerator{store, clock, ticker.loop.Routines()};
  Appoint appoint{store,
                  clock,
                  ticker.loop.Routines(),
                  sdk,
                  std::string(48, 'a'),
                  deposit,
                  accelerator,
                  Analytics::GameAnalytics::Registered(),
                  dispatcher};
  Mine mine{EarnsOneASecond(3), store, ticker.loop.Routines(), deposit,
            EconomyPartners{&accelerator, &appoint, nullptr, nullptr, nullptr, nullptr}};

  MemoryStringTables tables{{TestTable()}};
  StringLocalizer localizer{tables};
  WidgetTree tree;
  AdvertisingPanelUi panel{AdvertisingPanelUi::Build(tree, tree.Root(), localizer), appoint,
                           accelerator, partners, localizer};
  FutureIncomeUi futureDialog{FutureIncomeUi::Build(tree, tree.Root(), localizer), deposit, appoint,
                              partners};
  OfflineIncomeUi offlineDialog{OfflineIncomeUi::Build(tree, tree.Root(), localizer), deposit,
                                appoint, partners, partners};

 private:
  Subscriptions _dispatch;
};

}  // namespace tycoon::testing
