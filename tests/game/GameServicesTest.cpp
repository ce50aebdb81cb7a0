/*
 * Runs a whole game on scripted ad and analytics back ends and a recording audio output, and
 * checks that the services come up with the model and react to the economy. The fixture owns the
 * back ends, the store and the clock, and the game borrows them. The test acts on the model, ends
 * videos and runs frames by hand, then reads the effects from the recorded calls, events and
 * sounds.
 */
#include "game/GameServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Subscriptions.h"
#include "game/ContentLoader.h"
#include "game/Game.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/RecordingAppHost.h"
#include "platform/testing/RecordingAudioOutput.h"
#include "platform/testing/ScriptedAdSdk.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "support/BorrowedClock.h"
#include "support/BorrowedStore.h"

namespace tycoon {
namespace {

using Texts = std::vector<std::string>;

class GameServicesTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the save is filled when the game already exists
  // but before the test calls Start.
  GameServicesTest() {
    store.SetString(SaveKeys::MoneyKey, "100000000000");
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 3), 1);
  }

  // Flattens each event to its first parameter: a string stands alone ("insider_3"), a number
  // follows the event's name ("level_up 1"). An event without parameters makes at(0) throw.
  Texts Reported() const {
    Texts values;
    for (const auto& e : analyticsSdk.Events()) {
      const auto& value = e.parameters.at(0).value;
      values.push_back(std::holds_alternative<std::string>(value)
                           ? std::get<std::string>(value)
                           : e.name + " " + std::to_string(std::get<std::int64_t>(value)));
    }
    return values;
  }
  void Frame() { game.Frame(1.0 / 3.0); }

  const std::string root = TYCOON_SOURCE_DIR;
  const ServiceSettings settings = ServiceSettings::Load(root + "/content/settings.json");
  // Declared before the game, which uses them, so they are built earlier and destroyed later.
  ScriptedAdSdk adSdk;
  ScriptedAnalyticsSdk analyticsSdk;
  RecordingAudioOutput audio;
  MemoryKeyValueStore store;
  ManualClock clock;
  RecordingAppHost app;
  Game game{GameSetup{ContentLoader::LoadFolder(root + "/content"),
                      std::make_unique<testing::BorrowedStore>(store),
                      std::make_unique<testing::BorrowedClock>(clock),
                      GameSetup::Platform{settings, adSdk, analyticsSdk, audio, app}, std::nullopt}};
  GameModel& model = game.Model();
  GameServices& services = *game.Services();
};

TEST_F(GameServicesTest, TheServicesStartWithTheModelAndTheEconomyReachesThem) {
  Subscriptions subscriptions;
  game.Start(7);
  EXPECT_EQ(adSdk.Calls(), (Texts{"mute on", "initialize 647", "listener set", "show 16"}));
  EXPECT_EQ(adSdk.AppKey(), settings.AdAppKey());
  EXPECT_EQ(analyticsSdk.PendingChecks(), 1u);
  EXPECT_EQ(Analytics::GameAnalytics::gameAnalytics, &services.Analytics());
  EXPECT_EQ(audio.Log(), (Texts{"play " + settings.Sounds().backgroundMusic}));
  // The check left pending by the start is answered before the first events are expected.
  analyticsSdk.CompleteChecks(AnalyticsDependencyStatus::Available);

  // A mine bought: its sound and its event; the tutorial mine's opening ends tutorial step 1.
  audio.ClearLog();
  model.FindMine(1)->Open();
  EXPECT_EQ(audio.Log(), (Texts{"play " + settings.Sounds().open}));
  EXPECT_EQ(Reported(), (Texts{"level_up 1", "tutorial_complete 1"}));

  // Mine 3's insider is paid by video: through the coordinator and the dispatcher.
  analyticsSdk.ClearEvents();
  adSdk.SetLoaded(true);
  model.FindMine(3)->HireInsider();
  EXPECT_EQ(adSdk.RewardedShowCount(), 1);
  adSdk.FinishVideo();
  // The reward is checked only after a frame, which gives the dispatcher its turn.
  Frame();
  EXPECT_EQ(Reported(), (Texts{"ad_insider", "insider_3"}));
  EXPECT_EQ(store.GetInt(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, 3), 0), 1);

  // The accelerator by video: the mines see it running.
  bool multiplied = false;
  // Keeps the flag of the latest event only, so the last check tells the current state.
  subscriptions.Add(model.FindMine(3)->IncomeEvent,
                    [&](const BigRational&, bool on) { multiplied = on; });
  services.Ads().TurnMultiplyMoney();
  adSdk.FinishVideo();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(services.Accelerator().IsMultiplied());
  EXPECT_TRUE(multiplied);
}

}  // namespace
}  // namespace tycoon
