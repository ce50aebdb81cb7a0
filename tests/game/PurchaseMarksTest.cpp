// The marks on the tab buttons and the Investors button, judged in the whole game with the
// shipped content: prices are read from the mines and locks, never written out here, since
// they are the balance's to tune.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "game/ContentLoader.h"
#include "game/GameModel.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "support/GameDriver.h"
#include "ui/model/PurchaseMarks.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Tutorial over, the first mine open with all three of its staff: only its levels are for sale.
void FirstMineStaffed(KeyValueStore& store) {
  store.SetInt(SaveKeys::TutorialLevelKey, 11);
  store.SetString(SaveKeys::MoneyKey, "0");
  for (const auto key : {SaveKeys::IsOpenedKey, SaveKeys::IsAutomatedKey, SaveKeys::IsUpgraded1Key,
                         SaveKeys::IsUpgraded2Key}) {
    store.SetInt(SaveKeys::ForObject(key, 1), 1);
  }
}

struct MarksCase {
  const char* name;
  std::function<void(KeyValueStore&)> alsoSaved;
  // The money and gold to hold, from the game's own prices.
  std::function<BigRational(GameModel&)> money;
  BigRational gold;
  std::array<bool, 5> expected;  // Coins, NFT, ICO, Business, Investors
};

Lock& LockWithId(GameModel& model, std::int32_t saveId) {
  for (std::size_t i = 0; i < model.LockCount(); ++i) {
    if (model.LockAt(i).SaveId() == saveId) return model.LockAt(i);
  }
  throw std::runtime_error("no lock " + std::to_string(saveId));
}

TEST(PurchaseMarks, MarkWhatCanBeBoughtNowOnEachTabAndOnTheInvestorsScreen) {
  const auto nothing = [](KeyValueStore&) {};
  const auto secondMineOpenWithoutInsider = [](KeyValueStore& store) {
    for (const auto key : {SaveKeys::IsOpenedKey, SaveKeys::IsAutomatedKey, SaveKeys::IsUpgraded2Key}) {
      store.SetInt(SaveKeys::ForObject(key, 2), 1);
    }
  };
  const std::vector<MarksCase> cases = {
      {"nothing affordable", nothing, [](GameModel&) { return BigRational(0); }, BigRational(0),
       {false, false, false, false, false}},
      // Levels alone never mark a tab.
      {"only a level", nothing, [](GameModel& m) { return m.MineAt(0).UpgradeCost(); },
       BigRational(0), {false, false, false, false, false}},
      {"the second mine's opening", nothing, [](GameModel& m) { return m.FindMine(2)->UpgradeCost(); },
       BigRational(0), {true, false, false, false, false}},
      {"one short of the NFT lock", nothing,
       [](GameModel& m) { return LockWithId(m, 1).UnlockCost() - BigRational(1); }, BigRational(0),
       {true, false, false, false, true}},
      {"the NFT lock", nothing, [](GameModel& m) { return LockWithId(m, 1).UnlockCost(); },
       BigRational(0), {true, true, false, false, true}},
      // An insider sold for gold.
      {"a gold offer with its gold", secondMineOpenWithoutInsider,
       [](GameModel&) { return BigRational(0); }, BigRational(6), {true, false, false, false, false}},
      {"a gold offer one gold short", secondMineOpenWithoutInsider,
       [](GameModel&) { return BigRational(0); }, BigRational(5), {false, false, false, false, false}},
      // 34^4 money brings 34 investors, a multiplier of 1.02; 33^4 only 0.99, which counts as 1.
      {"investors that raise the multiplier", nothing,
       [](GameModel&) { return BigRational(34 * 34 * 34 * 34); }, BigRational(0),
       {true, false, false, false, true}},
      {"investors that leave it at 1", nothing,
       [](GameModel&) { return BigRational(33 * 33 * 33 * 33); }, BigRational(0),
       {true, false, false, false, false}},
  };
  for (const MarksCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameDriver game([&](KeyValueStore& store) {
      FirstMineStaffed(store);
      c.alsoSaved(store);
      // Held still: the first mine's income must not change what is affordable.
      store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 1), 0);
    });
    GameModel& model = game.Model();
    Subscriptions listening;
    listening.Add(model.Marks().Changed, [] {});
    game.Frames(1);
    model.Wallet().GetIncomeFromMine(c.money(model) - model.Wallet().Money());
    model.Wallet().GetIncomeGold(c.gold);
    game.Play(1);
    const PurchaseMarks& marks = model.Marks();
    EXPECT_EQ((std::array<bool, 5>{marks.OnTab(0), marks.OnTab(1), marks.OnTab(2), marks.OnTab(3),
                                   marks.OnInvestors()}),
              c.expected);
  }
}

// The simulator's model has no views: nothing listens and nothing is judged.
TEST(PurchaseMarks, AreNotJudgedWhileNobodyListens) {
  MemoryKeyValueStore store;
  FirstMineStaffed(store);
  ManualClock clock;
  FrameLoop loop;
  GameModel model(ContentLoader::LoadFolder(std::string(TYCOON_SOURCE_DIR) + "/content"), store,
                  clock, loop);
  model.Start();
  loop.Tick(0.1);
  model.Wallet().GetIncomeFromMine(model.FindMine(2)->UpgradeCost());
  for (int i = 0; i < 9; ++i) loop.Tick(1.0 / 3.0);
  EXPECT_FALSE(model.Marks().OnTab(0));
  Subscriptions listening;
  listening.Add(model.Marks().Changed, [] {});
  for (int i = 0; i < 4; ++i) loop.Tick(1.0 / 3.0);
  EXPECT_TRUE(model.Marks().OnTab(0));
}

// On screen: the marks in the Coins and Investors buttons, changed only at the once-a-second
// judgement.
TEST(PurchaseMarks, TheButtonsShowTheirMarksOnceASecond) {
  GameDriver game(FirstMineStaffed);
  GameModel& model = game.Model();
  game.Frames(1);  // the first judgement: nothing to buy
  EXPECT_FALSE(game.Visible("assets-screen/coins-mark"));
  EXPECT_FALSE(game.Visible("bottom-panel/investors-mark"));
  model.Wallet().GetIncomeFromMine(BigRational(34 * 34 * 34 * 34));
  game.Frames(1);
  EXPECT_FALSE(game.Visible("assets-screen/coins-mark"));  // not judged again yet
  game.Play(1);
  EXPECT_TRUE(game.Visible("assets-screen/coins-mark"));
  EXPECT_TRUE(game.Visible("bottom-panel/investors-mark"));
  EXPECT_FALSE(game.Visible("assets-screen/nft-mark"));
  // Spent again: the marks stay until the next judgement.
  ASSERT_TRUE(model.Wallet().TryBuyMoney(model.Wallet().Money()));
  game.Frames(1);
  EXPECT_TRUE(game.Visible("assets-screen/coins-mark"));
  game.Play(1);
  EXPECT_FALSE(game.Visible("assets-screen/coins-mark"));
  EXPECT_FALSE(game.Visible("bottom-panel/investors-mark"));
}

}  // namespace
}  // namespace tycoon
