/*
 * Sums offline counts while an offer is open and pays the sum, times a factor, on collection.
 */
#include "economy/IncomeOffers.h"

namespace tycoon {

bool IncomeOffers::CountOffline(BigRational counted) {
  const bool earned = counted != BigRational::Zero();
  if (_offlineOffered && _offline) {
    if (earned) _offline = *_offline + counted;
  } else {
    _offline = std::move(counted);
  }
  if (earned) _offlineOffered = true;
  return earned;
}

std::optional<BigRational> IncomeOffers::CollectOffline(int factor) {
  // The amount stays in _offline; with the flag down, the next count replaces it.
  _offlineOffered = false;
  if (!_offline) return std::nullopt;
  if (factor == 1) return *_offline;
  return *_offline * BigRational(factor);
}

}  // namespace tycoon
