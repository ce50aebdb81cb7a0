/*
 * Checks how the wallet's money turns into investors: the size of the offer, the root behind it,
 * and what a purchase does to money, mines and locks. Tests that play the game write a save into
 * the store, build an EconomyWorld on it, add mines and locks, and only then call Start and move
 * time with Advance. Purchases go through the deposit, and the results are read from its getters,
 * from recorded events and from the stored keys. The root tests need no world and compare
 * Deposit::CalculateNthRoot with its mathematical definition and with a slower reference descent.
 */
#include "economy/Deposit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/WholeNumberText.h"

namespace tycoon::testing {
namespace {

class InvestorsTest : public ::testing::Test {
 protected:
  // The store and the clock belong to the fixture and not to the world, so a save can be prepared
  // before a world is built on it.
  MemoryKeyValueStore store;
  ManualClock clock;
};

// The parse result is dereferenced unchecked, so pass only digits that Parse accepts. It serves
// for values too long for an integer literal.
BigInteger Big(const char* digits) { return *WholeNumberText::Parse(digits); }

// The root as first described: Newton's descent from number div n.
BigInteger DescentFromQuotient(const BigInteger& number, int n) {
  // The start must not be zero, because for n above 1 the loop divides by a power of x; number
  // must therefore be at least n. For 16 and n = 4 the steps are 4, 3, 2, and the next y is (3 x 2
  // + 16 / 8) / 4 = 2.
  BigInteger x = number / n;
  while (true) {
    BigInteger y = ((n - 1) * x + number / boost::multiprecision::pow(x, n - 1)) / n;
    // The first step that no longer goes down ends the descent; x is then the whole part of the
    // root.
    if (y >= x) return x;
    x = y;
  }
}

TEST_F(InvestorsTest, OfferGrowsWithTheFourthRootOfTheWholeMoney) {
  struct Case {
    BigRational money;
    long long offer;
  };
  // The offer starts at 10 money, so 9.99 gives 0 although the fourth root of 9 is already above
  // 1. From there each n needs n to the fourth: 80 still gives 2 and 81 gives 3. Fractions of
  // money are dropped first, so 81.99 counts as 81.
  const Case cases[] = {{Ratio(999, 100), 0}, {Whole(0), 0},       {Whole(10), 1},
                        {Ratio(105, 10), 1},  {Whole(15), 1},      {Whole(16), 2},
                        {Whole(80), 2},       {Whole(81), 3},      {Ratio(8199, 100), 3},
                        {Whole(10000), 10},   {Whole(100000000), 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money.ToString());
    EconomyWorld world(store, clock);
    world.Start();
    // The cases share one store, so whatever balance this world starts with is spent first; the
    // income below is then the whole balance and the offer depends on it alone.
    world.deposit.TryBuyMoney(world.deposit.Money());
    world.deposit.GetIncomeFromMine(c.money);
    EXPECT_EQ(world.deposit.GetInvestorsPurchase(), Whole(c.offer));
  }
}

// What the screen tells a player with none on offer: the money that brings the n-th investor is
// the least that the offer rule answers n for, a hundredth less answering fewer.
TEST_F(InvestorsTest, MoneyForNInvestorsIsTheLeastThatOffersThem) {
  struct Case {
    long long investors;
    BigRational money;
  };
  // One investor costs 10 and not 1, because the offer rule answers nothing below 10. From two on
  // the price is the fourth power: 2 gives 16, 10 gives 10000.
  const Case cases[] = {{0, Whole(0)},  {1, Whole(10)},     {2, Whole(16)},        {3, Whole(81)},
                        {4, Whole(256)}, {10, Whole(10000)}, {100, Whole(100000000)}};
  const InvestorsPurchase rule;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.investors);
    const BigRational money = InvestorsPurchase::MoneyFor(c.investors);
    EXPECT_EQ(money, c.money);
    EXPECT_GE(rule.For(money), Whole(c.investors));
    // For zero investors the least money is zero, and there is no lower amount to try.
    if (c.investors > 0) {
      EXPECT_LT(rule.For(money - Ratio(1, 100)), Whole(c.investors));
    }
  }
  // The table above holds chosen values; this run covers the steps between them, up to 300 to the
  // fourth, which is 8100000000. The ASSERT forms stop at the first n that breaks the rule.
  for (long long n = 1; n <= 300; ++n) {
    const BigRational money = InvestorsPurchase::MoneyFor(n);
    ASSERT_GE(rule.For(money), Whole(n)) << n;
    ASSERT_LT(rule.For(money - Ratio(1, 100)), Whole(n)) << n;
  }
  // The fourth power of this number has 69 digits, far beyond 64-bit integers and the exact range
  // of a double. Equality on both sides of the threshold shows that not even the last digit is
  // lost.
  const BigInteger many = Big("123456789123456789");
  const BigRational money = InvestorsPurchase::MoneyFor(many);
  EXPECT_EQ(rule.For(money), BigRational(many));
  EXPECT_EQ(rule.For(money - Ratio(1, 100)), BigRational(many - 1));
}

TEST_F(InvestorsTest, RootIsTheLargestWholeNumberWhoseNthPowerFits) {
  for (int n : {1, 2, 3, 4, 5}) {
    // Starting at 10 keeps v / n at 2 or more for the degrees tried, which the reference descent
    // needs for its division.
    for (long long v = 10; v < 3000; ++v) {
      const BigInteger r = Deposit::CalculateNthRoot(v, n);
      // These two checks together define the result: r to the n fits into v, and r + 1 to the n
      // does not. For v = 80 and n = 4 that is 16 <= 80 < 81, so r is 2.
      ASSERT_LE(boost::multiprecision::pow(r, n), v) << v << " " << n;
      ASSERT_GT(boost::multiprecision::pow(r + 1, n), v) << v << " " << n;
      if (n > 1) {
        ASSERT_EQ(r, DescentFromQuotient(v, n)) << v << " " << n;
      }
    }
  }
  // A number of about 300 digits whose root isn't known beforehand, so only the two bounds are
  // checked.
  const BigInteger huge = boost::multiprecision::pow(Big("98765432109876543210"), 15) + 12345;
  const BigInteger r = Deposit::CalculateNthRoot(huge, 4);
  EXPECT_LE(boost::multiprecision::pow(r, 4), huge);
  EXPECT_GT(boost::multiprecision::pow(r + 1, 4), huge);
  const BigInteger exact = boost::multiprecision::pow(Big("123456789123456789123456789"), 4);
  // An exact fourth power must give its base, and one less must already give the base minus one.
  // An estimate that rounds up would fail the second check.
  EXPECT_EQ(Deposit::CalculateNthRoot(exact, 4), Big("123456789123456789123456789"));
  EXPECT_EQ(Deposit::CalculateNthRoot(exact - 1, 4), Big("123456789123456789123456788"));
  // Dividing 1 or 0 by the degree 4 gives zero, so these inputs can't go through the reference
  // descent and are checked against plain values.
  EXPECT_EQ(Deposit::CalculateNthRoot(1, 4), 1);
  EXPECT_EQ(Deposit::CalculateNthRoot(0, 4), 0);
}

TEST_F(InvestorsTest, RootOfANonPositiveDegreeFails) {
  for (int n : {0, -1}) {
    try {
      Deposit::CalculateNthRoot(100, n);
      // Reached only when no exception came, so a root that quietly returns a number fails here.
      // The exact message is part of what is checked, so rewording it in the code means changing
      // it here too.
      ADD_FAILURE() << n;
    } catch (const InvalidArgumentError& e) {
      EXPECT_STREQ(e.what(), "Степень должна быть положительным числом");
    }
  }
}

TEST_F(InvestorsTest, BuyingForMoneySpendsEverythingResetsMinesAndLocksEverything) {
  Subscriptions subscriptions;
  SaveMoney(store, "10000");
  SaveOpenMine(store, 1, true);
  SaveOpenMine(store, 2, true);
  EconomyWorld world(store, clock);
  // The lambda is called on the spot: it takes the authored data, marks the mine as the first one
  // and hands the result to AddMine.
  Mine& first = world.AddMine([] {
    MineData data = AuthoredMine(1, "5", "4", 3);
    data._isFirstMine = true;
    return data;
  }());
  Mine& other = world.AddMine(AuthoredMine(2, "7", "50", 6));
  Lock& lock = world.AddLock(AuthoredLock(1, "5"));
  world.Start();
  lock.Unlock();
  // The mine begins at level 1, so 39 upgrades bring it to 40. Level, income, price and staff must
  // all differ from the authored state here, or the reset below would prove nothing.
  for (int i = 0; i < 39; ++i) first.UpgradeLevel();
  other.HireOptimizer();
  other.HireInsider();
  other.UpgradeLevel();
  ASSERT_EQ(first.Level(), 40);
  // Taken after the lock, the upgrades and the hiring have been paid for. What is left of the
  // 10000 is enough for 9 investors and not for 10.
  const BigRational offer = world.deposit.GetInvestorsPurchase();
  std::vector<std::string> published;
  subscriptions.Add(world.deposit.MoneyEvent,
                    [&](const BigRational& v) { published.push_back("money " + v.ToString()); });
  subscriptions.Add(world.deposit.InvestorsEvent, [&](const BigRational& v) {
    published.push_back("investors " + v.ToString());
  });
  world.deposit.AddInvestorsByMoney(offer);
  // Money reaches zero before the investors are published. The offer was computed beforehand and
  // passed in, so emptying the wallet first doesn't reduce it.
  EXPECT_EQ(published, (std::vector<std::string>{"money 0", "investors " + offer.ToString()}));
  EXPECT_EQ(world.deposit.Money(), Whole(0));
  EXPECT_EQ(world.deposit.GetInvestorsMultiplier(), Whole(1));  // 9 x 3/100 is below 1
  EXPECT_EQ(store.GetString("InvestorsKey", ""), offer.ToString());

  EXPECT_FALSE(lock.IsUnlocked());
  // The fallback given to GetInt is the opposite of the expected value, here 1 against 0, so a key
  // that was never written fails the check. The integer keys below follow the same pattern.
  EXPECT_EQ(store.GetInt("LockLevelStatusKey1", 1), 0);
  // The first mine stays open; the other closes. Both are back at their authored state.
  EXPECT_EQ(store.GetInt("IsOpenedKey1", 0), 1);
  EXPECT_EQ(store.GetInt("IsOpenedKey2", 1), 0);
  for (Mine* mine : {&first, &other}) {
    const std::string id = std::to_string(mine->SaveId());
    EXPECT_EQ(mine->Level(), 1);
    EXPECT_EQ(store.GetInt("LevelKey" + id, 0), 1);
    EXPECT_EQ(store.GetInt("IsAutomatedKey" + id, 1), 0);
    EXPECT_EQ(store.GetInt("IsUpgraded1Key" + id, 1), 0);
    EXPECT_EQ(store.GetInt("IsUpgraded2Key" + id, 1), 0);
    // At level 1 the income is exactly one upgrade step, which is why both stored texts below are
    // compared with the same value.
    EXPECT_EQ(mine->Income(), mine->IncomeUpgradeStep());
    EXPECT_EQ(store.GetString("IncomeKey" + id, ""), mine->Income().ToString());
    EXPECT_EQ(store.GetString("IncomeUpgradeStepKey" + id, ""), mine->Income().ToString());
    EXPECT_EQ(store.GetString("UpgradeCostKey" + id, ""), mine->UpgradeCost().ToString());
  }
  EXPECT_EQ(first.Income(), Whole(5));
  EXPECT_EQ(first.UpgradeCost(), Whole(4));
  EXPECT_EQ(first.Duration(), 3);
  EXPECT_EQ(store.GetInt("DurationKey1", 0), 3);
  EXPECT_EQ(other.Income(), Whole(7));
  EXPECT_EQ(other.UpgradeCost(), Whole(50));
  EXPECT_EQ(other.Duration(), 6);

  // The staff are on offer again.
  world.recorder.calls.clear();
  // The other mine is closed by now, and its three offers open all the same; the dialogs show that
  // the staff hired before the purchase are gone.
  other.Automate();
  other.Upgrade1();
  other.Upgrade2();
  EXPECT_EQ(world.recorder.calls,
            (std::vector<std::string>{"PlayClickSound", "OpenManagerDialog(manager,free,2)",
                                      "PlayClickSound", "OpenInsiderDialog(insider,free,2)",
                                      "PlayClickSound", "OpenOptimizerDialog(optimizer,free,2)"}));

  // The first mine runs through the first-mine table again; the lock costs the same again.
  world.deposit.GetIncomeGold(Whole(0));
  // The wallet is empty and the multiplier is 1, so exactly 100 arrives.
  world.deposit.GetIncomeFromMine(Whole(100));
  first.UpgradeLevel();
  EXPECT_EQ(first.UpgradeCost(), Whole(5));
  lock.Unlock();
  // The upgrade costs the authored 4, and only the next one costs 5; the other 5 is the price of
  // the lock. That leaves 91.
  EXPECT_EQ(world.deposit.Money(), Whole(100 - 4 - 5));
}

// With 9 money the offer is zero, and the purchase is still carried out: the balance goes to zero
// and the open mine closes. Whoever calls AddInvestorsByMoney has to rule out a zero offer if that
// is not wanted.
TEST_F(InvestorsTest, BuyingWithZeroOnOfferStillSpendsAndResets) {
  SaveMoney(store, "9");
  SaveOpenMine(store, 2, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "7", "50", 6));
  world.Start();
  world.deposit.AddInvestorsByMoney(world.deposit.GetInvestorsPurchase());
  EXPECT_EQ(world.deposit.Money(), Whole(0));
  EXPECT_EQ(world.deposit.Investors(), Whole(0));
  EXPECT_FALSE(mine.IsOpened());
}

TEST_F(InvestorsTest, BuyingForGoldOnlyAddsInvestors) {
  SaveMoney(store, "10000");
  SaveOpenMine(store, 2, true);
  store.SetString("InvestorsKey", "30");
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "7", "50", 6));
  Lock& lock = world.AddLock(AuthoredLock(1, "5"));
  // The saved status has to be in the store before Start for the lock to come up unlocked.
  store.SetInt("LockLevelStatusKey1", 1);
  world.Start();
  world.deposit.AddInvestorsByGold(world.deposit.GetInvestorsPurchase());
  // 30 saved investors and the offer of 10 for 10000 money make 40, and 40 x 3/100 = 1.2 is the
  // multiplier. The money, the open mine, its manager and the lock stay as they were, unlike in a
  // purchase for money.
  EXPECT_EQ(world.deposit.Investors(), Whole(40));
  EXPECT_EQ(world.deposit.GetInvestorsMultiplier(), Ratio(120, 100));
  EXPECT_EQ(world.deposit.Money(), Whole(10000));
  EXPECT_TRUE(mine.IsOpened());
  EXPECT_TRUE(mine.IsAutomated());
  EXPECT_TRUE(lock.IsUnlocked());
}

TEST_F(InvestorsTest, AResetInTheMiddleOfACyclePaysNothingAndTheRefreshMakesTheMineIdle) {
  Subscriptions subscriptions;
  SaveMoney(store, "10000");
  SaveOpenMine(store, 2, true);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "7", "50", 4));
  world.Start();
  // Two seconds into a cycle of four, so the reset falls between two ticks of the countdown.
  world.Advance(2);
  ASSERT_TRUE(mine.IsMining());
  world.deposit.AddInvestorsByMoney(world.deposit.GetInvestorsPurchase());
  std::vector<std::string> events;
  // Subscribed after the purchase, so the events of the reset itself stay out of the list.
  subscriptions.Add(mine.SecondWaitEvent,
                    [&](std::int32_t v) { events.push_back("seconds " + std::to_string(v)); });
  subscriptions.Add(mine.ClickButtonEnableEvent,
                    [&](bool v) { events.push_back(v ? "click on" : "click off"); });
  world.Advance(10);
  EXPECT_EQ(world.deposit.Money(), Whole(0));
  // The cycle published its next second and ended there; the mine still says it is mining.
  EXPECT_EQ(events, (std::vector<std::string>{"seconds 1"}));
  EXPECT_TRUE(mine.IsMining());
  events.clear();
  // IsMining stays true after the cut cycle, and it takes this refresh to clear it and release the
  // button.
  mine.RefreshEvents();
  EXPECT_FALSE(mine.IsMining());
  // The refresh first shows the button as the automated cycle left it, then frees it.
  EXPECT_EQ(events, (std::vector<std::string>{"click off", "seconds 0", "click on"}));
  EXPECT_FALSE(mine.IsOpened());
  EXPECT_EQ(mine.Level(), 1);
}

TEST_F(InvestorsTest, ACycleCutByAResetDoesNotRunBesideTheNextOne) {
  Subscriptions subscriptions;
  // The first mine stays open: refreshed and pressed again before the cut cycle's next check.
  SaveMoney(store, "10000");
  SaveOpenMine(store, 1, true);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine([] {
    MineData data = AuthoredMine(1, "7", "4", 4);
    data._isFirstMine = true;
    return data;
  }());
  world.Start();
  // The half second matters: the cut cycle would look again at second 2, while the new cycle,
  // started at 1.5, ticks at 2.5, 3.5, 4.5 and 5.5.
  world.Advance(1.5);
  world.deposit.AddInvestorsByMoney(world.deposit.GetInvestorsPurchase());
  mine.RefreshEvents();
  mine.OnMiningClick();
  std::vector<std::int32_t> seconds;
  subscriptions.Add(mine.SecondWaitEvent, [&](std::int32_t v) { seconds.push_back(v); });
  world.Advance(6);
  // The subscription comes after the press, so the opening 4 is missed. A surviving old cycle
  // would add seconds of its own, and a second payment would make 14 instead of 7.
  EXPECT_EQ(seconds, (std::vector<std::int32_t>{3, 2, 1, 0}));
  EXPECT_EQ(world.deposit.Money(), Whole(7));
}

TEST_F(InvestorsTest, PurchasePreviewAndAfterPurchaseIncomeArePublishedTwiceASecond) {
  Subscriptions subscriptions;
  SaveMoney(store, "10000");  // 10 on offer
  store.SetString("InvestorsKey", "100");
  // Open but without a manager, and nobody presses it, so the balance stays at 10000 and the
  // preview doesn't change between publications.
  SaveOpenMine(store, 2, false);
  EconomyWorld world(store, clock);
  world.AddMine(AuthoredMine(1, "1000", "50", 1));     // closed
  world.AddMine(AuthoredMine(2, "100", "50", 2));      // 50 a second, the last of the list
  std::vector<std::string> previews;
  std::vector<BigRational> after;
  subscriptions.Add(world.deposit.MoneyInvestorsPurchase,
                    [&](const BigRational& m, const BigRational& n) {
                      previews.push_back(m.ToString() + " buys " + n.ToString());
                    });
  subscriptions.Add(world.deposit.IncomeAfterInvestorsPerSecond,
                    [&](const BigRational& v) { after.push_back(v); });
  world.Start();
  world.Advance(1);
  // Three publications fit into one second: at the start, at 0.5 and at 1.
  EXPECT_EQ(previews, (std::vector<std::string>(3, "10000 buys 10")));
  ASSERT_EQ(after.size(), 3u);
  // The closed mine's 1000 a second has no part in this. The multiplier uses the investors after
  // the purchase, 100 + 10.
  EXPECT_EQ(after.back(), Whole(165));  // 50 x 110 x 3/100
}

TEST_F(InvestorsTest, AfterPurchaseIncomeUsesTheRealMultiplierOfAtLeastOne) {
  // One open mine of 50 a second. The figure is 50 x max(1, (investors + offer) x 3/100).
  struct Case {
    const char* money;
    const char* investors;
    BigRational after;
  };
  const Case cases[] = {
      {"9", "", Whole(50)},           // nothing on offer, no investors: the income as it is
      {"10", "", Whole(50)},          // 1 x 3/100 is below 1
      {"10", "32", Whole(50)},        // 33 x 3/100 = 0.99, still below 1
      {"10", "33", Whole(51)},        // 34 x 3/100 = 1.02
      {"10000", "100", Whole(165)},   // 110 x 3/100 = 3.3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.money) + " money, " + c.investors + " investors");
    // A store for each case, so no money or investors saved by one case reach the next.
    MemoryKeyValueStore fresh;
    SaveOpenMine(fresh, 2, false);
    SaveMoney(fresh, c.money);
    // An empty text stands for a save without the key, as in a game that never had investors.
    if (*c.investors) fresh.SetString("InvestorsKey", c.investors);
    EconomyWorld world(fresh, clock);
    world.AddMine(AuthoredMine(2, "100", "50", 2));
    Subscriptions subscriptions;
    std::optional<BigRational> after;
    subscriptions.Add(world.deposit.IncomeAfterInvestorsPerSecond,
                      [&](const BigRational& v) { after = v; });
    std::optional<BigRational> before;
    subscriptions.Add(world.deposit.IncomePerSecond, [&](const BigRational& v) { before = v; });
    world.Start();
    world.Advance(0.5);
    // An optional that was never filled is unequal to any value, so a missing publication fails
    // here as well.
    EXPECT_EQ(after, c.after);
    ASSERT_TRUE(before && after);
    // The player must never be shown a purchase that lowers income. With 100 investors the
    // multiplier goes from 3 to 3.3, the income from 150 to 165.
    EXPECT_GE(*after, *before);
  }
}

}  // namespace
}  // namespace tycoon::testing
