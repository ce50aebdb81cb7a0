/*
 * Shows play statistics as text and keeps them current while the screen is open. Open subscribes
 * to the statistics' tick, and each tick runs Show, which reads every figure afresh and passes it
 * to Write. Close drops those subscriptions, so a closed screen does no work on a tick. The month
 * names come separately through a string table callback and matter only to FormatDate.
 */
#include "ui/StatisticsUi.h"

#include <chrono>
#include <vector>

#include "economy/Deposit.h"
#include "economy/SoundEffects.h"
#include "numerics/CurrencyDisplayer.h"
#include "ui/DurationText.h"
#include "ui/model/PlayStatistics.h"

namespace tycoon {

StatisticsUi::Widgets StatisticsUi::Build(WidgetTree& tree, Widget& parent, Widget& settingsDialog) {
  Button& open = tree.Create<Button>(settingsDialog, "statistics-button");
  Object& panel = tree.CreatePanel(parent, "statistics");
  Object& dialog = tree.Create<Object>(panel, "dialog");
  dialog.SetActive(false);
  dialog.SetBlocksPressesBeneath(true);
  Button& close = tree.Create<Button>(dialog, "close-button");
  auto text = [&](const char* id) -> Text& { return tree.Create<Text>(dialog, id); };
  Text& earnedAll = text("earned-all-text");
  Text& earnedRun = text("earned-run-text");
  Text& played = text("played-text");
  Text& sessions = text("sessions-text");
  Text& resets = text("resets-text");
  Text& gold = text("gold-purchases-text");
  Text& investors = text("investors-text");
  // Show pairs these rows with PlayStatistics::VideoKinds by index alone, so a changed order here
  // would put counts in the wrong rows.
  std::array<Text*, VideoRows> videos{
      &text("videos-accelerator-text"), &text("videos-gold-text"),    &text("videos-offline-text"),
      &text("videos-future-text"),      &text("videos-manager-text"), &text("videos-optimizer-text"),
      &text("videos-insider-text")};
  Text& best = text("best-income-text");
  Text& largest = text("largest-offline-text");
  Object& firstLabel = tree.Create<Object>(dialog, "first-start-label");
  Object& sinceLabel = tree.Create<Object>(dialog, "counted-since-label");
  sinceLabel.SetActive(false);
  Text& first = text("first-start-text");
  // Matched to the struct by position. Most members are Text references, so two exchanged entries
  // would compile and show each other's figures.
  return Widgets{open,   panel,     dialog, close, earnedAll, earnedRun,  played,
                 sessions, resets,  gold,   investors, videos, best,     largest,
                 firstLabel, sinceLabel, first};
}

StatisticsUi::StatisticsUi(const Widgets& widgets, const Models& models,
                           const DurationText& durations, StringTables& tables)
    : _w(widgets), _models(models), _durations(durations) {
  // If the names arrive while the dialog is open, the date is redrawn with them at once; otherwise
  // the next Open picks them up.
  tables.Lookup(TableName, MonthsKey, [this](const std::string& months) {
    _months = months;
    if (_w.dialog.ActiveInHierarchy()) Show();
  });
  // The button lies in the settings dialog: it is pressable only while that dialog shows.
  _lifetime.Add(_w.openButton.Pressed, [this] { Open(); });
}

void StatisticsUi::Open() {
  if (_models.audio) _models.audio->PlayClickSound();
  _w.dialog.SetActive(true);
  // Opening twice without a close would otherwise leave two sets of handlers, and each tick would
  // run Show twice.
  _whileOpen.Clear();
  _whileOpen.Add(_w.closeButton.Pressed, [this] { Close(); });
  _whileOpen.Add(_models.statistics.Ticked, [this] { Show(); });
  // Fills the texts now, so that the player does not see old figures until the next tick.
  Show();
}

void StatisticsUi::Close() {
  if (_models.audio) _models.audio->PlayClickSound();
  // The press handler that led here is itself held in _whileOpen, so this removes a subscription
  // while its event is being raised.
  _whileOpen.Clear();
  _w.dialog.SetActive(false);
}

// Skips equal values, since most figures stay the same from one tick to the next and need no new
// text.
void StatisticsUi::Write(Text& text, const std::string& value) {
  if (text.Content() != value) text.SetText(value);
}

void StatisticsUi::Show() {
  const PlayStatistics& s = _models.statistics;
  Write(_w.earnedInAll, CurrencyDisplayer::DisplayCurrency(s.EarnedInAll()));
  Write(_w.earnedThisRun, CurrencyDisplayer::DisplayCurrency(s.EarnedThisRun()));
  Write(_w.played, _durations.FormatPassed(BigInteger(s.PlayedSeconds())));
  Write(_w.sessions, std::to_string(s.Sessions()));
  Write(_w.purchasesByReset, std::to_string(s.PurchasesByReset()));
  Write(_w.purchasesByGold, std::to_string(s.PurchasesByGold()));
  // Taken from the wallet and not from the statistics: this is the present balance, not a running
  // count.
  Write(_w.investors, CurrencyDisplayer::DisplayCurrency(_models.deposit.Investors()));
  for (std::size_t i = 0; i < VideoRows; ++i) {
    Write(*_w.videos[i], std::to_string(s.Videos(PlayStatistics::VideoKinds[i])));
  }
  Write(_w.bestIncome, CurrencyDisplayer::DisplayCurrency(s.BestIncomePerSecond()));
  Write(_w.largestOffline, CurrencyDisplayer::DisplayCurrency(s.LargestOfflineCollection()));
  // The two labels take opposite values of one flag, so exactly one of them stands beside the
  // date.
  _w.firstStartLabel.SetActive(!s.CountedSince());
  _w.countedSinceLabel.SetActive(s.CountedSince());
  Write(_w.firstStart, s.FirstStart() ? FormatDate(*s.FirstStart(), _months.value_or("")) : "");
}

// Flooring to whole days gives the UTC calendar date, which can differ from the player's local one
// near midnight.
std::string StatisticsUi::FormatDate(UtcTime time, std::string_view months) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
  const int year = static_cast<int>(date.year());
  const unsigned month = static_cast<unsigned>(date.month());
  const unsigned day = static_cast<unsigned>(date.day());
  std::vector<std::string_view> names;
  // With "Jan|Feb", the first pass takes "Jan" and moves from to 4, the second takes "Feb" and
  // moves it to 8, past the size of 7. The bound is inclusive so that a trailing bar still yields
  // an empty last name. Capping bar at the size matters: npos + 1 wraps to 0 and the loop would
  // start over forever.
  for (std::size_t from = 0; from <= months.size();) {
    const std::size_t bar = std::min(months.find('|', from), months.size());
    names.push_back(months.substr(from, bar - from));
    from = bar + 1;
  }
  // The count is tested first, which keeps the index month - 1 within the list.
  if (names.size() != 12 || names[month - 1].empty()) {
    std::string iso = std::to_string(year) + "-";
    // Pads to two digits: 5 March 2026 becomes "2026-03-05", while the named form below gives "5
    // Mar 2026".
    iso += (month < 10 ? "0" : "") + std::to_string(month) + "-";
    iso += (day < 10 ? "0" : "") + std::to_string(day);
    return iso;
  }
  return std::to_string(day) + " " + std::string(names[month - 1]) + " " + std::to_string(year);
}

}  // namespace tycoon
