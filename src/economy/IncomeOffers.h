#pragma once

#include <optional>

#include "numerics/BigRational.h"

namespace tycoon {

// The incomes offered and not yet paid: what the mines earned while the game was away, and the
// future income a video pays.
class IncomeOffers {
 public:
  // A new count of offline income. While an amount is offered and not yet collected, a count
  // that earned something adds to it: replacing it would lose what the dialog shows. True when
  // the (summed) amount is to be offered again.
  bool CountOffline(BigRational counted);
  bool IsOfflineOffered() const { return _offlineOffered; }
  const std::optional<BigRational>& Offline() const { return _offline; }
  // The offline amount to pay, times the factor; it is no longer on offer.
  std::optional<BigRational> CollectOffline(int factor);

  const BigRational& SetFuture(BigRational amount) { return _future.emplace(std::move(amount)); }
  const std::optional<BigRational>& Future() const { return _future; }

 private:
  std::optional<BigRational> _offline;
  // Raised and not yet paid in any of its three ways.
  bool _offlineOffered = false;
  std::optional<BigRational> _future;
};

}  // namespace tycoon
