#include "economy/IncomeRate.h"

#include <utility>

#include "economy/Deposit.h"
#include "economy/IncomeAccelerator.h"
#include "economy/Mine.h"
#include "engine/PeriodicStep.h"

namespace tycoon {

void IncomeRate::Start() {
  // The first count at the first frame, when every object of the scene has started.
  _routines.Start(EveryPeriodFromNextFrame(Period, [this] { Count(); }));
}

void IncomeRate::Count() {
  // Nobody shows it (the simulator, a game without views): not worth its store reads.
  if (Counted.SubscriberCount() == 0) return;
  // Every mine of the list, the last one too: it earns like the others (the wallet's sum).
  _perSecond = Scaled(_deposit.AutomatedIncomePerSecond());
  Counted.Raise(_perSecond);
}

BigRational IncomeRate::OfMine(const Mine& mine) const {
  return Scaled(mine.GetIncomePerSecond());
}

BigRational IncomeRate::Scaled(BigRational perSecond) const {
  if (perSecond.IsZero()) return perSecond;
  return Scaled(std::move(perSecond), CurrentScale());
}

IncomeRate::Scale IncomeRate::CurrentScale() const {
  return Scale{_deposit.GetInvestorsMultiplier(), _accelerator && _accelerator->IsMultiplied()};
}

BigRational IncomeRate::Scaled(BigRational perSecond, const Scale& scale) const {
  if (perSecond.IsZero()) return perSecond;
  perSecond = perSecond * scale.multiplier;
  if (scale.accelerated) perSecond = perSecond * BigRational(3);
  return perSecond;
}

}  // namespace tycoon
