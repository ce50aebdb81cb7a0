#pragma once

#include <array>

#include "engine/Subscriptions.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class DurationText;
class OfflineSummary;
class StringLocalizer;

// The offline-income dialog's account of the time away: how long, whether the seven-day cap cut
// it, and the three mines that earned most with what they earned, then the rest together.
//
// Ids, under the dialog's window: away-text, capped-note, top-1 ... top-3 (each with -name and
// -amount texts), top-rest with top-rest-amount.
class OfflineSummaryUi {
 public:
  static constexpr std::size_t TopCount = 3;
  struct Row {
    Widget* row = nullptr;
    Text* name = nullptr;
    Text* amount = nullptr;
  };
  struct Widgets {
    Text& awayText;
    Widget& cappedNote;
    std::array<Row, TopCount> top;
    Widget& rest;
    Text& restAmount;
  };

  static Widgets Build(WidgetTree& tree, Widget& window);

  OfflineSummaryUi(const Widgets& widgets, OfflineSummary& summary, const DurationText& durations,
                   StringLocalizer& localizer);
  OfflineSummaryUi(const OfflineSummaryUi&) = delete;
  OfflineSummaryUi& operator=(const OfflineSummaryUi&) = delete;

 private:
  void Show();

  Widgets _w;
  OfflineSummary& _summary;
  const DurationText& _durations;
  StringLocalizer& _localizer;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
