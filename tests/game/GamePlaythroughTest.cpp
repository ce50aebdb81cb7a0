#include <gtest/gtest.h>

#include <chrono>

#include "engine/Subscriptions.h"
#include "game/ContentLoader.h"
#include "support/GameSession.h"
#include "numerics/WholeNumberText.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

using testing::GameSession;

BigRational Whole(const char* digits) { return BigRational(*WholeNumberText::Parse(digits)); }

// A new game on the shipped content, played through the model's operations from an empty save
// to an investor purchase and on, with a restart between the steps. The order of starts is
// shuffled differently at every launch: nothing may depend on it.
class GamePlaythroughTest : public ::testing::Test {
 protected:
  std::unique_ptr<GameSession> Launch() {
    return std::make_unique<GameSession>(_folder / "save.db", _content, _clock, ++_launches);
  }
  TempFolder _folder;
  ManualClock _clock;
  GameContent _content = ContentLoader::LoadFolder(TYCOON_SOURCE_DIR "/content");
  std::uint32_t _launches = 0;
};

TEST_F(GamePlaythroughTest, FromAnEmptySaveToAnInvestorPurchaseAndOnAcrossRestarts) {
  Subscriptions subscriptions;
  const std::size_t tutorialMine = 0;
  const std::size_t secondMine = 1;
  {
    auto game = Launch();
    EXPECT_EQ(game->Wallet().Money(), Whole("10"));
    EXPECT_EQ(game->Wallet().Investors(), BigRational::Zero());
    for (std::size_t l = 0; l < game->Model().LockCount(); ++l) {
      EXPECT_FALSE(game->Model().LockAt(l).IsUnlocked());
    }
    Mine& first = game->MineAt(tutorialMine);
    EXPECT_FALSE(first.IsOpened());

    // The tutorial's road, all paid in money: open, tap, a level, then the three staff.
    const BigRational price = Whole(_content.mines[tutorialMine].data._upgradeCostString.c_str());
    first.Open();
    EXPECT_TRUE(first.IsOpened());
    EXPECT_EQ(game->Wallet().Money(), Whole("10") - price);
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= first.UpgradeCost(); }, 120));
    first.UpgradeLevel();
    EXPECT_EQ(first.Level(), 2);
    const BigRational manager = Whole(_content.mines[tutorialMine].data._managerAsset._amount.c_str());
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= manager; }, 600));
    first.HireManager();
    EXPECT_TRUE(first.IsAutomated());
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= Whole("140"); }, 600));
    const BigRational incomeBefore = first.Income();
    first.HireInsider();
    first.HireOptimizer();
    EXPECT_EQ(first.Income(), incomeBefore * BigRational(2) * BigRational(3));
  }
  {
    // Restart a minute later: the automated mine goes on by itself and the time away pays.
    _clock.Advance(std::chrono::minutes(1));
    auto game = Launch();
    Mine& first = game->MineAt(tutorialMine);
    EXPECT_EQ(first.Level(), 2);
    EXPECT_TRUE(first.IsAutomated());
    bool offered = false;
    subscriptions.Add(game->Wallet().OfflineIncomeEvent,
                      [&](const BigRational& amount) { offered = amount > BigRational::Zero(); });
    const BigRational money = game->Wallet().Money();
    game->Play(5);
    EXPECT_TRUE(offered);
    EXPECT_GT(game->Wallet().Money(), money) << "cycles resume without a press";

    Mine& second = game->MineAt(secondMine);
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= second.UpgradeCost(); }, 3600));
    second.Open();
    EXPECT_TRUE(second.IsOpened());
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().GetInvestorsPurchase() >= BigRational(3); }, 3600));
  }
  BigRational bought;
  {
    auto game = Launch();
    Deposit& wallet = game->Wallet();
    bought = wallet.GetInvestorsPurchase();
    ASSERT_GE(bought, BigRational(3));
    wallet.AddInvestorsByMoney(bought);
    EXPECT_EQ(wallet.Money(), BigRational::Zero());
    EXPECT_EQ(wallet.Investors(), bought);
    // Back on the Assets screen the panels refresh their mines.
    for (std::size_t i = 0; i < game->Model().MineCount(); ++i) game->MineAt(i).RefreshEvents();
    Mine& first = game->MineAt(tutorialMine);
    EXPECT_TRUE(first.IsOpened()) << "the first mine stays open";
    EXPECT_EQ(first.Level(), 1);
    EXPECT_FALSE(first.IsAutomated());
    EXPECT_EQ(first.Income(), Whole(_content.mines[tutorialMine].data._incomeString.c_str()));
    EXPECT_FALSE(game->MineAt(secondMine).IsOpened());
    for (std::size_t l = 0; l < game->Model().LockCount(); ++l) {
      EXPECT_FALSE(game->Model().LockAt(l).IsUnlocked());
    }
    // And on: the hand-run first mine earns again, and the way starts over.
    ASSERT_TRUE(game->PlayUntil([&] { return wallet.Money() >= first.UpgradeCost(); }, 120));
    first.UpgradeLevel();
    EXPECT_EQ(first.Level(), 2);
  }
  {
    auto game = Launch();
    EXPECT_EQ(game->Wallet().Investors(), bought);
    EXPECT_EQ(game->MineAt(tutorialMine).Level(), 2);
    EXPECT_FALSE(game->MineAt(tutorialMine).IsAutomated());
    EXPECT_FALSE(game->MineAt(secondMine).IsOpened());
    Mine& second = game->MineAt(secondMine);
    EXPECT_EQ(second.UpgradeCost(), Whole(_content.mines[secondMine].data._upgradeCostString.c_str()));
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= second.UpgradeCost(); }, 3600));
    second.Open();
    EXPECT_TRUE(second.IsOpened());
  }
}

}  // namespace
}  // namespace tycoon
