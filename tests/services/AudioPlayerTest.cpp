/*
 * Checks which audio sources the player starts, restarts and stops, by comparing the calls that a
 * recording output has logged. Effects and music have separate switches, and the click has no
 * source of its own but uses the one of the switch sound. The order of the log matters, as each
 * test compares it as a whole.
 */
#include "services/AudioPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/RecordingAudioOutput.h"

namespace tycoon {
namespace {

using Log = std::vector<std::string>;

class AudioPlayerTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so anything logged while they were created is dropped
  // and each test starts with an empty log.
  AudioPlayerTest() { output.ClearLog(); }

  RecordingAudioOutput output;
  std::unique_ptr<RecordingAudioSource> music = output.CreateRecording("music");
  std::unique_ptr<RecordingAudioSource> coinDrop = output.CreateRecording("coin");
  std::unique_ptr<RecordingAudioSource> open = output.CreateRecording("open");
  std::unique_ptr<RecordingAudioSource> switchSound = output.CreateRecording("switch");
  std::unique_ptr<RecordingAudioSource> upgrade = output.CreateRecording("upgrade");
  // The player refers to the sources, so it is declared after them and destroyed before them.
  AudioPlayer player{{*music, *coinDrop, *open, *switchSound, *upgrade}};
};

TEST_F(AudioPlayerTest, EachEffectPlaysItsSourceAndTheClickSharesTheSwitchSource) {
  EXPECT_TRUE(player.IsMusicOn());
  EXPECT_TRUE(player.IsSoundEffectOn());
  player.PlayCoinDropSound();
  player.PlayOpenSound();
  player.PlayUpgradeSound();
  player.PlaySwitchSound();
  // The click cuts the switch sound off: one source, started again.
  player.PlayClickSound();
  // Lets the source end by itself. The next click is then logged as "play switch", while the click
  // during the sound was logged as "restart switch".
  switchSound->Finish();
  player.PlayClickSound();
  EXPECT_EQ(output.Log(), (Log{"play coin", "play open", "play upgrade", "play switch",
                               "restart switch", "play switch"}));
}

TEST_F(AudioPlayerTest, EffectsOffSilencesEveryEffectButNotTheMusic) {
  player.OnSoundButtonClick();
  EXPECT_FALSE(player.IsSoundEffectOn());
  player.PlayClickSound();
  player.PlayCoinDropSound();
  player.PlayOpenSound();
  player.PlaySwitchSound();
  player.PlayUpgradeSound();
  player.PlayMusic();
  // Five effects were asked for, the click among them, and none of them reached a source.
  EXPECT_EQ(output.Log(), (Log{"play music"}));
  player.OnSoundButtonClick();
  player.PlayOpenSound();
  EXPECT_EQ(output.Log(), (Log{"play music", "play open"}));
}

TEST_F(AudioPlayerTest, MusicSwitchStopsAndRestartsTheMusicFromTheBeginning) {
  music->Play();  // the music source starts with the scene by itself
  // Drops the "play music" of the line above, so the log below holds only what the player did.
  output.ClearLog();
  player.OnMusicButtonClick();
  EXPECT_FALSE(player.IsMusicOn());
  EXPECT_FALSE(music->IsPlaying());
  player.OnMusicButtonClick();
  EXPECT_TRUE(player.IsMusicOn());
  EXPECT_TRUE(music->IsPlaying());
  // Already playing: PlayMusic does not start it again; stopping twice stops once.
  player.PlayMusic();
  // Five calls on the player from the first button click on leave three entries: PlayMusic while
  // playing and the second StopMusic add none. StopMusic also turns the music setting off, as the
  // button does.
  player.StopMusic();
  player.StopMusic();
  EXPECT_EQ(output.Log(), (Log{"stop music", "play music", "stop music"}));
  EXPECT_FALSE(player.IsMusicOn());
}

}  // namespace
}  // namespace tycoon
