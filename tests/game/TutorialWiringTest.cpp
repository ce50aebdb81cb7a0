#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/EconomyWorld.h"
#include "engine/Subscriptions.h"
#include "game/ContentLoader.h"
#include "support/GameSession.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

using testing::GameSession;

using testing::Last;

// The assembled model on the shipped content: the tutorial mine's actions reach the real
// tutorial, the mine relays the level, and the level outlives a restart.
class TutorialWiringTest : public ::testing::Test {
 protected:
  std::unique_ptr<GameSession> Launch() {
    return std::make_unique<GameSession>(_folder / "save.db", _content, _clock, ++_launches);
  }

  TempFolder _folder;
  ManualClock _clock;
  GameContent _content = ContentLoader::LoadFolder(TYCOON_SOURCE_DIR "/content");
  std::uint32_t _launches = 0;
};

TEST_F(TutorialWiringTest, TheTutorialMinesActionsLeadThroughTheFirstSixStepsAndTheLevelIsKept) {
  ASSERT_EQ(_content.mines[0].data._saveId, 1) << "the tutorial mine comes first";
  {
    auto game = Launch();
    TutorialStateMachine& tutorial = game->Model().Tutorial();
    Mine& first = game->MineAt(0);
    Last<std::int32_t> relayed;
    Subscriptions subscriptions;
    subscriptions.Add(first.TutorialLevelChanged, std::ref(relayed));
    first.RefreshEvents();
    EXPECT_EQ(relayed.all, std::vector<std::int32_t>{1}) << "the mine relays the level to its panel";

    first.Open();
    EXPECT_EQ(tutorial.TutorialLevel(), 2);
    first.OnMiningClick();
    EXPECT_EQ(tutorial.TutorialLevel(), 3);
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= first.UpgradeCost(); }, 120));
    first.UpgradeLevel();
    EXPECT_EQ(tutorial.TutorialLevel(), 4);

    // The dialog controller is the mines' own: a buy press hires for the mine it was opened for.
    const BigRational manager = BigRational::Parse(_content.mines[0].data._managerAsset._amount);
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= manager; }, 600));
    first.Automate();
    EXPECT_EQ(game->Model().Dialogs().CurrentMine(), &first);
    game->Model().Dialogs().HireManagerClick();
    EXPECT_TRUE(first.IsAutomated());
    EXPECT_EQ(tutorial.TutorialLevel(), 5);
    ASSERT_TRUE(game->PlayUntil([&] { return game->Wallet().Money() >= BigRational(140); }, 600));
    first.HireInsider();
    EXPECT_EQ(tutorial.TutorialLevel(), 6);
    first.HireOptimizer();
    EXPECT_EQ(tutorial.TutorialLevel(), 7);
    EXPECT_EQ(relayed.all, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(game->Store().GetInt("TutorialLevelKey", -1), 7);

    // A balance just short of the threshold, saved as the game closes.
    game->Play(1);
    game->Store().SetString("MoneyKey", "24999999");
  }
  {
    auto game = Launch();
    TutorialStateMachine& tutorial = game->Model().Tutorial();
    EXPECT_EQ(tutorial.TutorialLevel(), 7) << "restored";
    Last<std::int32_t> relayed;
    Subscriptions subscriptions;
    subscriptions.Add(game->MineAt(0).TutorialLevelChanged, std::ref(relayed));
    game->MineAt(0).RefreshEvents();
    EXPECT_EQ(relayed.value, 7);
    // The next payment of the automated mine reports a balance of at least 25 000 000.
    game->Play(2);
    EXPECT_EQ(tutorial.TutorialLevel(), 8);
    EXPECT_EQ(relayed.value, 8);
  }
}

TEST_F(TutorialWiringTest, OtherMinesNeverAdvanceTheTutorial) {
  auto game = Launch();
  // Mine 2 opened and staffed from a fortune: nothing of it counts.
  auto& second = game->MineAt(1);
  game->Model().Wallet().GetIncomeFromMine(BigRational::Parse("1000000000"));
  second.Open();
  second.OnMiningClick();
  second.UpgradeLevel();
  second.HireManager();
  second.HireInsider();
  second.HireOptimizer();
  EXPECT_TRUE(second.IsAutomated());
  EXPECT_EQ(game->Model().Tutorial().TutorialLevel(), 1);
  EXPECT_FALSE(game->Store().HasKey("TutorialLevelKey"));
}

}  // namespace
}  // namespace tycoon
