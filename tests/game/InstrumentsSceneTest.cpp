// The player's instruments in the whole game: the buy quantity above the mine lists and the
// notation in the settings, pressed by id as a player would.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

TEST(InstrumentsScene, TheBuyQuantityShowsOnlyOnceTheTutorialIsOverAndItsChoiceIsSaved) {
  {
    GameDriver fresh;
    fresh.Frames(1);
    EXPECT_FALSE(fresh.Visible("buy-quantity"));
  }
  GameDriver game([](KeyValueStore& store) { store.SetInt(SaveKeys::TutorialLevelKey, 11); });
  game.Frames(1);
  ASSERT_TRUE(game.Visible("buy-quantity"));
  EXPECT_TRUE(game.Tree().Get<Toggle>("buy-quantity/one").Value());
  ASSERT_TRUE(game.Press("buy-quantity/hundred"));
  EXPECT_TRUE(game.Tree().Get<Toggle>("buy-quantity/hundred").Value());
  EXPECT_FALSE(game.Tree().Get<Toggle>("buy-quantity/one").Value());
  // Pressed again it stays the choice.
  ASSERT_TRUE(game.Press("buy-quantity/hundred"));
  EXPECT_TRUE(game.Tree().Get<Toggle>("buy-quantity/hundred").Value());
  EXPECT_EQ(game.Model().LevelsPerPress().Value(), BuyQuantity::Hundred);
  EXPECT_EQ(game.Model().Store().GetInt(SaveKeys::BuyQuantityKey, -1), 2);
}

TEST(InstrumentsScene, TheNotationInTheSettingsRewritesTheBalances) {
  GameDriver game([](KeyValueStore& store) { store.SetString(SaveKeys::MoneyKey, "1234567"); });
  game.Frames(1);
  EXPECT_EQ(game.TextOf("top-panel/money-text"), "1.23 M");
  ASSERT_TRUE(game.Press("sound-settings/open-button"));
  ASSERT_TRUE(game.Press("sound-settings/notation-scientific"));
  EXPECT_EQ(game.TextOf("top-panel/money-text"), "1.23e6");
  EXPECT_TRUE(game.Tree().Get<Toggle>("sound-settings/notation-scientific").Value());
  EXPECT_FALSE(game.Tree().Get<Toggle>("sound-settings/notation-letters").Value());
  EXPECT_EQ(game.Model().Store().GetInt(SaveKeys::NotationKey, -1), 1);
}

}  // namespace
}  // namespace tycoon

namespace tycoon {
namespace {

// With the first mine run by a manager and no money, every price out of reach says when it is
// affordable: a lock's cover, and the shortage dialog of a refused purchase.
TEST(InstrumentsScene, LocksAndTheShortageDialogSayWhenAPriceIsAffordable) {
  testing::GameDriver game([](KeyValueStore& store) {
    store.SetInt(SaveKeys::TutorialLevelKey, 11);
    store.SetString(SaveKeys::MoneyKey, "0");
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 1), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 1), 1);
  });
  game.Frames(8);
  std::size_t onCoins = 0;
  while (game.Model().Content().locks.at(onCoins).tab != MineTab::Coins) ++onCoins;
  const std::string cover = "lock-" + std::to_string(game.Model().LockAt(onCoins).SaveId());
  ASSERT_TRUE(game.Visible(cover + "/cover"));
  EXPECT_EQ(game.TextOf(cover + "/afford-text").rfind("in ", 0), 0u) << game.TextOf(cover + "/afford-text");
  ASSERT_TRUE(game.Press(cover + "/unlock-button"));
  ASSERT_TRUE(game.Visible("no-resources-dialog/dialog"));
  EXPECT_EQ(game.TextOf("no-resources-dialog/afford-text"), game.TextOf(cover + "/afford-text"));
  ASSERT_TRUE(game.Press("no-resources-dialog/ok-button"));
  EXPECT_EQ(game.TextOf("no-resources-dialog/afford-text"), "");
}

}  // namespace
}  // namespace tycoon

namespace tycoon {
namespace {

// Two mines run by managers; the game closed for a while: the offline dialog says how long, and
// whether the seven-day cap cut it, and lists the mines by what they earned.
TEST(InstrumentsScene, TheOfflineDialogSummarisesTheTimeAway) {
  struct Case {
    std::chrono::seconds away;
    const char* awayText;
    bool capped;
  };
  const Case cases[] = {
      {std::chrono::seconds(7500), "2 h 05 min", false},
      {std::chrono::hours(24 * 10), "10 days", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awayText);
    testing::GameDriver game([](KeyValueStore& store) {
      store.SetInt(SaveKeys::TutorialLevelKey, 11);
      for (int id : {1, 2}) {
        store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
        store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
      }
    });
    game.Frames(4);
    game.Restart(c.away);
    game.Frames(12);
    ASSERT_TRUE(game.Visible("offline-income-dialog/window"));
    EXPECT_EQ(game.TextOf("offline-income-dialog/away-text"), c.awayText);
    EXPECT_EQ(game.Visible("offline-income-dialog/capped-note"), c.capped);
    EXPECT_TRUE(game.Visible("offline-income-dialog/top-1"));
    EXPECT_TRUE(game.Visible("offline-income-dialog/top-2"));
    EXPECT_FALSE(game.Visible("offline-income-dialog/top-3"));
    EXPECT_FALSE(game.Visible("offline-income-dialog/top-rest"));
    EXPECT_FALSE(game.TextOf("offline-income-dialog/top-1-name").empty());
  }
}

}  // namespace
}  // namespace tycoon

namespace tycoon {
namespace {

// A staff offer in money says when it is affordable, like a level or a lock; one paid in gold
// or hired already says nothing.
TEST(InstrumentsScene, StaffOffersInMoneySayWhenTheyAreAffordable) {
  testing::GameDriver game([](KeyValueStore& store) {
    store.SetInt(SaveKeys::TutorialLevelKey, 11);
    store.SetString(SaveKeys::MoneyKey, "0");
    for (const std::int32_t mine : {1, 2}) {
      store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, mine), 1);
      store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, mine), 1);
    }
  });
  game.Frames(4);
  ASSERT_TRUE(game.Press("mine-1/optimizer-button"));
  ASSERT_TRUE(game.Visible("optimizer-dialog/dialog"));
  const std::string first = game.TextOf("optimizer-dialog/afford-text");
  EXPECT_EQ(first.rfind("in ", 0), 0u) << first;
  // Refreshed with the income's count: the wait grows shorter.
  game.Play(3);
  EXPECT_EQ(game.TextOf("optimizer-dialog/afford-text").rfind("in ", 0), 0u);
  EXPECT_NE(game.TextOf("optimizer-dialog/afford-text"), first);
  ASSERT_TRUE(game.Press("optimizer-dialog/close-button"));
  EXPECT_EQ(game.TextOf("optimizer-dialog/afford-text"), "");

  // The second mine's insider is sold for gold; its manager is hired.
  ASSERT_TRUE(game.Press("mine-2/insider-button"));
  EXPECT_EQ(game.TextOf("insider-dialog/afford-text"), "");
  ASSERT_TRUE(game.Press("insider-dialog/close-button"));
  ASSERT_TRUE(game.Press("mine-2/manager-button"));
  EXPECT_EQ(game.TextOf("manager-dialog/afford-text"), "");
}

}  // namespace
}  // namespace tycoon
