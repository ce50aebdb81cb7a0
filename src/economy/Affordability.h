#pragma once

#include "engine/Event.h"
#include "numerics/BigRational.h"

namespace tycoon {

// Whether a price is affordable, as a mine or a lock publishes it through IsButtonAvailable.
// The wallet says when a judgement is due (Deposit::AffordabilityDue: a change of money that may
// cross a price). While nobody listens, that only marks the judgement as due and it is made when
// needed (a refresh, a price change): the wallet's money stays the same until its next change, so
// the late judgement gives the answer the event would have.
class Affordability {
 public:
  bool Value() const { return _value; }

  // Judges against the wallet's money now and publishes.
  void Judge(const BigRational& price, const BigRational& money, Event<bool>& published) {
    _pending = false;
    _value = price <= money;
    published.Raise(_value);
  }

  // A judgement due: made and published at once for listeners, else later.
  void OnMoney(const BigRational& price, const BigRational& money, Event<bool>& published) {
    if (published.SubscriberCount() == 0) {
      _pending = true;
      return;
    }
    Judge(price, money, published);
  }

  // Makes a judgement that is due, without publishing it.
  void Settle(const BigRational& price, const BigRational& money) {
    if (!_pending) return;
    _pending = false;
    _value = price <= money;
  }

 private:
  bool _value = false;
  bool _pending = false;
};

}  // namespace tycoon
