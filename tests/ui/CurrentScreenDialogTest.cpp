/*
 * Checks the dialog that tells the player which screen is already open. It is opened either
 * straight through the DialogController or by pressing the current tab, and its text is looked up
 * by a key for the screen. The text must follow string tables that are loaded while the dialog is
 * already open.
 */
#include "ui/CurrentScreenDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "ScreensWorld.h"

namespace tycoon::testing {
namespace {

using Screen = DialogController::CurrentScreenEnum;

class CurrentScreenDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { store.SetInt("TutorialLevelKey", 11); }

  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(CurrentScreenDialogTest, NamesEachScreenByItsKeyAndNothingForAnUnknownValue) {
  // The last two values are casts that match no known screen: the dialog still opens for them, but
  // without a text.
  const struct {
    Screen screen;
    const char* text;
  } cases[] = {
      {Screen::AssetScreen, "On Assets"}, {Screen::InvestorsScreen, "On Investors"},
      {Screen::CoinsScreen, "On Coins"},  {Screen::NftScreen, "On NFT"},
      {Screen::IcoScreen, "On ICO"},      {Screen::BusinessScreen, "On Business"},
      {static_cast<Screen>(6), ""},       {static_cast<Screen>(-1), ""},
  };
  ScreensWorld world(store, clock);
  world.Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.screen));
    // Planted before each opening, so a dialog that left its text alone for an unknown value would
    // be caught showing the old one.
    world.tree.Get<Text>("current-screen-dialog/dialog-text").SetText("stale");
    world.dialogs.ShowCurrentScreenDialog(c.screen);
    EXPECT_TRUE(world.Visible("current-screen-dialog/dialog"));
    EXPECT_EQ(world.TextOf("current-screen-dialog/dialog-text"), c.text);
    // Closing the dialog each time makes the visibility check of the next case prove a new
    // opening.
    ASSERT_TRUE(world.Press("current-screen-dialog/ok-button"));
    EXPECT_FALSE(world.Visible("current-screen-dialog/dialog"));
  }
  EXPECT_EQ(world.SwitchSounds(), 0);
}

TEST_F(CurrentScreenDialogTest, PressingTheCurrentTabShowsItsNameOnceTheTextsArrive) {
  ScreensWorld world(store, clock);
  // Emptied before Start, so the dialog is opened with no text to find.
  world.strings = MemoryStringTables();  // the texts have not arrived yet
  world.Start();
  world.Press("assets-screen/coins-button");
  EXPECT_TRUE(world.Visible("current-screen-dialog/dialog"));
  EXPECT_EQ(world.TextOf("current-screen-dialog/dialog-text"), "");
  // Nothing is pressed after this load; the open dialog has to refresh its text by itself.
  world.strings.Load({StringTable(std::string(StringLocalizer::TableName), "en",
                                  {{"coins_screen_key", "Coins already"}})});
  EXPECT_EQ(world.TextOf("current-screen-dialog/dialog-text"), "Coins already");
}

}  // namespace
}  // namespace tycoon::testing
