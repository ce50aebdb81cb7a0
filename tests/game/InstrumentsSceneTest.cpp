// The player's instruments in the whole game: the buy quantity above the mine lists and the
// notation in the settings, pressed by id as a player would.
#include <gtest/gtest.h>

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
