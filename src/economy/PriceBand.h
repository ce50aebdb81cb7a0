#pragma once

#include <optional>

#include "numerics/BigRational.h"

namespace tycoon {

// The money between the dearest price it pays and the cheapest one it does not, over every price
// of the game's mines and locks: while money moves within it, no price's judgement can differ
// from the ones made when the band was made. A change of money then costs two comparisons
// instead of one per price.
//
//   band.Clear();
//   for (price : prices) band.Include(price, money);   // right after judging every price
//   if (!band.Holds(newMoney)) ...                     // judge again and make it anew
class PriceBand {
 public:
  bool Holds(const BigRational& money) const {
    if (!_made) return false;
    if (_dearestPaid && money < *_dearestPaid) return false;
    return !_cheapestUnpaid || money < *_cheapestUnpaid;
  }

  // A price changed or a new one joined: the band must be made again.
  void Invalidate() { _made = false; }

  void Clear() {
    _made = true;
    _dearestPaid.reset();
    _cheapestUnpaid.reset();
  }

  void Include(const BigRational& price, const BigRational& money) {
    if (price <= money) {
      if (!_dearestPaid || *_dearestPaid < price) _dearestPaid = price;
    } else if (!_cheapestUnpaid || price < *_cheapestUnpaid) {
      _cheapestUnpaid = price;
    }
  }

 private:
  bool _made = false;
  std::optional<BigRational> _dearestPaid;
  std::optional<BigRational> _cheapestUnpaid;
};

}  // namespace tycoon
