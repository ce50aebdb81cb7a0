#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Subscriptions.h"
#include "toolkit/Toggle.h"

namespace tycoon {

class SoundEffects;

// A row of toggles of which exactly one is on, as a model's choice: a press chooses its option
// (with a click), and the row shows whatever the model says is chosen.
//
//   RadioToggles row(options, [&](std::size_t i) { choice.Choose(Quantity(i)); }, &audio);
//   row.Show(current);  // at the start and at every change of the model
class RadioToggles {
 public:
  RadioToggles(std::vector<Toggle*> options, std::function<void(std::size_t)> chosen,
               SoundEffects* audio);
  RadioToggles(const RadioToggles&) = delete;
  RadioToggles& operator=(const RadioToggles&) = delete;

  void Show(std::size_t chosen);

 private:
  std::vector<Toggle*> _options;
  std::function<void(std::size_t)> _chosen;
  SoundEffects* _audio;
  std::size_t _shown = 0;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
