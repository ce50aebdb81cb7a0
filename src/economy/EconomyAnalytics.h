#pragma once

#include <cstdint>

namespace tycoon {

// The analytics events the economy reports, each with the mine's or the lock's save id.
class EconomyAnalytics {
 public:
  virtual ~EconomyAnalytics() = default;

  virtual void LogOpenMine(std::int32_t level) = 0;
  virtual void LogOpenLock(std::int32_t lockId) = 0;
  virtual void LogManagerHired(std::int32_t mineId) = 0;
  virtual void LogOptimizerHired(std::int32_t mineId) = 0;
  virtual void LogInsiderHired(std::int32_t mineId) = 0;
};

}  // namespace tycoon
