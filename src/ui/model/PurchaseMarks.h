#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "economy/BoostCurrency.h"
#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "numerics/BigRational.h"

namespace tycoon {

class Deposit;
class Lock;
class Mine;

// Whether something can be bought now on each tab of mines and on the Investors screen, for the
// small mark on their buttons. On a tab: opening a mine, a staff member for money or gold, a
// lock, each only where no closed lock hides it. Levels do not count: some level is affordable
// on nearly every tab with an open mine, and a mark that is always there says nothing. On the
// Investors screen: a purchase that raises the investors multiplier (below 34 investors it stays
// 1, and a purchase would only reset the mines).
// Judged once a second while someone listens, so a mark never flickers with every payment.
//
//   subscriptions.Add(marks.Changed, [&] { mark.SetActive(marks.OnTab(1)); });
class PurchaseMarks : public SceneObject {
 public:
  static constexpr double Period = 1.0;

  // A tab's mines in list order, each with the locks that cover it, and its locks, each with the
  // locks whose cover hides it (a whole tab's lock hides the lock of its second half).
  struct TabMine {
    const Mine* mine = nullptr;
    std::vector<const Lock*> coveredBy;
  };
  struct TabLock {
    const Lock* lock = nullptr;
    std::vector<const Lock*> hiddenBy;
  };
  struct Tab {
    std::vector<TabMine> mines;
    std::vector<TabLock> locks;
  };

  PurchaseMarks(RoutineScheduler& routines, const Deposit& deposit, std::vector<Tab> tabs);

  void Start() override;
  // Judges every mark now; Changed is raised when any differs from before.
  void Count();

  std::size_t TabCount() const { return _tabs.size(); }
  bool OnTab(std::size_t tab) const { return tab < _onTab.size() && _onTab[tab]; }
  bool OnInvestors() const { return _onInvestors; }

  Event<> Changed;

 private:
  // A staff offer's price, read from the authored text once.
  struct Price {
    BoostCurrency currency = BoostCurrency::Advertising;
    BigRational amount;
  };
  struct Offers {
    Price manager;
    Price optimizer;
    Price insider;
  };
  bool Affordable(const Price& price) const;
  bool SomethingOnTab(std::size_t tab);
  const Offers& OffersOf(std::size_t tab, std::size_t mine);

  RoutineOwner _routines;
  const Deposit& _deposit;
  std::vector<Tab> _tabs;
  std::vector<std::vector<std::optional<Offers>>> _offers;
  std::vector<bool> _onTab;
  bool _onInvestors = false;
};

}  // namespace tycoon
