/*
 * Keeps two totals apart, each stamped with the revision it was summed at, so refreshing one
 * leaves the other stale until it is asked for.
 */
#include "economy/MineIncomeSums.h"

#include "economy/Mine.h"

namespace tycoon {

const BigRational& MineIncomeSums::Sum(bool automatedOnly) const {
  Cached& cached = automatedOnly ? _automated : _open;
  if (cached.valid && cached.revision == _revision) return cached.sum;
  // Every mine of the list counts, the last one included.
  BigRational sum = BigRational::Zero();
  for (const Mine* mine : _mines) {
    if (!mine->IsOpened()) continue;
    if (automatedOnly && !mine->IsAutomated()) continue;
    sum = sum + mine->GetIncomePerSecond();
  }
  cached.sum = std::move(sum);
  cached.revision = _revision;
  cached.valid = true;
  // The reference is to the cache slot, so a later re-sum changes what its holder sees.
  return cached.sum;
}

}  // namespace tycoon
