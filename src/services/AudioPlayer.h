#pragma once

#include "economy/SoundEffects.h"
#include "platform/AudioSource.h"

namespace tycoon {

// The one sound player: background music and five effects through five sources, with a music
// switch and a sound-effect switch. Neither switch is saved: both are on at every start.
class AudioPlayer : public SoundEffects {
 public:
  struct Sources {
    AudioSource& backgroundMusic;
    AudioSource& coinDrop;
    AudioSource& open;
    AudioSource& switchSound;  // also plays the click
    AudioSource& upgrade;
  };

  explicit AudioPlayer(Sources sources);

  bool IsMusicOn() const { return _isMusicOn; }
  bool IsSoundEffectOn() const { return _isSoundEffectOn; }

  void OnMusicButtonClick();
  void PlayMusic();
  void StopMusic();
  void OnSoundButtonClick();

  void PlayClickSound() override;
  void PlayCoinDropSound() override;
  void PlayOpenSound() override;
  void PlaySwitchSound();
  void PlayUpgradeSound() override;

 private:
  void PlayEffect(AudioSource& source);

  AudioSource& _backgroundMusicAudioSource;
  AudioSource& _coinDropAudioSource;
  AudioSource& _openAudioSource;
  AudioSource& _switchAudioSource;
  AudioSource& _upgradeAudioSource;
  bool _isMusicOn = true;
  bool _isSoundEffectOn = true;
};

}  // namespace tycoon
