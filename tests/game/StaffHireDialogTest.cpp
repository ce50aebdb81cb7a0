// The three staff hire dialogs of a whole Game on a small content: a mine's staff button opens
// one through the dialog controller, its buy button hires through the mine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Subscriptions.h"
#include "game/Game.h"
#include "game/GameModel.h"
#include "game/GameServices.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/RecordingAppHost.h"
#include "platform/testing/RecordingAudioOutput.h"
#include "platform/testing/ScriptedAdSdk.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "support/BorrowedClock.h"
#include "support/BorrowedStore.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {
namespace {

// Fills in what the two mines share, so the save id and the three staff offers are what tells one
// from the other. The function has the name of the game's own class, which is why MineOf below has
// to write ::tycoon::Mine.
MineContent Mine(std::int32_t saveId, ManagerAsset manager, OptimizerAsset optimizer,
                 InsiderAsset insider) {
  MineContent mine;
  mine.data._incomeString = "10";
  mine.data._upgradeCostString = "10";
  mine.data._duration = 100;
  mine.data._upgrade2MultiplierInt = 3;
  mine.data._saveId = saveId;
  mine.data._mineAsset._mineNameKey = "mine_" + std::to_string(saveId);
  mine.data._managerAsset = std::move(manager);
  mine.data._optimizerAsset = std::move(optimizer);
  mine.data._insiderAsset = std::move(insider);
  return mine;
}

// Mine 1, the tutorial mine, takes money for everyone; mine 2 a video, gold and money.
GameContent Content() {
  // The prices are set around a purse of 1000 money and no gold: 15, 100 and 40 can be paid, 1500
  // money and 6 gold cannot. The number after an insider's price is the multiplier its dialog
  // shows, so 2 becomes "X2" and 3 becomes "X3".
  GameContent content;
  content.mines.push_back(Mine(1, {1, "Mira", "staff/manager-01", BoostCurrency::Dollars, "15"},
                               {2, "Tobin", "staff/optimizer-01", BoostCurrency::Dollars, "100"},
                               {3, "Odile", "staff/insider-01", BoostCurrency::Dollars, "40", 2}));
  content.mines.push_back(Mine(2, {4, "Pell", "staff/manager-02", BoostCurrency::Advertising, ""},
                               {5, "Ysolde", "staff/optimizer-02", BoostCurrency::Gold, "6"},
                               {6, "Caspar", "staff/insider-02", BoostCurrency::Dollars, "1500", 3}));
  return content;
}

ScreenPictures Pictures() {
  ScreenPictures pictures;
  // The order counts: the first picture stands beside money prices, the second beside gold ones.
  pictures.staffDialogs = {"ui/money", "ui/gold"};
  return pictures;
}

// Runs a whole Game on fakes that the tests keep hold of, so a test can write the save, finish a
// video or read the sound log from outside. The Game is built with the fixture but not started; a
// test first prepares the store or its listeners, then calls Start(). Members are destroyed in
// reverse order, so the fakes declared above the game outlive it.
class StaffHireDialogTest : public ::testing::Test {
 protected:
  StaffHireDialogTest() {
    // A returning player: the consent dialog, which blocks every press beneath it, stays shut.
    store.SetInt(SaveKeys::PrivacyPolicyKey, 1);
    // Enough for mine 1's offers but short of mine 2's insider at 1500. No gold is given.
    store.SetString(SaveKeys::MoneyKey, "1000");
    // Both mines count as opened already, under the same ids that Content() gives them.
    for (std::int32_t id : {1, 2}) store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
  }

  // Kept apart from the constructor so that a test can still change the store or subscribe before
  // the game runs.
  void Start() {
    // Each dialog is tried on its own here, one pressed while another stands open: what a dialog
    // blocks beneath it is the whole scene's to test.
    for (const char* dialog : {"manager-dialog/dialog", "optimizer-dialog/dialog",
                               "insider-dialog/dialog", "no-resources-dialog/dialog"}) {
      tree.GetAny(dialog).SetBlocksPressesBeneath(false);
    }
    game.Start();
  }
  void Frame() { game.Frame(0.25); }
  // A frame is a quarter of a second, so Seconds(1) runs four. That is the interval at which the
  // ad coordinator repeats its word.
  void Seconds(int n) {
    for (int i = 0; i < 4 * n; ++i) Frame();
  }

  // Asks the whole chain of parents: a widget that is on inside a dialog that is shut does not
  // count as shown.
  bool Shown(const std::string& id) { return tree.GetAny(id).ActiveInHierarchy(); }
  const std::string& TextOf(const std::string& id) { return tree.Get<Text>(id).Content(); }
  Button& ButtonOf(const std::string& id) { return tree.Get<Button>(id); }
  // Counts the log entries that name the switch sound, from the start of the run. Tests therefore
  // take the count before a press and compare it afterwards.
  std::size_t Clicks() {
    std::size_t n = 0;
    for (const std::string& entry : audio.Log()) n += entry.find("switch") != std::string::npos;
    return n;
  }
  ::tycoon::Mine& MineOf(std::int32_t saveId) { return *model.FindMine(saveId); }

  const std::string root = TYCOON_SOURCE_DIR;
  // The service settings are the shipped ones, unlike the mines, which are made up here.
  const ServiceSettings settings = ServiceSettings::Load(root + "/content/settings.json");
  ScriptedAdSdk adSdk;
  ScriptedAnalyticsSdk analyticsSdk;
  RecordingAudioOutput audio;
  MemoryKeyValueStore store;
  ManualClock clock;
  RecordingAppHost app;
  MemoryStringTables strings;
  const ScreenPictures pictures = Pictures();
  const MotionContent motion;
  Game game{GameSetup{Content(), std::make_unique<testing::BorrowedStore>(store),
                      std::make_unique<testing::BorrowedClock>(clock),
                      GameSetup::Platform{settings, adSdk, analyticsSdk, audio, app},
                      GameSetup::Views{strings, pictures, motion}}};
  // These three refer into the game, so they have to be declared after it.
  GameModel& model = game.Model();
  GameServices& services = *game.Services();
  WidgetTree& tree = *game.Tree();
};

TEST_F(StaffHireDialogTest, TheBuyButtonIsOffUntilTheAdCoordinatorFirstSaysWhetherAVideoIsReady) {
  // Heard before the dialogs hear it (they subscribe when the start tells them they are shown):
  // the coordinator's first word finds every buy button off.
  int words = 0;
  Subscriptions subscriptions;
  subscriptions.Add(services.Ads().IsAdLoadedEvent, [&](bool) {
    // Later words find the buttons already on, so the first one alone is judged.
    if (++words > 1) return;
    for (const char* button : {"manager-dialog/buy-button", "optimizer-dialog/buy-button",
                               "insider-dialog/buy-button"}) {
      EXPECT_FALSE(ButtonOf(button).Enabled()) << button;
      EXPECT_FALSE(ButtonOf(button).Interactable()) << button;
    }
  });
  Start();  // the coordinator says so at its start, then every second
  // Without this the test would pass if the event never came, since the checks above sit inside
  // its handler.
  ASSERT_GE(words, 1);
  for (const char* button : {"manager-dialog/buy-button", "optimizer-dialog/buy-button",
                             "insider-dialog/buy-button"}) {
    // No video is loaded here, but no video offer is open either, so nothing holds the buttons
    // back or dims their group.
    EXPECT_TRUE(ButtonOf(button).Enabled()) << button;
  }
  EXPECT_FLOAT_EQ(tree.Get<Group>("manager-dialog/buy-group").Alpha(), 1.0f);
}

// Opens the offers one after another in the same running game, so a row also shows whether the
// dialog cleared away what an earlier offer left in it.
TEST_F(StaffHireDialogTest, AnOfferShowsItsPictureNameAndPriceInItsCurrencyOrAVideoInstead) {
  Start();
  struct Case {
    std::int32_t mine;
    // The mine's method that opens the dialog. The numbers do not follow the staff order: Automate
    // opens the manager, Upgrade1 the insider and Upgrade2 the optimizer.
    void (Mine::*button)();
    const char* dialog;
    const char* name;
    const char* picture;
    const char* price;  // null: a video, no price
    const char* currency;
    const char* multiplier;  // null: the dialog has none
    bool affordable;         // with 1000 money and no gold; a video asks nothing
  };
  // With 1000 money and no gold, 15 and 40 can be paid, while 1500 (shown as "1.50 K") and 6 gold
  // cannot.
  const std::vector<Case> cases = {
      {1, &Mine::Automate, "manager-dialog", "Mira", "staff/manager-01", "15", "ui/money", nullptr,
       true},
      {2, &Mine::Automate, "manager-dialog", "Pell", "staff/manager-02", nullptr, "", nullptr,
       true},
      {2, &Mine::Upgrade2, "optimizer-dialog", "Ysolde", "staff/optimizer-02", "6", "ui/gold",
       nullptr, false},
      {2, &Mine::Upgrade1, "insider-dialog", "Caspar", "staff/insider-02", "1.50 K", "ui/money",
       "X3", false},
      {1, &Mine::Upgrade1, "insider-dialog", "Odile", "staff/insider-01", "40", "ui/money", "X2",
       true},
      // The manager dialog again, after a video offer: the price and its icon come back.
      {1, &Mine::Automate, "manager-dialog", "Mira", "staff/manager-01", "15", "ui/money", nullptr,
       true},
  };
  for (const Case& c : cases) {
    const std::string d = c.dialog;
    SCOPED_TRACE(d + " of mine " + std::to_string(c.mine));
    (MineOf(c.mine).*c.button)();
    EXPECT_TRUE(Shown(d + "/dialog"));
    EXPECT_EQ(TextOf(d + "/name-text"), c.name);
    EXPECT_EQ(tree.Get<Image>(d + "/staff-image").Picture(), c.picture);
    EXPECT_TRUE(Shown(d + "/buy-button"));
    EXPECT_FALSE(Shown(d + "/ok-button"));
    EXPECT_EQ(ButtonOf(d + "/buy-button").Affordable(), c.affordable);
    if (c.price) {
      EXPECT_EQ(TextOf(d + "/price-text"), c.price);
      EXPECT_TRUE(Shown(d + "/price-text"));
      EXPECT_TRUE(Shown(d + "/currency-icon"));
      EXPECT_EQ(tree.Get<Image>(d + "/currency-icon").Picture(), c.currency);
      EXPECT_FALSE(Shown(d + "/ad-icon"));
    } else {
      // The text must be emptied as well as hidden, so that no price of an earlier offer stays
      // behind in it.
      EXPECT_EQ(TextOf(d + "/price-text"), "");
      EXPECT_FALSE(Shown(d + "/price-text"));
      EXPECT_FALSE(Shown(d + "/currency-icon"));
      EXPECT_TRUE(Shown(d + "/ad-icon"));
    }
    if (c.multiplier) {
      EXPECT_EQ(TextOf(d + "/multiplier-text"), c.multiplier);
    } else {
      // The widget must not exist at all in this dialog; one that is merely hidden would fail
      // here.
      EXPECT_EQ(tree.Find(d + "/multiplier-text"), nullptr);
    }
    // Shuts the dialog so that the next row's opening is a real one.
    ASSERT_TRUE(tree.Press(d + "/close-button"));
    EXPECT_FALSE(Shown(d + "/dialog"));
  }
}

// No frame is run between the press and the checks: hiring, payment and closing all happen within
// the press itself. The price of 15 leaves 985 of 1000.
TEST_F(StaffHireDialogTest, AMoneyOfferIsPaidAtOnceAndTheDialogClosesWithAClick) {
  Start();
  MineOf(1).Automate();
  // Taken after the dialog has opened, so that a sound of the opening is not counted as the click
  // of the purchase.
  const std::size_t clicks = Clicks();
  ASSERT_TRUE(tree.Press("manager-dialog/buy-button"));
  EXPECT_TRUE(MineOf(1).IsAutomated());
  EXPECT_EQ(model.Wallet().Money(), BigRational(985));
  EXPECT_FALSE(Shown("manager-dialog/dialog"));
  EXPECT_EQ(Clicks(), clicks + 1);
}

// A buy button that cannot be afforded still takes the press. The wallet then reports the
// shortage, nothing is charged and the dialog stays up.
TEST_F(StaffHireDialogTest, AnOfferThePlayerCannotPayLeavesTheDialogOpen) {
  Start();
  int shortages = 0;
  Subscriptions subscriptions;
  subscriptions.Add(model.Wallet().NotEnoughResourcesEvent,
                    [&](const BigRational&, Deposit::Currency) { ++shortages; });
  MineOf(2).Upgrade1();  // 1500 of 1000
  ASSERT_TRUE(tree.Press("insider-dialog/buy-button"));
  EXPECT_EQ(shortages, 1);
  EXPECT_TRUE(Shown("insider-dialog/dialog"));
  EXPECT_EQ(model.Wallet().Money(), BigRational(1000));
  // The insider dialog is still open here. The press below gets through to the optimizer because
  // Start() took the blocking away.
  MineOf(2).Upgrade2();  // 6 gold of none
  ASSERT_TRUE(tree.Press("optimizer-dialog/buy-button"));
  EXPECT_EQ(shortages, 2);
  EXPECT_TRUE(Shown("optimizer-dialog/dialog"));
}

// The buy button says whether its price can be paid, in the offer's currency, as the balances
// move while the dialog is open.
TEST_F(StaffHireDialogTest, TheBuyButtonSaysWhetherThePriceCanBePaidNow) {
  Start();
  MineOf(2).Upgrade1();  // 1500 money of 1000
  EXPECT_EQ(ButtonOf("insider-dialog/buy-button").Affordable(), false);
  // 2000 would cover a price of 1500 if the two balances were mixed up.
  model.Wallet().GetIncomeGold(BigRational(2000));  // gold pays no money price
  EXPECT_EQ(ButtonOf("insider-dialog/buy-button").Affordable(), false);
  // This brings the money to exactly 1500, and a balance equal to the price is enough. Spending 1
  // just below leaves 1499, which is not.
  model.Wallet().GetIncomeFromMine(BigRational(500));
  EXPECT_EQ(ButtonOf("insider-dialog/buy-button").Affordable(), true);
  model.Wallet().TryBuyMoney(BigRational(1));
  EXPECT_EQ(ButtonOf("insider-dialog/buy-button").Affordable(), false);
  ASSERT_TRUE(tree.Press("insider-dialog/close-button"));

  MineOf(2).Upgrade2();  // 6 gold of 2000
  EXPECT_EQ(ButtonOf("optimizer-dialog/buy-button").Affordable(), true);
  // Leaves 5 gold, one short of the price of 6.
  model.Wallet().TryBuyGold(BigRational(1995));
  EXPECT_EQ(ButtonOf("optimizer-dialog/buy-button").Affordable(), false);
  // Hired, only OK is left: it asks nothing.
  model.Wallet().GetIncomeGold(BigRational(1));
  // The one gold added above makes exactly 6, and the purchase takes them all.
  ASSERT_TRUE(tree.Press("optimizer-dialog/buy-button"));
  MineOf(2).Upgrade2();
  EXPECT_TRUE(Shown("optimizer-dialog/ok-button"));
  // The purse holds no gold now, so judging the old price of 6 would give false.
  EXPECT_EQ(ButtonOf("optimizer-dialog/buy-button").Affordable(), true);
}

// Follows a video offer through its stages: no video ready, video ready, video playing, reward
// given. The mine is automated and the dialog closed at the last stage, not at the press.
TEST_F(StaffHireDialogTest, AVideoOfferWaitsForAVideoAndClosesOnlyWhenTheRewardArrives) {
  Start();
  MineOf(2).Automate();
  // Gives the coordinator time to report that no video is loaded.
  Seconds(1);
  EXPECT_FALSE(ButtonOf("manager-dialog/buy-button").IsPressable());
  EXPECT_FLOAT_EQ(tree.Get<Group>("manager-dialog/buy-group").Alpha(), 0.55f);
  EXPECT_TRUE(Shown("manager-dialog/loading-ad-status"));
  EXPECT_FALSE(tree.Press("manager-dialog/buy-button"));

  adSdk.SetLoaded(true);
  // The dialog learns of the loaded video from the coordinator's next word, which can take up to a
  // second.
  Seconds(1);
  EXPECT_TRUE(ButtonOf("manager-dialog/buy-button").IsPressable());
  EXPECT_FLOAT_EQ(tree.Get<Group>("manager-dialog/buy-group").Alpha(), 1.0f);
  EXPECT_FALSE(Shown("manager-dialog/loading-ad-status"));

  ASSERT_TRUE(tree.Press("manager-dialog/buy-button"));
  EXPECT_TRUE(Shown("manager-dialog/dialog"));  // the video plays; the reward comes at its end
  // A frame passes while the video is still running, to show that time alone brings no reward.
  Frame();
  EXPECT_FALSE(MineOf(2).IsAutomated());
  EXPECT_TRUE(Shown("manager-dialog/dialog"));
  adSdk.FinishVideo();
  Frame();
  EXPECT_TRUE(MineOf(2).IsAutomated());
  EXPECT_FALSE(Shown("manager-dialog/dialog"));
}

TEST_F(StaffHireDialogTest, AnAlreadyHiredStaffMemberShowsOnlyTheOkButton) {
  // Has to be written before Start(), so that the mine comes up with its manager already hired.
  store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 2), 1);
  Start();
  MineOf(2).Automate();  // the video offer, hired already
  EXPECT_TRUE(Shown("manager-dialog/ok-button"));
  EXPECT_FALSE(Shown("manager-dialog/buy-button"));
  Seconds(1);  // no video ready: the hidden buy button stays on, no loading shown
  EXPECT_TRUE(ButtonOf("manager-dialog/buy-button").Enabled());
  // Active() asks for the widget's own flag. Shown() would also be false merely because a parent
  // is hidden, and would prove less.
  EXPECT_FALSE(tree.GetAny("manager-dialog/loading-ad-status").Active());
  const std::size_t clicks = Clicks();
  ASSERT_TRUE(tree.Press("manager-dialog/ok-button"));
  EXPECT_FALSE(Shown("manager-dialog/dialog"));
  EXPECT_EQ(Clicks(), clicks + 1);
}

// Both mines share one insider dialog, so the second opening must replace the mine as well as the
// texts. Mine 1's price of 40 leaves 960; a hire for mine 2 would have needed 1500.
TEST_F(StaffHireDialogTest, TheBuyButtonHiresForTheMineWhoseDialogWasOpenedLast) {
  Start();
  MineOf(2).Upgrade1();
  MineOf(1).Upgrade1();
  ASSERT_TRUE(tree.Press("insider-dialog/buy-button"));
  EXPECT_TRUE(store.GetInt(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, 1), 0) == 1);
  EXPECT_FALSE(store.GetInt(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, 2), 0) == 1);
  EXPECT_EQ(model.Wallet().Money(), BigRational(960));
}

TEST_F(StaffHireDialogTest, EachDialogShowsItsTutorialArrowAtItsOwnLevel) {
  store.SetInt(SaveKeys::TutorialLevelKey, 3);
  Start();
  struct Case {
    std::int32_t level;
    bool manager, insider, optimizer;
  };
  // The rows must rise by one level at a time, because the loop moves the tutorial on once after
  // each row. Levels 3 and 7 are the neighbours on either side, where no arrow is on.
  const std::vector<Case> cases = {
      {3, false, false, false}, {4, true, false, false}, {5, false, true, false},
      {6, false, false, true},  {7, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_EQ(model.Tutorial().TutorialLevel(), c.level);
    // The dialogs stay shut throughout, so the arrow's own flag is read; Shown() would be false at
    // every level.
    EXPECT_EQ(tree.GetAny("manager-dialog/tutorial-arrow").Active(), c.manager);
    EXPECT_EQ(tree.GetAny("insider-dialog/tutorial-arrow").Active(), c.insider);
    EXPECT_EQ(tree.GetAny("optimizer-dialog/tutorial-arrow").Active(), c.optimizer);
    model.Tutorial().InreaseTutorialLevel();
  }
}

TEST_F(StaffHireDialogTest, AHiddenDialogHoldsNoSubscriptionsAndShowingItAgainSubscribesOnce) {
  Start();
  DialogController& dialogs = model.Dialogs();
  Widget& view = tree.GetAny("manager-dialog");
  // Counted while the manager dialog is subscribed. Other listeners share these two events, so
  // hiding this dialog must lower the counts by exactly one, not to zero.
  const std::size_t adListeners = services.Ads().IsAdLoadedEvent.SubscriberCount();
  const std::size_t tutorialListeners = model.Tutorial().TutorialLevelChanged.SubscriberCount();
  // The second round catches a subscription that survives hiding, or one that is added twice on
  // showing.
  for (int round = 0; round < 2; ++round) {
    // This switches the dialog's whole view off, not the inner "manager-dialog/dialog" that opens
    // and closes with an offer.
    view.SetActive(false);
    EXPECT_EQ(dialogs.ManagerDialogEvent.SubscriberCount(), 0u);
    EXPECT_EQ(dialogs.CloseManagerDialogEvent.SubscriberCount(), 0u);
    EXPECT_EQ(services.Ads().IsAdLoadedEvent.SubscriberCount(), adListeners - 1);
    EXPECT_EQ(model.Tutorial().TutorialLevelChanged.SubscriberCount(), tutorialListeners - 1);
    EXPECT_EQ(ButtonOf("manager-dialog/buy-button").Pressed.SubscriberCount(), 0u);
    view.SetActive(true);
    EXPECT_EQ(dialogs.ManagerDialogEvent.SubscriberCount(), 1u);
    EXPECT_EQ(dialogs.CloseManagerDialogEvent.SubscriberCount(), 1u);
    EXPECT_EQ(services.Ads().IsAdLoadedEvent.SubscriberCount(), adListeners);
    EXPECT_EQ(ButtonOf("manager-dialog/buy-button").Pressed.SubscriberCount(), 1u);
  }
  // Once subscribed, one press is one hire request. Shown again, the buy button waits for the
  // coordinator's next word, within a second.
  MineOf(1).Automate();
  EXPECT_FALSE(ButtonOf("manager-dialog/buy-button").IsPressable());
  Seconds(1);
  ASSERT_TRUE(tree.Press("manager-dialog/buy-button"));
  // One payment of 15; a request that was sent twice could have been charged twice.
  EXPECT_EQ(model.Wallet().Money(), BigRational(985));
}

}  // namespace
}  // namespace tycoon
