/*
 * Folds each offline count of the deposit into one running amount per mine, which the queries then
 * sort afresh in a copy. Top and Rest cut the same order at n, so together they cover every share
 * once.
 */
#include "economy/OfflineSummary.h"

#include <algorithm>

namespace tycoon {

OfflineSummary::OfflineSummary(Deposit& deposit) {
  _subscriptions.Add(deposit.OfflineCounted,
                     [this](const Deposit::OfflineCount& count) { OnCount(count); });
}

void OfflineSummary::OnCount(const Deposit::OfflineCount& count) {
  // A count that does not add to the offer begins a new one, so the old shares must go before
  // anything is added.
  if (!count.addsToOffer) {
    _awaySeconds = 0;
    _capped = false;
    _shares.clear();
  }
  _awaySeconds += count.awaySeconds;
  _capped = _capped || count.capped;
  for (const auto& [mine, amount] : count.byMine) {
    auto it = std::find_if(_shares.begin(), _shares.end(),
                           [m = mine](const Share& share) { return share.mine == m; });
    if (it == _shares.end()) {
      _shares.push_back(Share{mine, amount});
    } else {
      // Counts of 5 and then 3 for one mine become a single share of 8.
      it->amount = it->amount + amount;
    }
  }
  Changed.Raise();
}

std::vector<OfflineSummary::Share> OfflineSummary::Sorted() const {
  std::vector<Share> sorted = _shares;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Share& a, const Share& b) { return b.amount < a.amount; });
  return sorted;
}

std::vector<OfflineSummary::Share> OfflineSummary::Top(std::size_t n) const {
  std::vector<Share> sorted = Sorted();
  if (sorted.size() > n) sorted.resize(n);
  return sorted;
}

BigRational OfflineSummary::Rest(std::size_t n) const {
  const std::vector<Share> sorted = Sorted();
  BigRational rest = BigRational::Zero();
  for (std::size_t i = n; i < sorted.size(); ++i) rest = rest + sorted[i].amount;
  return rest;
}

}  // namespace tycoon
