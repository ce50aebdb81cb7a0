#include "game/AbsenceCounter.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Subscriptions.h"
#include "game/GameContent.h"
#include "support/GameSession.h"
#include "numerics/WholeNumberText.h"
#include "support/TempFolder.h"
#include "platform/native/SqliteKeyValueStore.h"

namespace tycoon {
namespace {

BigRational Whole(const char* digits) { return BigRational(*WholeNumberText::Parse(digits)); }

// One mine, automated: income 10 every 4 s, so 10/4 a second.
GameContent OneAutomatedMine() {
  MineContent mine;
  mine.data._saveId = 3;
  mine.data._incomeString = "10";
  mine.data._upgradeCostString = "0";
  mine.data._duration = 4;
  mine.data._upgradeCoefficientFloat = 1.15f;
  mine.data._upgrade2MultiplierInt = 3;
  mine.data._managerAsset._amount = "0";
  mine.data._insiderAsset._amount = "0";
  mine.data._optimizerAsset._amount = "0";
  mine.data._insiderAsset._multiplier = 2;
  GameContent content;
  content.mines.push_back(mine);
  return content;
}

struct AbsenceWorld {
  AbsenceWorld() : session(folder / "save.db", OneAutomatedMine(), clock) {
    session.MineAt(0).Open();
    session.MineAt(0).HireManager();
    subscriptions.Add(session.Wallet().OfflineIncomeEvent, [this](const BigRational& amount) {
      offered = amount;
      ++offers;
    });
    session.Play(10);  // past the start's own count, with money paid every 4 s
  }
  // The page hidden: the host runs no frames, so only the clock moves.
  template <typename Duration>
  bool HideFor(Duration away) {
    session.Hide();
    clock.Advance(away);
    return session.Show();
  }

  TempFolder folder;
  ManualClock clock;
  testing::GameSession session;
  Subscriptions subscriptions;
  BigRational offered;
  int offers = 0;
};

TEST(AbsenceCounterTest, ShownAfterAMinuteOrMoreOffersTheTimeAwayAsAtAStart) {
  AbsenceWorld world;
  const BigRational money = world.session.Wallet().Money();
  ASSERT_TRUE(world.HideFor(std::chrono::minutes(10)));
  world.session.Play(1.0);
  EXPECT_EQ(world.offers, 0) << "counted 1.5 s after being shown, as after a start";
  world.session.Play(1.0);
  ASSERT_EQ(world.offers, 1);
  // 10/4 a second for the 600 s away and the up to 4 s since the last payment before hiding.
  EXPECT_GE(world.offered, Whole("1500"));
  EXPECT_LE(world.offered, Whole("1510"));
  EXPECT_GE(world.session.Wallet().Money(), money) << "nothing is paid before it is collected";
}

TEST(AbsenceCounterTest, AGlanceAwayIsNoAbsence) {
  AbsenceWorld world;
  EXPECT_FALSE(world.HideFor(std::chrono::seconds(59)));
  world.session.Play(3.0);
  EXPECT_EQ(world.offers, 0);
  EXPECT_FALSE(world.session.Show()) << "shown without having been hidden";
}

TEST(AbsenceCounterTest, TheTimeAwayIsCappedAsAtAStart) {
  AbsenceWorld world;
  ASSERT_TRUE(world.HideFor(std::chrono::hours(24 * 30)));
  world.session.Play(2.0);
  ASSERT_EQ(world.offers, 1);
  // Seven days of 10/4 a second: 604800 * 10 / 4.
  EXPECT_EQ(world.offered, Whole("1512000"));
}

TEST(AbsenceCounterTest, HidingCommitsTheSaveAndAnUncollectedOfferGrows) {
  AbsenceWorld world;
  world.session.Hide();
  {
    SqliteKeyValueStore reader(world.folder / "save.db");
    EXPECT_EQ(reader.GetInt("IsAutomatedKey3", 0), 1);
  }
  world.clock.Advance(std::chrono::minutes(2));
  ASSERT_TRUE(world.session.Show());
  world.session.Play(2.0);
  ASSERT_EQ(world.offers, 1);
  const BigRational first = world.offered;

  ASSERT_TRUE(world.HideFor(std::chrono::minutes(2)));
  world.session.Play(2.0);
  ASSERT_EQ(world.offers, 2);
  EXPECT_GT(world.offered, first + Whole("290")) << "the second absence adds to the offer";
}

// Money earned is written into the store once a frame. A press between frames pays too (the
// offline income collected, a future income): hiding the page or closing the game right after it
// must still save it.
TEST(AbsenceCounterTest, MoneyPaidBetweenFramesIsSavedWhenHiddenOrClosed) {
  struct Case {
    const char* name;
    void (testing::GameSession::*end)();
  };
  for (const Case& c : {Case{"hidden", &testing::GameSession::Hide},
                        Case{"quit", &testing::GameSession::Quit}}) {
    SCOPED_TRACE(c.name);
    AbsenceWorld world;
    world.session.Wallet().GetIncomeFromMine(Whole("1000"));
    ASSERT_TRUE(world.session.Wallet().IsMoneyUnsaved());
    const std::string money = WholeNumberText::Format(world.session.Wallet().Money().WholePart());
    (world.session.*c.end)();
    SqliteKeyValueStore reader(world.folder / "save.db");
    EXPECT_EQ(reader.GetString("MoneyKey", ""), money);
  }
}

}  // namespace
}  // namespace tycoon
