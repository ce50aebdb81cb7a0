#pragma once

#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "numerics/BigRational.h"

namespace tycoon {

class Deposit;
class IncomeAccelerator;
class Mine;

// What the game earns per second by itself, exactly: the automated open mines' income per
// second, times the investors multiplier, times three while the accelerator runs. Counted once a
// second and published then, so that every figure derived from it (when a price is affordable,
// the income shown under the balances) changes once a second, not every frame.
//
//   subscriptions.Add(rate.Counted, [this](const BigRational& perSecond) { ShowTimes(perSecond); });
class IncomeRate : public SceneObject {
 public:
  static constexpr double Period = 1.0;

  IncomeRate(Deposit& deposit, RoutineScheduler& routines) : _deposit(deposit), _routines(routines) {}
  // Scene wiring, before the start phase; none counts as not running.
  void SetAccelerator(const IncomeAccelerator* accelerator) { _accelerator = accelerator; }

  void Start() override;
  // The last count; zero before the first.
  const BigRational& PerSecond() const { return _perSecond; }
  // Counts now and publishes, when someone listens.
  void Count();
  // The same sum for the given mine alone (open or not, automated or not): what it earns per
  // second while it runs.
  BigRational OfMine(const Mine& mine) const;
  // An income per second before the multipliers, with them.
  BigRational Scaled(BigRational perSecond) const;
  // The multipliers Scaled applies now, so that a caller can tell whether a figure it derived
  // from them still holds.
  struct Scale {
    BigRational multiplier;
    bool accelerated = false;
  };
  Scale CurrentScale() const;
  BigRational Scaled(BigRational perSecond, const Scale& scale) const;

  Event<const BigRational&> Counted;

 private:
  Deposit& _deposit;
  RoutineOwner _routines;
  const IncomeAccelerator* _accelerator = nullptr;
  BigRational _perSecond;
};

}  // namespace tycoon
