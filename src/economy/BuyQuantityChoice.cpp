/*
 * Keeps the chosen quantity in step with the store and the listeners, and turns it into a number
 * of levels for a given mine.
 */
#include "economy/BuyQuantityChoice.h"

#include <string>

#include "economy/LevelRule.h"
#include "economy/Mine.h"
#include "engine/Log.h"

namespace tycoon {

void BuyQuantityChoice::Start() {
  _value = static_cast<BuyQuantity>(Choice.ReadInt(_store, BuyQuantityKey));
  Changed.Raise(_value);
}

void BuyQuantityChoice::Choose(BuyQuantity quantity) {
  if (quantity == _value) return;
  _value = quantity;
  // Saved before the event, so a listener that reads the store finds the new choice.
  _store.SetInt(BuyQuantityKey, static_cast<std::int32_t>(quantity));
  Changed.Raise(_value);
}

std::int32_t BuyQuantityChoice::LevelCount(BuyQuantity quantity, const Mine& mine,
                                           const BigRational& money) {
  switch (quantity) {
    case BuyQuantity::One:
      return 1;
    case BuyQuantity::Ten:
      return 10;
    case BuyQuantity::Hundred:
      return 100;
    case BuyQuantity::NextMilestone:
      // On an exact multiple the remainder is 0, which gives a full step, never 0 levels.
      return LevelRule::MilestoneEvery - mine.Level() % LevelRule::MilestoneEvery;
    case BuyQuantity::Max:
      return mine.PlanLevels(MaxLevelsPerPress, &money).count;
  }
  return 1;
}

}  // namespace tycoon
