#pragma once

#include <array>

#include "engine/Subscriptions.h"
#include "toolkit/Button.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class PurchaseMarks;

// The small marks on the four tab buttons and the Investors button, shown while something there
// can be bought now (PurchaseMarks, judged once a second). A mark is part of its button, so a
// screen reader hears it in the button's name.
//
//   PurchaseMarksUi marks(PurchaseMarksUi::Build(tree, tabButtons, investorsButton), model.Marks());
class PurchaseMarksUi {
 public:
  static constexpr std::size_t TabCount = 4;
  struct Widgets {
    std::array<Widget*, TabCount> tabs;  // Coins, NFT, ICO, Business
    Widget& investors;
  };

  // Ids: assets-screen/<tab>-mark in each tab button (<tab> is coins, nft, ico or business),
  // bottom-panel/investors-mark in the Investors button; all hidden at first.
  static Widgets Build(WidgetTree& tree, const std::array<Button*, TabCount>& tabButtons,
                       Button& investorsButton);

  PurchaseMarksUi(const Widgets& widgets, PurchaseMarks& marks);
  PurchaseMarksUi(const PurchaseMarksUi&) = delete;
  PurchaseMarksUi& operator=(const PurchaseMarksUi&) = delete;

 private:
  void Show();

  Widgets _w;
  PurchaseMarks& _marks;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
