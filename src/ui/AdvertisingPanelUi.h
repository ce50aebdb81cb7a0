#pragma once

#include <cstdint>
#include <string_view>

#include "economy/SoundEffects.h"
#include "engine/Subscriptions.h"
#include "toolkit/Button.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class Appoint;
class IncomeMultiplier;

// The ad panel: a button for six gold, one for the future-income offer and one for the income
// accelerator, each with a badge that shows a loading text while no video is ready (after a
// while without one, that none is available right now) and the time left while the button is
// held back; the accelerator shows the time left of its window and
// names the length the next video gives. Everything it shows comes from the coordinator's and
// the accelerator's once-a-second events, so it asks for no republication.
//
// Like the other rewards views it changes game state only through the coordinator; it needs
// neither the dialog controller nor the tutorial, which live in the layer above. A rewards view
// that ever does reaches them the way the mines do, through an interface in economy/ that the
// ui layer implements (economy/StaffDialogs.h, economy/TutorialTriggers.h), handed in by the
// scene assembly.
class AdvertisingPanelUi {
 public:
  static constexpr std::string_view LOADING = "loading_key";
  // Said instead of loading once no video has come for a while (the status comes once a second).
  static constexpr std::string_view NoVideoKey = "no_video_key";
  static constexpr std::int32_t NoVideoAfterStatuses = 15;
  static constexpr std::string_view AccelerateFiveKey = "accelerate_five_key";
  static constexpr std::string_view AccelerateFifteenKey = "accelerate_fifteen_key";
  static constexpr std::string_view AccelerateThirtyKey = "accelerate_thirty_key";
  static constexpr std::string_view AccelerateSixtyKey = "accelerate_sixty_key";
  static constexpr std::string_view AccelerateMaximumKey = "accelerate_maximum_key";
  static constexpr std::string_view TableName = StringLocalizer::TableName;
  static constexpr float DisabledAlpha = 0.25f;

  struct Widgets {
    Widget& view;  // the panel itself
    Button& goldAdButton;
    Image& goldAdButtonStatusImage;
    Text& goldAdButtonStatusText;
    Button& futureAdButton;
    Image& futureAdButtonStatusImage;
    Text& futureAdButtonStatusText;
    Button& acceleratorAdButton;
    Image& acceleratorAdButtonStatusText;  // the accelerator's loading indicator, a picture
    Widget& acceleratorStatusObject;
    Widget& acceleratorStatusTimeObject;
    Text& acceleratorStatusTime;
    Text& acceleratorAdButtonText;
  };

  // The ad panel's widgets. Each button stands in a group that dims it while it is off; the
  // badges sit inside their buttons and their texts inside the badges, so that a hidden badge
  // hides its text. The accelerator's running indicator and time stand outside its group, so that
  // they do not dim with the button at the maximum step.
  //
  //   ad-panel                                  the panel (the view's object)
  //   ad-panel/gold-group                       group
  //   ad-panel/gold-button                      button, in the group
  //   ad-panel/gold-label                       text "gold_ad_key"
  //   ad-panel/gold-status-image                badge
  //   ad-panel/gold-status-text                 loading text or time left, in the badge
  //   ad-panel/future-group, future-button, future-label ("future_ad_key"),
  //            future-status-image, future-status-text        the same for future income
  //   ad-panel/accelerator-group                group
  //   ad-panel/accelerator-button               button, in the group
  //   ad-panel/accelerator-label                the length the next video gives
  //   ad-panel/accelerator-loading              loading indicator (a picture)
  //   ad-panel/accelerator-status               shown while the accelerator runs
  //   ad-panel/accelerator-time                 holder of the time left
  //   ad-panel/accelerator-time-text            time left, in the holder
  static Widgets Build(WidgetTree& tree, Widget& parent, StringLocalizer& localizer);

  AdvertisingPanelUi(Widgets widgets, Appoint& appoint, IncomeMultiplier& incomeMultiplier,
                     SoundEffects& audioPlayer, StringLocalizer& localizer);
  AdvertisingPanelUi(const AdvertisingPanelUi&) = delete;
  AdvertisingPanelUi& operator=(const AdvertisingPanelUi&) = delete;

  void ShowLoadAddStatus(bool isLoaded);
  void ShowGoldAdButtonTime(std::int32_t seconds);
  void ShowFutureAdButtonTime(std::int32_t seconds);
  void ShowAcceleratorTime(std::int32_t seconds);
  void OnGoldAdButtonClick();
  void OnFutureAdButtonClick();
  void OnAcceleratorAdButtonClick();

 private:
  void OnVisibilityChanged(bool visible);
  void SetGoldenButtunEnabled(bool enabled);
  void SetFutureButtunEnabled(bool enabled);
  void SetAcceleratorButtunEnabled(bool enabled);
  void SetStringByKey(std::string_view key, Text& target);

  Widgets _w;
  Appoint& _appoint;
  IncomeMultiplier& _incomeMultiplier;
  SoundEffects& _audioPlayer;
  StringLocalizer& _localizer;
  Group* _goldButtonCanvasGroup = nullptr;
  Group* _futureButtonCanvasGroup = nullptr;
  Group* _acceleratorButtonCanvasGroup = nullptr;
  std::int32_t _statusesWithoutVideo = 0;
  Subscriptions _visibility;     // for the view's whole life
  Subscriptions _subscriptions;  // while visible
};

}  // namespace tycoon
