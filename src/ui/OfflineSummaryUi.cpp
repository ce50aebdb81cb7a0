/*
 * Fills the time-away part of the offline-income dialog each time the summary reports a change.
 * Build creates the rows hidden, and Show then rewrites every text and visibility from the
 * summary, so nothing from an earlier absence remains in view.
 */
#include "ui/OfflineSummaryUi.h"

#include <string>

#include "economy/Mine.h"
#include "economy/OfflineSummary.h"
#include "numerics/CurrencyDisplayer.h"
#include "toolkit/StringLocalizer.h"
#include "ui/DurationText.h"

namespace tycoon {

OfflineSummaryUi::Widgets OfflineSummaryUi::Build(WidgetTree& tree, Widget& window) {
  Text& away = tree.Create<Text>(window, "away-text");
  Object& capped = tree.Create<Object>(window, "capped-note");
  capped.SetActive(false);
  std::array<Row, TopCount> top{};
  for (std::size_t i = 0; i < TopCount; ++i) {
    // Ids count from 1: index 0 gives "top-1", holding "top-1-name" and "top-1-amount".
    const std::string name = "top-" + std::to_string(i + 1);
    Object& row = tree.Create<Object>(window, name);
    row.SetActive(false);
    top[i] = Row{&row, &tree.Create<Text>(row, name + "-name"),
                 &tree.Create<Text>(row, name + "-amount")};
  }
  Object& rest = tree.Create<Object>(window, "top-rest");
  rest.SetActive(false);
  Text& restAmount = tree.Create<Text>(rest, "top-rest-amount");
  return Widgets{away, capped, top, rest, restAmount};
}

OfflineSummaryUi::OfflineSummaryUi(const Widgets& widgets, OfflineSummary& summary,
                                   const DurationText& durations, StringLocalizer& localizer)
    : _w(widgets), _summary(summary), _durations(durations), _localizer(localizer) {
  // The summary lives as long as the scene, as this view does; it changes just before the
  // dialog opens.
  _subscriptions.Add(summary.Changed, [this] { Show(); });
}

void OfflineSummaryUi::Show() {
  _w.awayText.SetText(_durations.FormatPassed(BigInteger(_summary.AwaySeconds())));
  _w.cappedNote.SetActive(_summary.Capped());
  const std::vector<OfflineSummary::Share> top = _summary.Top(TopCount);
  for (std::size_t i = 0; i < TopCount; ++i) {
    const Row& row = _w.top[i];
    // The summary may return fewer mines than there are rows. With two mines, rows 0 and 1 are
    // filled, while row 2 is hidden and skipped before top[2] could be read.
    row.row->SetActive(i < top.size());
    if (i >= top.size()) continue;
    _localizer.SetStringByKey(top[i].mine->NameKey(), *row.name);
    row.amount->SetText(CurrencyDisplayer::DisplayCurrency(top[i].amount));
  }
  // The rest line shows only when mines remain beyond the top three; its amount is written either
  // way.
  _w.rest.SetActive(_summary.RestCount(TopCount) > 0);
  _w.restAmount.SetText(CurrencyDisplayer::DisplayCurrency(_summary.Rest(TopCount)));
}

}  // namespace tycoon
