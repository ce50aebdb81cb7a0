/*
 * Creates the audio sources and player, adds the service objects to the model's scene, and makes
 * them reachable from the economy as its partners. The player is held here while the other
 * services are created in the scene, so the destructor has to withdraw the pointers it handed to
 * the model. The model must therefore still exist when the services are destroyed.
 */
#include "game/GameServices.h"

namespace tycoon {

GameServices::GameServices(GameModel& model, const ServiceSettings& settings,
                           RewardedVideoSdk& adSdk, AnalyticsSdk& analyticsSdk,
                           AudioOutput& audioOutput, AppHost& app,
                           MainThreadDispatcher& dispatcher)
    : _model(model), _app(app) {
  const ServiceSettings::SoundClips& clips = settings.Sounds();
  _backgroundMusic = audioOutput.CreateSource(clips.backgroundMusic, true);
  _coinDrop = audioOutput.CreateSource(clips.coinDrop, false);
  _open = audioOutput.CreateSource(clips.open, false);
  _switch = audioOutput.CreateSource(clips.switchSound, false);
  _upgrade = audioOutput.CreateSource(clips.upgrade, false);
  _audioPlayer = std::make_unique<AudioPlayer>(
      AudioPlayer::Sources{*_backgroundMusic, *_coinDrop, *_open, *_switch, *_upgrade});
  // The music starts by itself with the scene; no operation of the player starts it.
  _backgroundMusic->Play();

  Scene& scene = model.Objects();
  RoutineScheduler& routines = model.Loop().Routines();
  _analytics = &scene.Create<Analytics::GameAnalytics>(analyticsSdk);
  _incomeMultiplier = &scene.Create<IncomeMultiplier>(model.Store(), model.Clock(), routines);
  // Takes the income multiplier by reference, so that one has to be created first.
  _appoint = &scene.Create<Appoint>(model.Store(), model.Clock(), routines, adSdk,
                                    settings.AdAppKey(), model.Wallet(), *_incomeMultiplier,
                                    Analytics::GameAnalytics::Registered(),
                                    dispatcher);
  _notation = &scene.Create<NotationChoice>(model.Store());
  model.Statistics().SetAds(_appoint);

  // Starts from the current partners so that the tutorial and dialog controller set by the model's
  // constructor survive the SetPartners call below.
  EconomyPartners partners = model.Partners();
  partners.incomeMultiplier = _incomeMultiplier;
  partners.appoint = _appoint;
  partners.analytics = _analytics;
  partners.audioPlayer = _audioPlayer.get();
  model.SetPartners(partners);

  dispatcher.AttachTo(model.Loop(), _subscriptions);
}

GameServices::~GameServices() {
  _subscriptions.Clear();
  // Clears just the four partners added by the constructor; the model may still commit after this,
  // and must not keep a pointer to the player.
  EconomyPartners partners = _model.Partners();
  partners.incomeMultiplier = nullptr;
  partners.appoint = nullptr;
  partners.analytics = nullptr;
  partners.audioPlayer = nullptr;
  _model.SetPartners(partners);
  _model.Statistics().SetAds(nullptr);
}

}  // namespace tycoon
