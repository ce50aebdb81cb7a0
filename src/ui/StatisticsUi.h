#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Subscriptions.h"
#include "engine/UtcClock.h"
#include "platform/StringTables.h"
#include "toolkit/Button.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class Deposit;
class DurationText;
class PlayStatistics;
class SoundEffects;

// The statistics screen, opened from the settings: money earned in all and in this run, time
// played, sessions, investor purchases by reset and by gold, investors now, videos watched by
// reward, the best income per second, the largest offline collection and the first start (for
// a save older than the counts: when counting began). Its figures are written when it opens and
// once a second while it is open.
//
//   StatisticsUi view(StatisticsUi::Build(tree, root, settingsDialog), models, durations, tables);
//   tree.Press("sound-settings/statistics-button");
class StatisticsUi {
 public:
  static constexpr std::string_view TableName = "StringLocalizationTable";
  // The twelve months' short names, separated by "|", for the first start's date.
  static constexpr std::string_view MonthsKey = "statistics_months_key";
  static constexpr std::size_t VideoRows = 7;

  struct Widgets {
    Button& openButton;  // in the settings dialog
    Widget& object;      // stays active; the dialog is its child
    Widget& dialog;
    Button& closeButton;
    Text& earnedInAll;
    Text& earnedThisRun;
    Text& played;
    Text& sessions;
    Text& purchasesByReset;
    Text& purchasesByGold;
    Text& investors;
    std::array<Text*, VideoRows> videos;  // in the order of PlayStatistics::VideoKinds
    Text& bestIncome;
    Text& largestOffline;
    Widget& firstStartLabel;
    Widget& countedSinceLabel;
    Text& firstStart;
  };
  struct Models {
    PlayStatistics& statistics;
    Deposit& deposit;
    SoundEffects* audio;
  };

  // Ids:
  //   sound-settings/statistics-button   in the settings dialog: opens the screen
  //   statistics                         always shown; the dialog is its child
  //   statistics/dialog                  hidden until opened
  //   statistics/close-button
  //   statistics/earned-all-text, earned-run-text, played-text, sessions-text, resets-text,
  //   gold-purchases-text, investors-text, best-income-text, largest-offline-text
  //   statistics/videos-accelerator-text, videos-gold-text, videos-offline-text,
  //   videos-future-text, videos-manager-text, videos-optimizer-text, videos-insider-text
  //   statistics/first-start-label, counted-since-label (one of the two shown), first-start-text
  static Widgets Build(WidgetTree& tree, Widget& parent, Widget& settingsDialog);

  StatisticsUi(const Widgets& widgets, const Models& models, const DurationText& durations,
               StringTables& tables);
  StatisticsUi(const StatisticsUi&) = delete;
  StatisticsUi& operator=(const StatisticsUi&) = delete;

  // "25 Dec 2026" from the months' names; the ISO date while they are missing.
  static std::string FormatDate(UtcTime time, std::string_view months);

 private:
  void Open();
  void Close();
  void Show();
  static void Write(Text& text, const std::string& value);

  Widgets _w;
  Models _models;
  const DurationText& _durations;
  std::optional<std::string> _months;
  Subscriptions _lifetime;
  Subscriptions _whileOpen;
};

}  // namespace tycoon
