// The app's own dialogs through the whole game: consent, sound settings and exit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;
using Texts = std::vector<std::string>;

// The first run ends without an answer and the second accepts, so the third start is the one that
// must stay quiet. Opening the two documents must not count as accepting.
TEST(AppDialogsEndToEnd, TheConsentDialogShowsAtTheFirstStartsUntilAccepted) {
  GameDriver game;
  game.Frames(1);
  ASSERT_TRUE(game.Visible("privacy-policy/dialog"));
  ASSERT_TRUE(game.Press("privacy-policy/privacy-button"));
  ASSERT_TRUE(game.Press("privacy-policy/terms-button"));
  EXPECT_EQ(game.App().opened, (Texts{"privacy.html", "terms.html"}));  // from content/settings.json
  game.Restart();  // closed without accepting: asked again
  game.Frames(1);
  ASSERT_TRUE(game.Visible("privacy-policy/dialog"));
  ASSERT_TRUE(game.Press("privacy-policy/accept-button"));
  EXPECT_FALSE(game.Visible("privacy-policy/dialog"));
  game.Restart();
  game.Frames(1);
  EXPECT_FALSE(game.Visible("privacy-policy/dialog"));
}

TEST(AppDialogsEndToEnd, SoundSettingsLastOneRunAndTheBackKeyAsksBeforeQuitting) {
  // The key is stored before the first frame, so the run begins as if consent had already been
  // given.
  GameDriver game([](KeyValueStore& store) { store.SetInt(SaveKeys::PrivacyPolicyKey, 1); });
  game.Frames(1);
  ASSERT_TRUE(game.Press("sound-settings/open-button"));
  ASSERT_TRUE(game.Press("sound-settings/sound-toggle"));
  ASSERT_TRUE(game.Press("sound-settings/music-toggle"));
  EXPECT_FALSE(game.Services().Audio().IsSoundEffectOn());
  EXPECT_FALSE(game.Services().Audio().IsMusicOn());
  // The switch on screen is checked as well as the audio state, because the two could drift apart.
  EXPECT_FALSE(game.Tree().Get<Toggle>("sound-settings/music-toggle").Value());
  ASSERT_TRUE(game.Press("sound-settings/close-button"));

  game.App().ReleaseBackKey();
  game.Frames(1);
  ASSERT_TRUE(game.Visible("exit-detector/dialog"));
  ASSERT_TRUE(game.Press("exit-detector/no-button"));
  EXPECT_FALSE(game.Visible("exit-detector/dialog"));
  // A second release after the No shows that the dialog can open more than once in a run.
  game.App().ReleaseBackKey();
  game.Frames(1);
  ASSERT_TRUE(game.Press("exit-detector/yes-button"));
  // One quit in total: the earlier No must not have asked the app to quit.
  EXPECT_EQ(game.App().quits, 1);

  game.Restart();  // neither switch is saved
  game.Frames(1);
  EXPECT_TRUE(game.Services().Audio().IsSoundEffectOn());
  EXPECT_TRUE(game.Services().Audio().IsMusicOn());
  EXPECT_TRUE(game.Tree().Get<Toggle>("sound-settings/music-toggle").Value());
}

}  // namespace
}  // namespace tycoon
