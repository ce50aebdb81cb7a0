#pragma once

namespace tycoon {

class Mine;

// The rewarded-video coordinator as the mines see it: staff offers paid by one video. The
// coordinator applies the hire on the mine (ManagerHired, ...) once the reward arrives; without a
// loaded video nothing happens.
class StaffAdRequests {
 public:
  virtual ~StaffAdRequests() = default;

  virtual void HireManager(Mine& mine) = 0;
  virtual void HireOptimizer(Mine& mine) = 0;
  virtual void HireInsider(Mine& mine) = 0;
};

}  // namespace tycoon
