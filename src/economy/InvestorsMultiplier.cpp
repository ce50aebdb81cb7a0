/*
 * Holds the multiplier at 1 or more and reuses a caller's last product until the revision or
 * income changes.
 */
#include "economy/InvestorsMultiplier.h"

namespace tycoon {

void InvestorsMultiplier::Update(const BigRational& investors) {
  const BigRational m = investors * _incomeCoefficient;
  // With a coefficient of 0.03, 20 investors give 0.6, held at 1, and 100 give 3.
  _isOne = !(m > BigRational::One());
  _value = _isOne ? BigRational::One() : m;
  // A new Kept starts at revision 0, so the first Update already makes it stale.
  ++_revision;
}

const BigRational& InvestorsMultiplier::Apply(const BigRational& income, Kept& kept) const {
  // The same parts, not only the same value: a product's parts follow its factors' parts.
  const bool sameIncome = kept.income.WholePart() == income.WholePart() &&
                          kept.income.FractionalPart().Numerator() ==
                              income.FractionalPart().Numerator() &&
                          kept.income.FractionalPart().Denominator() ==
                              income.FractionalPart().Denominator();
  if (kept.multiplierRevision != _revision || !sameIncome) {
    kept.paid = income * _value;
    kept.income = income;
    kept.multiplierRevision = _revision;
  }
  return kept.paid;
}

}  // namespace tycoon
