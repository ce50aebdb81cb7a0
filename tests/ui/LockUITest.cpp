/*
 * Checks the covers that hide locked parts of the asset tabs: where they stand, what they show,
 * and how they follow their Lock and the wallet. A cover listens to its Lock while it is on screen
 * and lets go when its tab is hidden, so a change made in between has to be read from the Lock at
 * the next showing. Paying removes the cover and shows the content behind it; a purchase of
 * investors with money puts it back.
 */
#include "ui/LockUI.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>


#include "ScreensWorld.h"
#include "game/ContentLoader.h"

namespace tycoon::testing {
namespace {

// SmallContent: lock 1 (price 500) over the second half of Coins, lock 2 (price 1000) over the
// whole NFT tab. Money starts at 10.
class LockUITest : public ::testing::Test {
 protected:
  // Past the tutorial, as a player free to use the tabs and locks.
  void SetUp() override { store.SetInt("TutorialLevelKey", 11); }

  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(LockUITest, CoversStandWhereContentPutsThemAndMinesGoToTheirHalves) {
  ScreensWorld world(store, clock);
  world.Start();
  Widget& coinsContent = world.tree.GetAny("coins-panel/content");
  // Lock 1 covers half a tab and so stands inside the content, next to the half that stays open.
  // Lock 2 covers a whole tab and so belongs to the panel itself.
  EXPECT_EQ(world.tree.GetAny("lock-1").Parent(), &coinsContent);
  EXPECT_EQ(world.tree.GetAny("lock-2").Parent(), &world.tree.GetAny("nft-panel"));
  EXPECT_EQ(&world.MineParent(0), &world.tree.GetAny("coins-panel/first-half"));
  EXPECT_EQ(&world.MineParent(1), &world.tree.GetAny("coins-panel/second-half"));
  EXPECT_EQ(&world.MineParent(2), &world.tree.GetAny("nft-panel/first-half"));
  EXPECT_EQ(world.TextOf("lock-1/cost-text"), "500");  // the cover shown on Coins
}

TEST_F(LockUITest, TheShippedContentGetsACoverForEveryLockAndASlotForEveryMine) {
  // Runs on the real content folder, so a lock or mine added there without a cover or a slot in
  // the layout fails here.
  ScreensWorld world(store, clock, ContentLoader::LoadFolder(TYCOON_SOURCE_DIR "/content"));
  world.Start();
  const GameContent& content = world.model.Content();
  for (MineTab tab : MineTabs::All) {
    std::string name(MineTabs::Name(tab));
    // tolower is undefined for a negative char, hence the cast to unsigned char first.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    SCOPED_TRACE(name);
    // A widget counts as visible when its tab is shown, so the tab is opened before its locks are
    // looked at.
    world.Press("assets-screen/" + name + "-button");
    // Coins is already shown: its press only names it, in a dialog to be closed.
    if (tab == MineTab::Coins) {
      ASSERT_TRUE(world.Press("current-screen-dialog/ok-button"));
    }
    for (const LockContent& lock : content.locks) {
      if (lock.tab != tab) continue;
      // Cover ids are built from the lock's save id, not from its place in the list.
      const std::string id = "lock-" + std::to_string(lock.data._saveId);
      EXPECT_TRUE(world.Visible(id + "/cover") || lock.part == LockContent::Part::SecondHalf)
          << id;  // a second half shows once the whole tab is open
      if (world.Visible(id)) {
        // The shipped prices are the balance's to tune; the small content's texts are written out.
        EXPECT_FALSE(world.TextOf(id + "/cost-text").empty()) << id;
      }
    }
    for (std::size_t i = 0; i < content.mines.size(); ++i) {
      if (content.mines[i].tab != tab) continue;
      // rfind with position 0 can match at the start alone, so this tests that the slot's id
      // begins with the tab's panel.
      EXPECT_EQ(world.MineParent(i).Id().rfind(name + "-panel/", 0), 0u) << i;
    }
  }
}

TEST_F(LockUITest, ALockedCoverShowsThePriceAndHidesTheContent) {
  ScreensWorld world(store, clock);
  world.Start();
  EXPECT_TRUE(world.Visible("lock-1/cover"));
  EXPECT_FALSE(world.Visible("coins-panel/second-half"));
  EXPECT_TRUE(world.Visible("coins-panel/first-half"));
  EXPECT_EQ(world.TextOf("lock-1/cost-text"), "500");
  EXPECT_EQ(world.PictureOf("lock-1/unlock-image"), "unlock-off");
  EXPECT_EQ(world.tree.Get<Button>("lock-1/unlock-button").Affordable(), false);
}

TEST_F(LockUITest, AnAffordablePriceChangesOnlyTheButtonPicture) {
  ScreensWorld world(store, clock);
  world.Start();
  // 10 at the start + 490 = 500: a price that is just met counts as affordable.
  world.Wallet().GetIncomeFromMine(BigRational(490));  // exactly 500
  EXPECT_EQ(world.PictureOf("lock-1/unlock-image"), "unlock-on");
  EXPECT_EQ(world.tree.Get<Button>("lock-1/unlock-button").Affordable(), true);
  EXPECT_TRUE(world.Visible("lock-1/cover"));
  EXPECT_FALSE(world.Visible("coins-panel/second-half"));
  // 499 left, one below the price; the picture must go back as well as forward.
  world.Wallet().TryBuyMoney(BigRational(1));
  EXPECT_EQ(world.PictureOf("lock-1/unlock-image"), "unlock-off");
  EXPECT_EQ(world.tree.Get<Button>("lock-1/unlock-button").Affordable(), false);
}

TEST_F(LockUITest, AnUnaffordablePressLeavesTheCoverAndOpensTheShortageDialog) {
  ScreensWorld world(store, clock);
  world.Start();
  ASSERT_TRUE(world.Press("lock-1/unlock-button"));  // pressable although unaffordable
  EXPECT_TRUE(world.Visible("lock-1/cover"));
  EXPECT_FALSE(world.Visible("coins-panel/second-half"));
  EXPECT_EQ(world.Wallet().Money(), BigRational(10));
  EXPECT_TRUE(world.Visible("no-resources-dialog/dialog"));
  // The full price is named, not the 490 still missing.
  EXPECT_EQ(world.TextOf("no-resources-dialog/value-money-text"), "500");
}

TEST_F(LockUITest, APaidUnlockShowsTheContentAndAnInvestorPurchaseCoversItAgain) {
  store.SetString("MoneyKey", "10500");
  ScreensWorld world(store, clock);
  world.Start();
  world.Press("lock-1/unlock-button");
  // 10500 - 500 = 10000.
  EXPECT_EQ(world.Wallet().Money(), BigRational(10000));
  EXPECT_FALSE(world.Visible("lock-1/cover"));
  EXPECT_TRUE(world.Visible("coins-panel/second-half"));
  // The unlock is in the store at once, under the lock's save id.
  EXPECT_EQ(store.GetInt("LockLevelStatusKey1", 0), 1);

  // A purchase made while the cover is on screen covers it at once.
  world.Wallet().AddInvestorsByMoney(world.Wallet().GetInvestorsPurchase());
  EXPECT_TRUE(world.Visible("lock-1/cover"));
  EXPECT_FALSE(world.Visible("coins-panel/second-half"));
}

TEST_F(LockUITest, AHiddenCoverHoldsNothingAndShowsTheLockAsItIsWhenShownAgain) {
  store.SetString("MoneyKey", "10000");
  ScreensWorld world(store, clock);
  world.Start();
  // Index 1 is the lock with save id 2, over the NFT tab.
  Lock& nft = world.Lock(1);
  EXPECT_FALSE(world.Visible("lock-2"));
  EXPECT_EQ(nft.IsUnlockedEvent.SubscriberCount(), 0u);
  EXPECT_EQ(nft.UnlockCostEvent.SubscriberCount(), 0u);
  EXPECT_EQ(nft.IsButtonAvailable.SubscriberCount(), 0u);
  // Nobody is subscribed at this moment, so no cover hears of the unlock. The tab opened next has
  // to start from the Lock's present state; a cover that waited for an event would still hide the
  // content.
  nft.Unlock();  // paid while its tab is not shown
  world.Press("assets-screen/nft-button");
  EXPECT_FALSE(world.Visible("lock-2/cover"));
  EXPECT_TRUE(world.Visible("nft-panel/content"));
  EXPECT_EQ(world.PictureOf("lock-2/unlock-image"), "unlock-on");  // 9000 left
  // One subscription while shown and none after leaving, so repeated visits do not pile up.
  EXPECT_EQ(nft.IsUnlockedEvent.SubscriberCount(), 1u);
  world.Press("assets-screen/coins-button");
  EXPECT_EQ(nft.IsUnlockedEvent.SubscriberCount(), 0u);
}

TEST_F(LockUITest, AnUnlockedLockIsRememberedAcrossARestart) {
  // The same key a paid unlock writes, here for save id 2, set before the start as if left by an
  // earlier session.
  store.SetInt("LockLevelStatusKey2", 1);
  ScreensWorld world(store, clock);
  world.Start();
  world.Press("assets-screen/nft-button");
  EXPECT_FALSE(world.Visible("lock-2/cover"));
  EXPECT_TRUE(world.Visible("nft-panel/first-half"));
}

}  // namespace
}  // namespace tycoon::testing
