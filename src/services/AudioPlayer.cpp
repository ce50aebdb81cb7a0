/*
 * Plays the background music and the sound effects, each behind its own switch. The effect methods
 * all go through PlayEffect, which tests the effect switch at the moment of the call; the music
 * switch instead changes together with starting or stopping its source. The constructor starts no
 * source.
 */
#include "services/AudioPlayer.h"

namespace tycoon {

AudioPlayer::AudioPlayer(Sources sources)
    : _backgroundMusicAudioSource(sources.backgroundMusic),
      _coinDropAudioSource(sources.coinDrop),
      _openAudioSource(sources.open),
      _switchAudioSource(sources.switchSound),
      _upgradeAudioSource(sources.upgrade) {}

void AudioPlayer::OnMusicButtonClick() {
  if (_isMusicOn) {
    StopMusic();
  } else {
    PlayMusic();
  }
}

void AudioPlayer::PlayMusic() {
  // A source that is already playing is left alone, so a repeated call does not call Play on it
  // again.
  if (!_backgroundMusicAudioSource.IsPlaying()) _backgroundMusicAudioSource.Play();
  _isMusicOn = true;
}

void AudioPlayer::StopMusic() {
  if (_backgroundMusicAudioSource.IsPlaying()) _backgroundMusicAudioSource.Stop();
  _isMusicOn = false;
}

// Only the flag flips: an effect already sounding is not stopped here.
void AudioPlayer::OnSoundButtonClick() { _isSoundEffectOn = !_isSoundEffectOn; }

void AudioPlayer::PlayClickSound() { PlayEffect(_switchAudioSource); }
void AudioPlayer::PlayCoinDropSound() { PlayEffect(_coinDropAudioSource); }
void AudioPlayer::PlayOpenSound() { PlayEffect(_openAudioSource); }
void AudioPlayer::PlaySwitchSound() { PlayEffect(_switchAudioSource); }
void AudioPlayer::PlayUpgradeSound() { PlayEffect(_upgradeAudioSource); }

void AudioPlayer::PlayEffect(AudioSource& source) {
  if (_isSoundEffectOn) source.Play();
}

}  // namespace tycoon
