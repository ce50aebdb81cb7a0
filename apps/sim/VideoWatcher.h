#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <functional>

#include "game/GameModel.h"
#include "game/GameServices.h"

namespace tycoon {

// How the player-like bot uses rewarded videos and gold, as the ad panel and the dialogs offer
// them: at most one video per look, and only while the coordinator and its limits allow one.
// In order of preference: tripling the offline income that is on offer; the accelerator, four
// videos in a row whenever it is off (an hour of triple income); five hours of future income
// whenever that limit allows; a staff member offered for a video; six gold whenever the gold
// limit allows. Gold buys investors without a reset, 15 at a time, whenever that at least
// multiplies the income by the reset factor.
class VideoWatcher {
 public:
  static constexpr int GoldInvestorsCost = 15;
  // A player who finds no video ready collects the offline income after this long.
  static constexpr double OfflineWaitSeconds = 90.0;

  // mineReachable tells whether the screens show a mine (its tab and locks open).
  VideoWatcher(GameModel& model, GameServices& services, double resetFactor,
               std::function<bool(std::size_t)> mineReachable);

  // One look; true when it asked for a video or spent gold.
  bool Think(double now);

  int Videos() const { return _videos; }

 private:
  bool WatchVideo(double now);
  bool HireStaffByVideo();
  bool BuyInvestorsWithGold();
  bool HasAutomatedMine() const;
  bool Hired(std::string_view key, std::int32_t saveId) const;

  GameModel& _model;
  GameServices& _services;
  double _resetFactor;
  std::function<bool(std::size_t)> _mineReachable;
  double _offlineSince = -1.0;
  int _acceleratorVideosLeft = 0;
  int _videos = 0;
};

}  // namespace tycoon
