/*
 * Checks the dialog that opens when the wallet refuses a purchase. The tests ask the wallet
 * directly, without a shop button, so the refusal itself must bring up the dialog with the price
 * and the right currency. A later refusal reuses the open dialog, and the OK button closes it.
 */
#include "ui/NoResourcesUI.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreensWorld.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon::testing {
namespace {

class NoResourcesUITest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(NoResourcesUITest, ARefusalShowsThePriceInTheTextOfItsCurrencyAlone) {
  const struct {
    Deposit::Currency currency;
    BigRational price;
    const char* log;
    const char* shownText;
    const char* hiddenText;
    bool icon;
    const char* value;
  } cases[] = {
      {Deposit::Currency::Money, BigRational(2500000), "amount = 2500000, currency = Money",
       "value-money-text", "value-crystal-text", false, "2.50 M"},
      {Deposit::Currency::Gold, BigRational(15), "amount = 15, currency = Gold",
       "value-crystal-text", "value-money-text", true, "15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    // A fresh store starts the wallet below both prices, and no dialog is left open from the case
    // before.
    MemoryKeyValueStore fresh;
    ScreensWorld world(fresh, clock);
    world.Start();
    // Installed after the start, so the count below covers the refusal alone.
    CapturingLog log;
    if (c.currency == Deposit::Currency::Gold) {
      EXPECT_FALSE(world.Wallet().TryBuyGold(c.price));
    } else {
      EXPECT_FALSE(world.Wallet().TryBuyMoney(c.price));
    }
    EXPECT_EQ(log.Count(c.log), 1u);
    EXPECT_TRUE(world.Visible("no-resources-dialog/dialog"));
    const std::string prefix = "no-resources-dialog/";
    EXPECT_TRUE(world.Visible(prefix + c.shownText));
    EXPECT_FALSE(world.Visible(prefix + c.hiddenText));
    EXPECT_EQ(world.Visible(prefix + "crystal-icon"), c.icon);
    EXPECT_EQ(world.TextOf(prefix + c.shownText), c.value);
  }
}

TEST_F(NoResourcesUITest, ARepeatedRefusalRefreshesTheDialogAndOnlyOkClosesIt) {
  ScreensWorld world(store, clock);
  world.Start();
  world.Wallet().TryBuyGold(BigRational(15));
  // The second refusal is in the other currency, so the gold icon has to be switched off as well
  // as the text replaced.
  world.Wallet().TryBuyMoney(BigRational(700));
  EXPECT_EQ(world.TextOf("no-resources-dialog/value-money-text"), "700");
  EXPECT_TRUE(world.Visible("no-resources-dialog/value-money-text"));
  EXPECT_FALSE(world.Visible("no-resources-dialog/crystal-icon"));
  // Two seconds pass to show that the dialog does not close by itself.
  world.Advance(2);
  EXPECT_TRUE(world.Visible("no-resources-dialog/dialog"));
  ASSERT_TRUE(world.Press("no-resources-dialog/ok-button"));
  EXPECT_FALSE(world.Visible("no-resources-dialog/dialog"));
  // Unlike the investors dialog, this one closes without the switch sound.
  EXPECT_EQ(world.SwitchSounds(), 0);
}

}  // namespace
}  // namespace tycoon::testing
