#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/FrameLoop.h"
#include "engine/RoutineOwner.h"
#include "engine/RoutineScheduler.h"
#include "engine/Subscriptions.h"
#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class BuyQuantityChoice;
class Deposit;
class DurationText;
class IncomeRate;
class Mine;
class NotationChoice;
class StringLocalizer;

// The panel of one mine: open or closed, name, level, income, price, staff, the production bar
// and the seconds left; its buttons call the mine. It shows only what the mine publishes, and
// listens only while visible: becoming visible it subscribes, binds its buttons and has the mine
// republish; becoming hidden it drops exactly those and stops its bar.
//
//   MineUi panel(widgets, pictures, mine, localizer, frameLoop);  // widgets from Build
//   tree.Press("mine-12/click-button");                           // Mine::OnMiningClick
//
// Texts are made only when what they show has changed: the mine republishes its income every
// second, and a screen full of automated mines must cost next to nothing per frame.
class MineUi {
 public:
  static constexpr std::string_view CLICK = "click_key";
  static constexpr std::string_view MAX = "max_key";
  static constexpr std::string_view TableName = "StringLocalizationTable";
  static constexpr std::string_view TextSpriteCurrencyIcon = "<sprite name=\"CurrencyIcon\">";

  static constexpr Color _notAvailableColor = Color::FromBytes(77, 77, 77, 255);
  static constexpr Color _disabledColor = Color::FromBytes(77, 77, 77, 0);
  static constexpr Color _availableColor = Color::FromBytes(238, 183, 75, 255);

  struct Widgets {
    Widget& panel;  // the view is visible exactly while this is
    Widget& closedUi;
    Widget& openedUi;
    Text& costText;
    Button& openMineButton;
    Image& openButtonImage;
    Text& nameText;
    Text& mineNameText;
    Text& levelText;
    Button& upgradeLevelButton;
    Image& upgradeLevelImage;
    Button& upgrade1Button;  // insider; its first child image shows the insider
    Button& upgrade2Button;  // optimizer; likewise
    Button& managerButton;   // likewise
    Button& clickButton;
    Image& clickButtonImage;
    Text& incomeText;
    Text& upgradeText;
    Text& time;
    Widget& progressManual;  // its horizontal scale is the progress
    Widget& progressAutomate;
    // Only the tutorial mine's panel has them; all six or none.
    std::array<Widget*, 6> arrowSteps{};
    // The figures beside the prices, where the panel has them: how many levels a press buys,
    // when the price is affordable, when a level pays for itself, what the mine earns a second.
    Text* levelCountText = nullptr;
    Text* levelAffordText = nullptr;
    Text* levelPaybackText = nullptr;
    Text* openAffordText = nullptr;
    Text* incomeRateText = nullptr;
  };

  // What the figures beside the prices come from; without them the panel buys one level a
  // press and shows no times.
  struct Instruments {
    BuyQuantityChoice* buyQuantity = nullptr;
    IncomeRate* incomeRate = nullptr;
    const Deposit* deposit = nullptr;
    const DurationText* durations = nullptr;
    NotationChoice* notation = nullptr;
  };

  // Authored pictures.
  struct Pictures {
    std::string defaultInsiderIcon;
    std::string defaultManagerIcon;
    std::string defaultOptimizatorIcon;
    std::string openButtonDisabledSprite;
    std::string openButtonEnabledSprite;
  };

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
  static Widgets Build(WidgetTree& tree, Widget& parent, std::int32_t saveId,
                       bool withTutorialArrows);

  MineUi(const Widgets& widgets, Pictures pictures, Mine& mine, StringLocalizer& localizer,
         FrameLoop& frameLoop);
  MineUi(const Widgets& widgets, Pictures pictures, Mine& mine, StringLocalizer& localizer,
         FrameLoop& frameLoop, Instruments instruments);
  MineUi(const MineUi&) = delete;
  MineUi& operator=(const MineUi&) = delete;

  // "level/next multiple of 50 above it": 49 reads 49/50, 50 reads 50/100.
  static std::string GetLevelString(std::int32_t level);
  // "MM:SS" below an hour; from an hour on "H:MM:SS", so that a long countdown reads true.
  static std::string FormatSeconds(std::int32_t total);

  bool IsVisible() const { return _visible; }
  bool ProgressContinued() const { return _progressContinued; }

 private:
  void OnVisibilityChanged(bool visible);
  void OnBecameVisible();
  void OnBecameHidden();

  void ShowOpenClosedStatus(bool opened);
  void ShowUpgradeCost(const BigRational& price);
  void ShowLevel(std::int32_t level);
  void ShowIncome(const BigRational& income, bool accelerated);
  void ShowClickButtonStatus(bool usable);
  void ShowCurrentSeconds(std::int32_t seconds);
  void ShowMineName(const std::string& key);
  void ShowAutomateStatus(bool automated);
  void ShowOprimizerLogo(bool hired);
  void ShowInsiderHired(bool hired);
  void ShowOpenButtonImageColor(bool affordable);
  void ShowLevelAffordable(bool affordable);
  void ShowProgressClick(float seconds);
  void OnTutorialLevelChanged(std::int32_t level);
  void ShowProgressDuration(float duration, bool continued);
  void SetProgressX(float x);

  void OpenMine();
  void OnIncomeClick();
  void UpgradeMineLevel();
  // The levels a press buys now, their price and what they add; made again when the mine's
  // level or price, the choice or (for "max") the money has changed.
  void PlanLevelOffer();
  void ShowLevelOffer();
  // Once a second, with the game's income per second.
  void ShowTimes(const BigRational& perSecond);
  bool ShowsInstruments() const { return _instruments.incomeRate && _instruments.deposit; }
  void UpgradeIncome1();
  void UpgradeIncome2();
  void AutomateMine();

  Widgets _w;
  Pictures _pictures;
  Instruments _instruments;
  Mine& _mine;
  StringLocalizer& _localizer;
  FrameLoop& _frameLoop;
  Image* _managerImage;
  Image* _insiderImage;
  Image* _optimizerImage;
  const BigRational _multipliedCoefficient{3};

  bool _visible = false;
  bool _progressContinued = false;
  RoutineOwner _routines;
  RoutineHandle _progress;
  Subscriptions _whileVisible;
  Subscriptions _visibility;

  // What the formatted texts show now, so that an unchanged value is not formatted again.
  std::optional<std::int32_t> _shownLevel;
  std::optional<BigRational> _shownPrice;
  struct ShownIncome {
    BigRational income;
    BigRational multiplier;
    bool accelerated = false;
  };
  std::optional<ShownIncome> _shownIncome;
  std::optional<bool> _shownAffordable;
  // Seconds in digits, or the hint key looked up (CLICK or MAX).
  std::optional<std::int32_t> _shownSeconds;
  std::string_view _shownHint;
  // The level offer: one level unless a choice says otherwise.
  std::int32_t _offerCount = 1;
  BigRational _offerPrice;
  BigRational _offerAdded;
  bool _offerPlanned = false;
  std::optional<bool> _shownOfferAffordable;
  // The once-a-second figures that only change with a level, a price or a multiplier: kept with
  // what they were derived from, and derived again only when one of those differs.
  struct KnownPayback {
    BigRational price;
    BigRational added;
    std::optional<BigInteger> seconds;
    std::uint64_t wordsVersion = 0;
    std::string text;
  };
  struct KnownRate {
    BigRational income;
    std::string text;
  };
  std::optional<BigRational> _knownMultiplier;
  bool _knownAccelerated = false;
  std::optional<KnownPayback> _knownPayback;
  std::optional<KnownRate> _knownRate;
};

}  // namespace tycoon
