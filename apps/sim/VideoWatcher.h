#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "IncomeLedger.h"
#include "engine/Subscriptions.h"
#include "game/GameModel.h"
#include "game/GameServices.h"

namespace tycoon {

// How the player-like bot uses rewarded videos and gold, as the ad panel and the dialogs offer
// them: at most one video per look, only while the coordinator and its limits allow one and the
// day's budget has one left, on what it is worth most in money at that moment: the offline
// income's extra, the accelerator's next step for the rest of the session, five hours of future
// income, a staff member offered for a video, or six gold towards investors without a reset.
// Gold buys investors, 15 at a time, whenever that at least multiplies the income by the reset
// factor. Without a video to spend, the offline income is collected as it is.
class VideoWatcher {
 public:
  static constexpr int GoldInvestorsCost = 15;
  // A player who finds no video ready collects the offline income after this long.
  static constexpr double OfflineWaitSeconds = 90.0;
  // How long a staff member or investors bought now are counted to pay, in play.
  static constexpr double PaybackSeconds = 5 * 3600.0;

  struct Setup {
    IncomeLedger& ledger;                  // the day's budget, and where videos are counted
    std::function<double()> playSeconds;   // since the first start, time away included
    std::function<double()> playLeft;      // until the player leaves this time
  };

  // mineReachable tells whether the screens show a mine (its tab and locks open).
  VideoWatcher(GameModel& model, GameServices& services, double resetFactor,
               std::function<bool(std::size_t)> mineReachable, Setup setup);

  // One look; true when it asked for a video, spent gold or collected the offline income.
  bool Think(double now);

  int Videos() const { return _videos; }

 private:
  struct Choice {
    IncomeLedger::Video kind = IncomeLedger::Video::Gold;
    double value = 0;  // money it brings
    std::size_t mine = 0;
    int staff = 0;     // 0 manager, 1 insider, 2 optimizer
  };

  bool WatchVideo(double now);
  Choice BestChoice(bool offlineOffered) const;
  void Watch(const Choice& choice);
  bool BuyInvestorsWithGold();
  // Income per second with the investors multiplier: of the automated mines only, or as the bot
  // earns it in play (hand-run mines tapped half the time).
  double IncomeRate(bool automatedOnly) const;
  double AcceleratorGain() const;
  bool Hired(std::string_view key, std::int32_t saveId) const;

  GameModel& _model;
  GameServices& _services;
  double _resetFactor;
  std::function<bool(std::size_t)> _mineReachable;
  Setup _setup;
  Subscriptions _subscriptions;
  double _offlineSince = -1.0;
  std::int32_t _acceleratorLeft = -1;  // seconds left in its window, -1 while off
  int _videos = 0;
};

}  // namespace tycoon
