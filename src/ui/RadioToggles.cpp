#include "ui/RadioToggles.h"

#include "economy/SoundEffects.h"

namespace tycoon {

RadioToggles::RadioToggles(std::vector<Toggle*> options, std::function<void(std::size_t)> chosen,
                           SoundEffects* audio)
    : _options(std::move(options)), _chosen(std::move(chosen)), _audio(audio) {
  for (std::size_t i = 0; i < _options.size(); ++i) {
    _subscriptions.Add(_options[i]->ValueChanged, [this, i](bool) {
      if (_audio) _audio->PlayClickSound();
      _chosen(i);
      // A press on the option already on turns it off: it stays on.
      Show(_shown);
    });
  }
}

void RadioToggles::Show(std::size_t chosen) {
  _shown = chosen;
  for (std::size_t i = 0; i < _options.size(); ++i) _options[i]->SetValueWithoutNotify(i == chosen);
}

}  // namespace tycoon
