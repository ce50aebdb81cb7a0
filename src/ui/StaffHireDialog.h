#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "toolkit/WidgetTree.h"
#include "ui/model/DialogController.h"

namespace tycoon {

class Appoint;
class AudioPlayer;
class Deposit;
class DurationText;
class IncomeRate;
class TutorialStateMachine;

// The widgets of one of the three dialogs.
struct StaffDialogWidgets {
  Widget& view;  // listens while this is visible
  Widget& dialog;
  Image& staffImage;
  Text& staffNameText;
  Button& closeDialogButton;
  Button& buyButton;  // its parent, if a group, fades it while off
  Button& okButton;
  Text& buyButtonText;
  Widget& loadingAdStatus;
  Text* multiplierText;  // the insider's only
  Image& iconCurrency;
  Image& iconAd;
  Widget& tutorialArrow;
  Text& affordText;  // when a money price is affordable at the income now

  // Makes the widgets of one staff hire dialog under the parent, as panel "manager-dialog",
  // "optimizer-dialog" or "insider-dialog" (each dialog's Build names its own):
  //
  //   manager-dialog               the view's own object: always shown, so that it hears requests
  //     dialog                     the dialog itself, hidden until a mine asks for it
  //       staff-image              the offer's picture
  //       name-text                the offer's name
  //       multiplier-text          insider only: "X2"
  //       buy-group                fades the buy button while it is off
  //         buy-button             asks the mine to hire
  //           price-text           the price ("1.50 K"), empty for a video offer
  //           currency-icon        money or gold
  //           ad-icon              shown instead for an offer paid by a video
  //       ok-button                shown instead of the buy button once hired
  //       close-button             closes the dialog
  //       loading-ad-status        a video offer whose video is not ready yet
  //       tutorial-arrow           the tutorial's hint into this dialog
  //       afford-text              "in 3 min 20 s" for a money price out of reach
  static StaffDialogWidgets Build(WidgetTree& tree, Widget& parent, std::string_view panelName,
                                  bool withMultiplier);
};

// Authored pictures of the currency icon beside a price.
struct StaffDialogPictures {
  std::string money;
  std::string crystal;
};

struct StaffDialogModels {
  DialogController& dialogController;
  Appoint& appoint;
  AudioPlayer& audioPlayer;
  TutorialStateMachine& tutorialStateMachine;
  // When a money price is affordable, refreshed with the income's once-a-second count; without
  // them the dialog says nothing of it.
  IncomeRate* incomeRate = nullptr;
  Deposit* deposit = nullptr;
  const DurationText* durations = nullptr;
};

// The one design of the three staff hire dialogs (manager, optimizer, insider): the offer a mine
// passes through the dialog controller, its picture, name and price in money or gold, or a video
// instead of a price, or only an OK button once that staff member is hired. The buy button goes
// back to the mine through the controller; the mine pays, hires and has the dialog closed.
//
// The view's own object stays visible, so that it hears open requests while its dialog is
// closed; the dialog is a child shown and hidden. Offer is ManagerAsset, OptimizerAsset or
// InsiderAsset; the insider's multiplier is shown only where the offer has one.
template <typename Offer>
class StaffHireDialog {
 public:
  using Widgets = StaffDialogWidgets;
  using Pictures = StaffDialogPictures;
  using Models = StaffDialogModels;

  // How one member of the three differs from the others.
  struct Member {
    Event<const Offer&, bool> DialogController::*openEvent;
    Event<> DialogController::*closeEvent;
    void (DialogController::*hire)();
    std::int32_t arrowLevel;  // the tutorial level whose hint points into this dialog
  };

  StaffHireDialog(const Widgets& widgets, Pictures pictures, const Models& models, Member member);
  StaffHireDialog(const StaffHireDialog&) = delete;
  StaffHireDialog& operator=(const StaffHireDialog&) = delete;

  void ShowDialog(const Offer& record, bool isHired);
  void OnCloseDialogClick();
  void BuyButtonClick();
  void ShowLoadAddStatus(bool loaded);
  void SetBuyButtonEnabled(bool enabled);
  void OnTutorialLevelChanged(std::int32_t level);

  bool IsVisible() const { return _visible; }
  // The offer shown last, and whether it was hired then.
  const std::optional<Offer>& CurrentData() const { return _currentData; }
  bool IsHired() const { return _isHired; }

 private:
  void OnVisibilityChanged(bool visible);
  void OnBecameVisible();
  void ShowTime(const BigRational& perSecond);
  // The buy button says whether the price shown can be paid now; an offer without a price (a
  // video, or hired already) asks nothing.
  void ShowAffordable();

  Widgets _w;
  Pictures _pictures;
  Models _models;
  Member _member;
  std::optional<Offer> _currentData;
  bool _isHired = false;
  // The offer's price while the dialog shows one in money and not hired.
  std::optional<BigRational> _moneyPrice;
  // The price shown and whether it is in gold; none for a video or a member hired.
  std::optional<BigRational> _price;
  bool _priceInGold = false;
  Group* _buyButtonCanvasGroup = nullptr;
  bool _visible = false;
  Subscriptions _whileVisible;
  Subscriptions _visibility;
};

}  // namespace tycoon
