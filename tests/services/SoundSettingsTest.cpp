/*
 * Checks the sound settings dialog together with the audio player it controls. Presses go through
 * the widget tree to the toggles, whose change event has two followers: a SwitchToggle that
 * updates the look and the SoundSettings that switch the player. The player drives recording
 * sources, and the tests compare their shared log, where order matters as much as content.
 */
#include "services/SoundSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/RecordingAudioOutput.h"
#include "services/SwitchToggle.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {
namespace {

using Log = std::vector<std::string>;

const ServiceSettings::SwitchLook Look{
    Color::FromBytes(185, 191, 214, 255), Color::FromBytes(255, 255, 255, 255),
    Color::FromBytes(31, 157, 85, 255), Color::FromBytes(250, 250, 210, 255), Vector3{-16, 0, 0}};

// The settings dialog as the scene builds it, over a player on recording sources.
class SoundSettingsTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the settings are already in place when visibility is
  // announced. Clearing the log leaves each test with just the sounds it causes.
  SoundSettingsTest() {
    tree.AnnounceVisibility();
    output.ClearLog();
  }

  // The order of these members matters: the player refers to the sources, and the looks and
  // settings refer to the built widgets and the player. They are destroyed in reverse, so users go
  // before what they use.
  RecordingAudioOutput output;
  std::unique_ptr<RecordingAudioSource> music = output.CreateRecording("music");
  std::unique_ptr<RecordingAudioSource> coinDrop = output.CreateRecording("coin");
  std::unique_ptr<RecordingAudioSource> open = output.CreateRecording("open");
  std::unique_ptr<RecordingAudioSource> switchSound = output.CreateRecording("switch");
  std::unique_ptr<RecordingAudioSource> upgrade = output.CreateRecording("upgrade");
  // Matched by position, and the five share one type, so two swapped sources would still compile.
  AudioPlayer player{{*music, *coinDrop, *open, *switchSound, *upgrade}};
  WidgetTree tree;
  SoundSettings::Built built = SoundSettings::Build(tree, tree.Root(), Look);
  SwitchToggle musicLook{built.widgets.musicToggle, built.musicHandle,
                         {Look.backgroundActive, Look.handleActive}};
  SwitchToggle soundLook{built.widgets.soundToggle, built.soundHandle,
                         {Look.backgroundActive, Look.handleActive}};
  SoundSettings settings{built.widgets, player};
};

TEST_F(SoundSettingsTest, OpenAndCloseClickAndShowOrHideTheDialog) {
  EXPECT_FALSE(tree.GetAny("sound-settings/dialog").ActiveInHierarchy());
  ASSERT_TRUE(tree.Press("sound-settings/open-button"));
  EXPECT_TRUE(tree.GetAny("sound-settings/dialog").ActiveInHierarchy());
  // Until it finishes, the click counts as still playing, and the next press would be logged as
  // "restart switch" instead of "play switch".
  switchSound->Finish();
  ASSERT_TRUE(tree.Press("sound-settings/close-button"));
  EXPECT_FALSE(tree.GetAny("sound-settings/dialog").ActiveInHierarchy());
  EXPECT_EQ(output.Log(), (Log{"play switch", "play switch"}));
}

// The click comes before the switch changes: off clicks, on is silent.
TEST_F(SoundSettingsTest, SoundEffectsOffClicksOnceAndOnAgainPlaysNothing) {
  ASSERT_TRUE(tree.Press("sound-settings/open-button"));
  switchSound->Finish();
  output.ClearLog();
  ASSERT_TRUE(tree.Press("sound-settings/sound-toggle"));
  EXPECT_FALSE(player.IsSoundEffectOn());
  EXPECT_EQ(output.Log(), (Log{"play switch"}));
  switchSound->Finish();
  ASSERT_TRUE(tree.Press("sound-settings/sound-toggle"));
  EXPECT_TRUE(player.IsSoundEffectOn());
  EXPECT_EQ(output.Log(), (Log{"play switch"}));
}

TEST_F(SoundSettingsTest, MusicOffAndOnStartsItAgainFromTheBeginning) {
  music->Play();  // as the scene starts it
  ASSERT_TRUE(tree.Press("sound-settings/open-button"));
  switchSound->Finish();
  output.ClearLog();
  ASSERT_TRUE(tree.Press("sound-settings/music-toggle"));
  EXPECT_FALSE(player.IsMusicOn());
  ASSERT_TRUE(tree.Press("sound-settings/music-toggle"));
  EXPECT_TRUE(player.IsMusicOn());
  // The first click is not finished before the second press, hence "restart switch". In both
  // presses the click comes before the change to the music.
  EXPECT_EQ(output.Log(), (Log{"play switch", "stop music", "restart switch", "play music"}));
}

// A switch changed elsewhere while the view was hidden: shown again, the toggle says what plays,
// and its next press turns it the other way instead of doing nothing.
TEST_F(SoundSettingsTest, ShownAgainTheTogglesFollowTheSwitchesAndEachHandlerIsBoundOnce) {
  Widget& view = tree.GetAny("sound-settings");
  view.SetActive(false);
  player.StopMusic();
  // The hidden toggle still says on although the player's music is off; showing the view has to
  // bring the two together.
  EXPECT_TRUE(built.widgets.musicToggle.Value());
  // Shows the view three times, hiding it after the first two and leaving it visible after the
  // third. A handler added at each showing but not removed at hiding would push the subscriber
  // count below past 2.
  for (int i = 0; i < 3; ++i) {
    view.SetActive(true);
    view.SetActive(i == 2);
  }
  EXPECT_FALSE(built.widgets.musicToggle.Value());
  EXPECT_EQ(built.musicHandle.Position(), (Vector3{-16, 0, 0}));  // its look followed
  ASSERT_TRUE(tree.Press("sound-settings/open-button"));
  switchSound->Finish();
  output.ClearLog();
  ASSERT_TRUE(tree.Press("sound-settings/music-toggle"));
  EXPECT_TRUE(player.IsMusicOn());
  EXPECT_EQ(output.Log(), (Log{"play switch", "play music"}));
  EXPECT_EQ(built.widgets.musicToggle.ValueChanged.SubscriberCount(), 2u);  // look and settings
}

TEST_F(SoundSettingsTest, AHiddenViewIgnoresItsToggles) {
  tree.GetAny("sound-settings").SetActive(false);
  // The toggle's value changes, but while the view is hidden the settings do not pass it on, so
  // the player keeps its state and no click sounds.
  built.widgets.soundToggle.SetValue(false);
  EXPECT_TRUE(player.IsSoundEffectOn());
  EXPECT_TRUE(output.Log().empty());
}

}  // namespace
}  // namespace tycoon
