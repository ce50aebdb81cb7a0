/*
 * Pins down how the wallet reads its saved balances, charges purchases, scales mine income by the
 * investors multiplier and decides when money reaches the store. The tests prepare a store, start
 * an EconomyWorld over it, drive its deposit and compare balances, events and saved texts. Changes
 * of money do not nest: while one is being published, a purchase from a subscriber is refused and
 * income from a subscriber waits until the change is over. Income stays unsaved until SaveMoney
 * runs, while a purchase writes the balance itself.
 */
#include "economy/Deposit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"
#include "numerics/WholeNumberText.h"
#include "platform/SavedKey.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon::testing {
namespace {

// The store and clock belong to the fixture and so outlive each world built in a test. A world
// needs that even while it is destroyed, because its destructor saves the money once more.
class DepositTest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(DepositTest, EmptyStorePublishesTheInitialBalancesAndSavesNoBalance) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  std::vector<std::string> published;
  // The handlers are added before Start, as the initial balances are published during it and a
  // later subscriber would miss them.
  subscriptions.Add(world.deposit.MoneyEvent,
                    [&](const BigRational& v) { published.push_back("money " + v.ToString()); });
  subscriptions.Add(world.deposit.GoldEvent,
                    [&](const BigRational& v) { published.push_back("gold " + v.ToString()); });
  subscriptions.Add(world.deposit.InvestorsEvent, [&](const BigRational& v) {
    published.push_back("investors " + v.ToString());
  });
  world.Start();
  EXPECT_EQ(published, (std::vector<std::string>{"money 10", "gold 0", "investors 0"}));
  // The initial 10 is published but not written, so the store still looks like that of a first
  // run.
  EXPECT_FALSE(store.HasKey("MoneyKey"));
  EXPECT_FALSE(store.HasKey("GoldKey"));
  EXPECT_FALSE(store.HasKey("InvestorsKey"));
}

TEST_F(DepositTest, SavedTextsBecomeTheBalances) {
  struct Case {
    const char* money;
    const char* gold;
    const char* investors;
    BigRational expectedMoney, expectedGold, expectedInvestors;
  };
  // Leading zeros are accepted, so "007" is 7, and the 30-digit amount shows that balances are not
  // held to 64 bits.
  const Case cases[] = {
      {"0", "0", "0", Whole(0), Whole(0), Whole(0)},  // "0" is not the initial 10
      {"007", "12", "1000", Whole(7), Whole(12), Whole(1000)},
      {"", "", "", Whole(10), Whole(0), Whole(0)},  // empty is missing
      {"123456789012345678901234567890", "5", "34",
       BigRational(*WholeNumberText::Parse("123456789012345678901234567890")), Whole(5), Whole(34)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    // The world of the previous pass is already destroyed here. Its closing save therefore lands
    // before Clear and cannot reach the next case.
    store.Clear();
    store.SetString("MoneyKey", c.money);
    store.SetString("GoldKey", c.gold);
    store.SetString("InvestorsKey", c.investors);
    EconomyWorld world(store, clock);
    world.Start();
    EXPECT_EQ(world.deposit.Money(), c.expectedMoney);
    EXPECT_EQ(world.deposit.Gold(), c.expectedGold);
    EXPECT_EQ(world.deposit.Investors(), c.expectedInvestors);
  }
}

TEST_F(DepositTest, GarbageSavedTextIsTreatedAsMissingWithOneWarningNamingTheKey) {
  struct Case {
    const char* key;
    std::string text;
  };
  const Case cases[] = {{"MoneyKey", "12x"},    {"MoneyKey", "0x10"}, {"GoldKey", "1e5"},
                        {"GoldKey", " 5"},      {"InvestorsKey", "+"}, {"InvestorsKey", "abc"},
                        // A balance is never negative.
                        {"MoneyKey", "-1000000"}, {"GoldKey", "-5"}, {"InvestorsKey", "-3"},
                        // Far more digits than any amount can have: unread, not parsed.
                        {"InvestorsKey", std::string(1'500'000, '7')}};
  for (const Case& c : cases) {
    // The trace shows just the first 20 characters, since one of the texts is 1.5 million digits
    // long.
    SCOPED_TRACE(std::string(c.key) + "=" + c.text.substr(0, 20));
    store.Clear();
    // Each case damages one key and leaves the other two missing. Missing keys give their defaults
    // without a warning, so the single warning expected below must come from the damaged one.
    store.SetString(c.key, c.text);
    // The log has to exist before the world does, so that a warning from construction or from
    // Start is caught.
    CapturingLog log;
    EconomyWorld world(store, clock);
    world.Start();
    EXPECT_EQ(world.deposit.Money(), Whole(10));
    EXPECT_EQ(world.deposit.Gold(), Whole(0));
    EXPECT_EQ(world.deposit.Investors(), Whole(0));
    // Investors fall back to 0, and 0 x 3/100 is raised to the lowest multiplier, 1.
    EXPECT_EQ(world.deposit.GetInvestorsMultiplier(), Whole(1));
    const auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
  }
}

// An amount has at most MaxAmountDigits digits, on either backend: one more is unreadable.
TEST_F(DepositTest, ASavedAmountReadsUpToTheDigitBound) {
  // Two limits apply, the one for saved amounts and the one of the big-integer backend, and the
  // smaller decides.
  const std::size_t bound = std::min(SavedKey::MaxAmountDigits, BigIntegerReadableDigits);
  for (const std::size_t digits : {bound, bound + 1}) {
    SCOPED_TRACE(digits);
    // A 7 followed by digits - 1 zeros has exactly the wanted number of digits, with no leading
    // zero that could blur the count.
    const std::string text = "7" + std::string(digits - 1, '0');
    store.Clear();
    store.SetString("MoneyKey", text);
    CapturingLog log;
    EconomyWorld world(store, clock);
    world.Start();
    if (digits <= bound) {
      EXPECT_EQ(world.deposit.Money(), BigRational(*WholeNumberText::Parse(text)));
      EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    } else {
      EXPECT_EQ(world.deposit.Money(), Whole(10));
      ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
      EXPECT_NE(log.Texts(LogLevel::Warning)[0].find("MoneyKey"), std::string::npos);
    }
  }
}

TEST_F(DepositTest, OnlyTheWholePartIsSaved) {
  {
    EconomyWorld world(store, clock);
    world.Start();
    world.deposit.GetIncomeFromMine(Ratio(1100, 400));  // 10 + 2.75
    EXPECT_EQ(world.deposit.Money(), Ratio(1275, 100));
    // The balance in memory is 12.75 and the text is "12": the fraction lives on during the run
    // but is gone for the next one.
    world.deposit.SaveMoney();
    EXPECT_EQ(store.GetString("MoneyKey", ""), "12");
  }
  // The inner block has ended the first world, so its closing save is in the store before this one
  // reads it.
  EconomyWorld next(store, clock);
  next.Start();
  EXPECT_EQ(next.deposit.Money(), Whole(12));
}

// A mine keeps its income after investors between payments; every payment must still be the one
// the plain road makes, parts included, as the income and the multiplier change.
TEST_F(DepositTest, AKeptIncomeAfterInvestorsPaysWhatThePlainRoadPays) {
  store.SetString("InvestorsKey", "150001");  // a multiplier of 4500 3/100
  MemoryKeyValueStore plainStore;
  plainStore.SetString("InvestorsKey", "150001");
  EconomyWorld kept(store, clock);
  EconomyWorld plain(plainStore, clock);
  kept.Start();
  plain.Start();
  // The kept product belongs to the caller, which passes the same object to every payment. The
  // plain wallet gets no such object and serves as the reference.
  Deposit::IncomeAfterInvestors product;
  struct Step {
    BigRational income;
    long long addInvestors;
  };
  // This is 3 1/2 held as 14/4, equal in value to Ratio(7, 2) but with other parts. It follows
  // that income in the steps to show that a product kept for one form still pays correctly for the
  // other.
  const BigRational sevenHalvesUnreduced(BigInteger(0), Fraction(BigInteger(14), BigInteger(4)));
  // The steps repeat an income, change it, change the investors under the same income, and end
  // with an income of zero. After the 7 added investors the multiplier is 150008 x 3/100 =
  // 4500.24, so a product kept from before would pay too little.
  const Step steps[] = {
      {Whole(10), 0}, {Whole(10), 0}, {Whole(11), 0}, {Whole(11), 7}, {Whole(11), 0},
      {Ratio(7, 2), 0}, {sevenHalvesUnreduced, 0}, {Whole(12), 0}, {Whole(0), 0},
  };
  for (const Step& step : steps) {
    if (step.addInvestors != 0) {
      kept.deposit.AddInvestorsByGold(Whole(step.addInvestors));
      plain.deposit.AddInvestorsByGold(Whole(step.addInvestors));
    }
    kept.deposit.GetIncomeFromMine(step.income, product);
    plain.deposit.GetIncomeFromMine(step.income);
    const BigRational& a = kept.deposit.Money();
    const BigRational& b = plain.deposit.Money();
    const std::string what = step.income.ToString() + " -> " + b.ToString();
    // The parts are compared one by one, because two amounts can be equal in value and still hold
    // different fractions, such as 1/2 and 2/4.
    EXPECT_EQ(a.WholePart(), b.WholePart()) << what;
    EXPECT_EQ(a.FractionalPart().Numerator(), b.FractionalPart().Numerator()) << what;
    EXPECT_EQ(a.FractionalPart().Denominator(), b.FractionalPart().Denominator()) << what;
  }
  // At 4500.03 the incomes 10, 10 and 11 pay 139500.93. At 4500.24 the incomes 11, 11, 3.5, 3.5,
  // 12 and 0 pay 184509.84. With the initial 10 that makes 324020.77.
  EXPECT_EQ(kept.deposit.Money(), Ratio(32402077, 100))
      << "the figures themselves";
}

// Every mine pays into the wallet, many times a frame: income is published at once and saved
// (with the time of the change, which the time away counts from) once a frame, or whenever the
// game asks; a purchase is saved at once, with whatever income came before it.
TEST_F(DepositTest, IncomeIsSavedOnceAFrameAndAPurchaseAtOnceEachWithItsTime) {
  Subscriptions subscriptions;
  clock.Set(DateUtils::ParseDateTime("2024-03-05 07:08:09Z").value());
  EconomyWorld world(store, clock);
  world.Start();  // the offline count writes the start time
  std::vector<std::string> published;
  // The handler notes what the store holds at the moment of publishing, which shows whether a
  // change is saved before or after its event.
  subscriptions.Add(world.deposit.MoneyEvent, [&](const BigRational& money) {
    published.push_back(money.ToString() + " saved " + store.GetString("MoneyKey", "-") + " at " +
                        store.GetString("TimeKey", ""));
  });

  clock.Advance(std::chrono::seconds(100));
  world.deposit.GetIncomeFromMine(Whole(5));
  world.deposit.GetIncomeFromMine(Whole(7));
  EXPECT_TRUE(world.deposit.IsMoneyUnsaved());
  EXPECT_FALSE(store.HasKey("MoneyKey"));
  // The income came at 07:09:49 and the frame ends after 07:09:50. The stored time below is the
  // later one, so it is taken when the money is saved.
  clock.Advance(std::chrono::seconds(1));
  world.Advance(0.25);  // the frame's end
  EXPECT_FALSE(world.deposit.IsMoneyUnsaved());
  EXPECT_EQ(store.GetString("MoneyKey", ""), "22");
  EXPECT_EQ(store.GetString("TimeKey", ""), "2024-03-05 07:09:50Z");
  world.Advance(0.25);
  EXPECT_EQ(store.GetString("TimeKey", ""), "2024-03-05 07:09:50Z") << "no change, no new time";

  clock.Advance(std::chrono::seconds(10));
  world.deposit.GetIncomeFromMine(Whole(3));
  EXPECT_TRUE(world.deposit.TryBuyMoney(Whole(20)));
  EXPECT_FALSE(world.deposit.IsMoneyUnsaved());
  // Income is published while the store still has the older amount, as in "25 saved 22". The
  // purchase is in the store before its event: 22 + 3 - 20 = 5, saved as 5, which carries the
  // unsaved income of 3 along.
  EXPECT_EQ(published, (std::vector<std::string>{
                           "15 saved - at 2024-03-05 07:08:09Z",
                           "22 saved - at 2024-03-05 07:08:09Z",
                           "25 saved 22 at 2024-03-05 07:09:50Z",
                           "5 saved 5 at 2024-03-05 07:10:00Z",
                       }));
}

TEST_F(DepositTest, PurchasesChargeTheExactPriceOrReportTheFullPriceAndCurrency) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  // The world already exists here, but the wallet takes its balances at Start, so gold saved at
  // this point still counts.
  store.SetString("GoldKey", "6");
  world.Start();
  std::vector<std::string> refused;
  subscriptions.Add(
      world.deposit.NotEnoughResourcesEvent, [&](const BigRational& price, Deposit::Currency c) {
        refused.push_back(price.ToString() + (c == Deposit::Currency::Money ? " money" : " gold"));
      });
  int moneyEvents = 0;
  subscriptions.Add(world.deposit.MoneyEvent, [&](const BigRational&) { ++moneyEvents; });

  // The price of 10.01 is just 0.01 above the balance. The refusal reports the whole price and not
  // the missing part, and it changes, saves and publishes no balance.
  EXPECT_FALSE(world.deposit.TryBuyMoney(Ratio(1001, 100)));
  EXPECT_FALSE(world.deposit.TryBuyGold(Whole(7)));
  EXPECT_EQ(refused, (std::vector<std::string>{"10 + 1/100 money", "7 gold"}));
  EXPECT_EQ(world.deposit.Money(), Whole(10));
  EXPECT_EQ(world.deposit.Gold(), Whole(6));
  EXPECT_FALSE(store.HasKey("MoneyKey"));
  EXPECT_EQ(moneyEvents, 0);

  // A price equal to the balance is affordable. The resulting zero is saved as "0", which reads
  // back as zero and not as the initial 10.
  EXPECT_TRUE(world.deposit.TryBuyMoney(Whole(10)));
  EXPECT_TRUE(world.deposit.TryBuyGold(Whole(6)));
  EXPECT_EQ(world.deposit.Money(), Whole(0));
  EXPECT_EQ(world.deposit.Gold(), Whole(0));
  EXPECT_EQ(store.GetString("MoneyKey", ""), "0");
  EXPECT_EQ(store.GetString("GoldKey", ""), "0");
  EXPECT_EQ(moneyEvents, 1);
}

TEST_F(DepositTest, APurchaseFromInsideAMoneyChangeIsRefusedEvenWhenAffordable) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  world.Start();
  std::optional<bool> inner;
  int refusals = 0;
  subscriptions.Add(world.deposit.NotEnoughResourcesEvent,
                    [&](const BigRational&, Deposit::Currency) { ++refusals; });
  subscriptions.Add(world.deposit.MoneyEvent, [&](const BigRational&) {
    // The check for an earlier result keeps this to one attempt; the purchase at the end of the
    // test raises the same event and would otherwise try again from inside it.
    if (!inner) inner = world.deposit.TryBuyMoney(Whole(1));
  });
  // The balance is 100 when the handler asks for 1, so the refusal comes from the change in
  // progress and not from the price. It is still announced through NotEnoughResourcesEvent.
  world.deposit.GetIncomeFromMine(Whole(90));
  ASSERT_TRUE(inner.has_value());
  EXPECT_FALSE(*inner);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(world.deposit.Money(), Whole(100));
  // Released afterwards.
  EXPECT_TRUE(world.deposit.TryBuyMoney(Whole(1)));
}

TEST_F(DepositTest, IncomePaidFromInsideAMoneyChangeIsPaidRightAfterIt) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  world.Start();
  std::vector<std::string> seen;
  bool paidOnce = false;
  subscriptions.Add(world.deposit.MoneyEvent, [&](const BigRational& money) {
    seen.push_back(money.ToString());
    // Without this flag the payment of 5 would publish a change that pays another 5, and so on
    // without end.
    if (!paidOnce) {
      paidOnce = true;
      world.deposit.GetOfflineIncome();   // nothing counted yet: no payment
      world.deposit.GetIncomeFromMine(Whole(5));
      // Not yet: the outer change is still being published.
      EXPECT_EQ(world.deposit.Money(), Whole(8));
    }
  });
  // 10 - 2 = 8 is published first, and the waiting income then makes its own change to 13. Only
  // the purchase has been saved by then; the 5 waits for SaveMoney like other income.
  EXPECT_TRUE(world.deposit.TryBuyMoney(Whole(2)));
  EXPECT_EQ(seen, (std::vector<std::string>{"8", "13"}));
  EXPECT_EQ(world.deposit.Money(), Whole(13));
  EXPECT_EQ(store.GetString("MoneyKey", ""), "8") << "the purchase, saved at once";
  world.deposit.SaveMoney();
  EXPECT_EQ(store.GetString("MoneyKey", ""), "13");
}

TEST_F(DepositTest, IncomeDeferredBehindARefusedPurchaseIsStillPaid) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  world.Start();
  subscriptions.Add(
      world.deposit.NotEnoughResourcesEvent,
      [&](const BigRational&, Deposit::Currency) { world.deposit.GetIncomeFromMine(Whole(1)); });
  // The refusal is announced while the purchase still holds the wallet, so the income of 1 has to
  // wait. A refused purchase must pay waiting income on its way out too: 10 + 1 = 11.
  EXPECT_FALSE(world.deposit.TryBuyMoney(Whole(50)));
  EXPECT_EQ(world.deposit.Money(), Whole(11));
}

TEST_F(DepositTest, AThrowingSubscriberDoesNotKeepThePermit) {
  EconomyWorld world(store, clock);
  world.Start();
  Subscriptions throwing;
  throwing.Add(world.deposit.MoneyEvent, [](const BigRational&) { throw std::runtime_error("x"); });
  EXPECT_THROW(world.deposit.GetIncomeFromMine(Whole(1)), std::runtime_error);
  // The throwing handler has to go first, since the purchase below publishes as well. That
  // purchase succeeds only if the exception released the wallet; otherwise it would be refused as
  // a nested one.
  throwing.Clear();
  EXPECT_TRUE(world.deposit.TryBuyMoney(Whole(1)));
}

TEST_F(DepositTest, InvestorsMultiplierIsThreeHundredthsPerInvestorNeverBelowOne) {
  struct Case {
    const char* investors;
    BigRational multiplier;
  };
  // 33 investors give 0.99, which is raised to 1, and 34 give 1.02, the first count that has an
  // effect.
  const Case cases[] = {{"0", Whole(1)},         {"33", Whole(1)},  // 0.99 is not above 1
                        {"34", Ratio(102, 100)}, {"100", Whole(3)},
                        {"200", Whole(6)},       {"1000", Whole(30)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.investors);
    store.Clear();
    store.SetString("InvestorsKey", c.investors);
    EconomyWorld world(store, clock);
    // Before the wallet starts the multiplier comes from the saved investors.
    EXPECT_EQ(world.deposit.GetInvestorsMultiplier(), c.multiplier);
    world.Start();
    EXPECT_EQ(world.deposit.GetInvestorsMultiplier(), c.multiplier);
  }
}

TEST_F(DepositTest, MultiplierBeforeStartUsesOneWhenNothingIsSaved) {
  // An empty text counts as a base of 1: 1 x 3/100, so still 1.
  EconomyWorld world(store, clock);
  EXPECT_EQ(world.deposit.GetInvestorsMultiplier(), Whole(1));
  store.SetString("InvestorsKey", "");
  EXPECT_EQ(world.deposit.GetInvestorsMultiplier(), Whole(1));
}

TEST_F(DepositTest, FromFloatTruncatesTheSinglePrecisionProduct) {
  // The float 0.03f lies slightly below 3/100, yet the result must be the exact fraction.
  EXPECT_EQ(Deposit::FromFloat(0.03f), Ratio(3, 100));
  // At a scale of 1000 the single-precision product of 1.15f rounds to 1150. In double precision
  // it would be about 1149.99998 and be cut to 1149, which would shift every price built on the
  // factor.
  EXPECT_EQ(Deposit::FromFloat(1.15f), Ratio(1150, 1000));
  EXPECT_EQ(Deposit::FromFloat(0.0f), Whole(0));
}

TEST_F(DepositTest, MineIncomeIsScaledByTheInvestorsMultiplier) {
  store.SetString("InvestorsKey", "200");
  EconomyWorld world(store, clock);
  world.Start();
  // 200 investors x 3/100 give a multiplier of 6, so 100 pays 600 on top of the initial 10.
  world.deposit.GetIncomeFromMine(Whole(100));
  EXPECT_EQ(world.deposit.Money(), Whole(610));
}

TEST_F(DepositTest, GoldIncomeIsAddedSavedAndPublished) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  world.Start();
  std::optional<BigRational> gold;
  subscriptions.Add(world.deposit.GoldEvent, [&](const BigRational& v) { gold = v; });
  world.deposit.GetIncomeGold(Whole(6));
  world.deposit.GetIncomeGold(Whole(6));
  EXPECT_EQ(gold, Whole(12));
  // Gold is in the store right after the payment, with no end of frame or SaveMoney in between,
  // unlike income in money.
  EXPECT_EQ(store.GetString("GoldKey", ""), "12");
}

}  // namespace
}  // namespace tycoon::testing
