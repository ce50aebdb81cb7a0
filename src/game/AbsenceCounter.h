#pragma once

#include <chrono>
#include <optional>

#include "economy/Deposit.h"
#include "engine/UtcClock.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

// A game that is hidden without being closed (a page in a background tab, a locked phone) counts
// as closed: the host stops its frames, and the frame delta's cap would throw the time away. So
// the save is committed when it is hidden, and when it is shown again after at least a minute
// the time away is offered as offline income exactly as at a start (the wallet's own count, cap
// and dialog; an amount still on offer grows by it).
//
//   AbsenceCounter absence(wallet, store, clock);
//   absence.OnHidden();   // visibilitychange to hidden, pagehide
//   absence.OnShown();    // visibilitychange to visible
class AbsenceCounter {
 public:
  static constexpr std::chrono::seconds MinimumAway{60};

  AbsenceCounter(Deposit& wallet, KeyValueStore& store, const UtcClock& clock)
      : _wallet(wallet), _store(store), _clock(clock) {}

  // Commits the save; the first of several hides in a row is the one that counts.
  void OnHidden();
  // True when the time away was counted.
  bool OnShown();

 private:
  Deposit& _wallet;
  KeyValueStore& _store;
  const UtcClock& _clock;
  std::optional<UtcTime> _hiddenAt;
};

}  // namespace tycoon
