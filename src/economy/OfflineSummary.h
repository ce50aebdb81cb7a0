#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "economy/Deposit.h"
#include "engine/Event.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"

namespace tycoon {

class Mine;

// What the offline income on offer is made of: how long the game was away, whether the seven-day
// cap cut that time, and which mines earned most of it. Counts that add to an amount still on
// offer add here too, so that the summary and the dialog's amount agree.
//
//   OfflineSummary summary(deposit);
//   summary.Top(3);  // the three mines that earned most, largest first; Rest(3) the others
class OfflineSummary {
 public:
  struct Share {
    const Mine* mine = nullptr;
    BigRational amount;
  };

  explicit OfflineSummary(Deposit& deposit);
  OfflineSummary(const OfflineSummary&) = delete;
  OfflineSummary& operator=(const OfflineSummary&) = delete;

  std::int64_t AwaySeconds() const { return _awaySeconds; }
  bool Capped() const { return _capped; }
  // The n largest shares, largest first; equal shares in the order of the mine list.
  std::vector<Share> Top(std::size_t n) const;
  // What the other mines earned together, and how many they are.
  BigRational Rest(std::size_t n) const;
  std::size_t RestCount(std::size_t n) const { return _shares.size() > n ? _shares.size() - n : 0; }

  // After every count that earned something.
  Event<> Changed;

 private:
  void OnCount(const Deposit::OfflineCount& count);
  std::vector<Share> Sorted() const;

  std::int64_t _awaySeconds = 0;
  bool _capped = false;
  std::vector<Share> _shares;  // in the order of the mine list
  Subscriptions _subscriptions;
};

}  // namespace tycoon
