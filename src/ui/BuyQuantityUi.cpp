/*
 * Ties a row of five toggles to the shared BuyQuantityChoice, in both directions. A toggle picked
 * in the row calls Choose, and the choice's Changed event marks the matching toggle, so a change
 * made elsewhere shows here too.
 */
#include "ui/BuyQuantityUi.h"

#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

BuyQuantityUi::Widgets BuyQuantityUi::Build(WidgetTree& tree, Widget& parent) {
  Object& view = tree.CreatePanel(parent, "buy-quantity");
  view.SetActive(false);
  std::array<Toggle*, OptionCount> options{};
  const char* const names[OptionCount] = {"one", "ten", "hundred", "milestone", "max"};
  // The position is cast to BuyQuantity when a toggle is picked, so these names must keep that
  // enum's order.
  for (std::size_t i = 0; i < OptionCount; ++i) options[i] = &tree.Create<Toggle>(view, names[i]);
  return Widgets{view, options};
}

BuyQuantityUi::BuyQuantityUi(const Widgets& widgets, BuyQuantityChoice& choice,
                             TutorialStateMachine& tutorial, SoundEffects* audio)
    : _w(widgets),
      _row({widgets.options.begin(), widgets.options.end()},
           [&choice](std::size_t i) { choice.Choose(static_cast<BuyQuantity>(i)); }, audio) {
  // The choice and the tutorial live as long as the scene, as this view does.
  _subscriptions.Add(tutorial.TutorialLevelChanged,
                     [this](std::int32_t level) { _w.view.SetActive(TutorialIsOver(level)); });
  _subscriptions.Add(choice.Changed,
                     [this](BuyQuantity quantity) { _row.Show(static_cast<std::size_t>(quantity)); });
  // Marks the value already chosen, without waiting for a change.
  _row.Show(static_cast<std::size_t>(choice.Value()));
}

}  // namespace tycoon
