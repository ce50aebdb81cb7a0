#pragma once

#include <cstdint>

#include "toolkit/WidgetTree.h"
#include "ui/MineUi.h"

namespace tycoon {

// Makes the widgets of one mine's panel under a tab panel, as panel "mine-<save id>":
//
//   mine-12                      the panel; shown and hidden with its tab
//     closed-ui                  shown while the mine is closed
//       name-text                the mine's name
//       cost-text                "<sprite name="CurrencyIcon"> 1.50 K": the opening price
//       open-button              buys the mine
//         open-button-image      its picture says whether the price is affordable
//       open-afford-text         "in 3 min 20 s": when the price is affordable at the income now
//       arrow-step-1             tutorial mine only: the hint of tutorial level 1
//     opened-ui                  shown while the mine is open
//       mine-name-text           the mine's name
//       level-text               "12/50"
//       level-button             buys a level
//         level-button-image     tinted gold while affordable, grey otherwise
//         level-count-text       "×10": the levels a press buys, shown unless it is one
//       upgrade-text             the price of the levels a press buys, plain
//       level-afford-text        when that price is affordable at the income now
//       level-payback-text       "pays off in 2 h 05 min": the price over the income it adds
//       income-rate-text         what the mine earns a second while it runs
//       income-text              the income of one cycle
//       click-button             starts a cycle by hand
//         click-button-image     gold while usable, invisible otherwise
//       time-text                seconds left ("00:05", "1:02:05") or a hint text
//       progress-manual          the bar of a hand cycle: scale x runs 0 to 1
//       progress-automate        shown instead once a manager runs the mine
//       manager-button           opens the manager dialog
//         manager-image          the manager once hired, else a default picture
//       insider-button           opens the insider dialog
//         insider-image
//       optimizer-button         opens the optimizer dialog
//         optimizer-image
//       arrow-step-2 ... arrow-step-6   tutorial mine only: hints of tutorial levels 2 to 6
//
// All ids carry the instance, "mine-12/level-button", so that the page stamps its "mine"
// template once per mine.
class MinePanelBuilder {
 public:
  static MineUi::Widgets Build(WidgetTree& tree, Widget& parent, std::int32_t saveId,
                               bool withTutorialArrows);
};

}  // namespace tycoon
