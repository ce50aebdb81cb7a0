/*
 * Checks that a chosen number notation changes how currency is displayed, is kept in the key-value
 * store, and stops applying once the choice object is destroyed.
 */
#include "services/NotationChoice.h"

#include <gtest/gtest.h>

#include "numerics/CurrencyDisplayer.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {
namespace {

const BigRational Amount(12345);

TEST(NotationChoice, IsSavedPutInForceAndLetGoWithTheGame) {
  MemoryKeyValueStore store;
  {
    NotationChoice choice(store);
    choice.Start();
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(Amount), "12.34 K");
    choice.Choose(Notation::Scientific);
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(Amount), "1.23e4");
  }
  EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(Amount), "12.34 K");
  {
    // A new object on the same store: Start() reads the saved choice back and applies it.
    NotationChoice next(store);
    next.Start();
    EXPECT_EQ(next.Value(), Notation::Scientific);
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(Amount), "1.23e4");
  }
  // A saved number that is no notation falls back to letters.
  store.SetInt("NotationKey", -1);
  NotationChoice damaged(store);
  damaged.Start();
  EXPECT_EQ(damaged.Value(), Notation::Letters);
  EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(Amount), "12.34 K");
}

}  // namespace
}  // namespace tycoon
