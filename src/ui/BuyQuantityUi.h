#pragma once

#include <array>
#include <cstdint>

#include "economy/BuyQuantityChoice.h"
#include "engine/Subscriptions.h"
#include "toolkit/Toggle.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"
#include "ui/RadioToggles.h"

namespace tycoon {

class SoundEffects;
class TutorialStateMachine;

// The choice of how many levels a press buys, above the mine lists: five options of which one
// is on. It shows once the tutorial is over, so that the tutorial's one-level steps stay as they
// are.
//
//   BuyQuantityUi view(BuyQuantityUi::Build(tree, assetsScreen), choice, tutorial, &audio);
//   tree.Press("buy-quantity/ten");  // choice.Value() == BuyQuantity::Ten
//
// Ids: buy-quantity, buy-quantity/one, /ten, /hundred, /milestone, /max (toggles).
class BuyQuantityUi {
 public:
  static constexpr std::size_t OptionCount = 5;
  struct Widgets {
    Widget& view;
    std::array<Toggle*, OptionCount> options;  // in the order of BuyQuantity
  };

  static Widgets Build(WidgetTree& tree, Widget& parent);

  BuyQuantityUi(const Widgets& widgets, BuyQuantityChoice& choice, TutorialStateMachine& tutorial,
                SoundEffects* audio);
  BuyQuantityUi(const BuyQuantityUi&) = delete;
  BuyQuantityUi& operator=(const BuyQuantityUi&) = delete;

  static bool TutorialIsOver(std::int32_t level) { return level < 1 || level > 10; }

 private:
  Widgets _w;
  RadioToggles _row;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
