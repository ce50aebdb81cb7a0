/*
 * Adds up a run's income, watched videos and investor purchases per day, and prints them as a
 * table. Every recording method takes the seconds since the first start and reaches its day
 * through At, which creates it if needed; MayWatch looks through Find, which creates nothing.
 * Tripled earnings are split into the plain third and the extra, so that the sources of a day
 * still add up to the money received.
 */
#include "IncomeLedger.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tycoon {
namespace {

// Seconds in 24 hours. Inside the members of IncomeLedger the name Day means the nested struct
// instead, so only DayIndex uses this constant.
constexpr double Day = 86400.0;

std::size_t DayIndex(double atSeconds) {
  // Second 86399 is still index 0 and 86400 is index 1. Negative times go to the first day, since
  // converting a negative double to an unsigned type is undefined.
  return atSeconds <= 0 ? 0 : static_cast<std::size_t>(std::floor(atSeconds / Day));
}

// 1.23e+45, short enough for a table cell.
std::string Amount(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value == 0 ? "0" : "%.2e", value);
  return text;
}

std::string Share(double part, double whole) {
  char text[16];
  // A day without income shows "0 %" instead of dividing by zero; 30 of 120 gives "25 %".
  std::snprintf(text, sizeof text, "%.0f %%", whole > 0 ? 100.0 * part / whole : 0.0);
  return text;
}

}  // namespace

double IncomeLedger::Day::Earned() const {
  double sum = 0;
  for (double amount : income) sum += amount;
  return sum;
}

double IncomeLedger::Day::FromVideos() const {
  // Future income counts in full, the other two only with the part beyond the plain third.
  return income[static_cast<std::size_t>(Source::AcceleratorExtra)] +
         income[static_cast<std::size_t>(Source::OfflineExtra)] +
         income[static_cast<std::size_t>(Source::FutureIncome)];
}

int IncomeLedger::Day::Videos() const {
  int sum = 0;
  for (int count : videos) sum += count;
  return sum;
}

IncomeLedger::Day& IncomeLedger::At(double atSeconds) {
  const std::size_t index = DayIndex(atSeconds);
  // Skipped days are filled in with zeros, so a day's position is its number. Growing can move the
  // days, so a returned reference holds only until the next call.
  if (_days.size() <= index) _days.resize(index + 1);
  return _days[index];
}

const IncomeLedger::Day* IncomeLedger::Find(double atSeconds) const {
  const std::size_t index = DayIndex(atSeconds);
  return index < _days.size() ? &_days[index] : nullptr;
}

void IncomeLedger::Earn(double atSeconds, Source source, double amount) {
  // Written as a negation so that NaN is dropped too; one NaN would spoil every later sum of its
  // day.
  if (!(amount > 0)) return;
  At(atSeconds).income[static_cast<std::size_t>(source)] += amount;
}

void IncomeLedger::EarnFromMines(double atSeconds, double amount, bool accelerated) {
  if (!accelerated) {
    Earn(atSeconds, Source::MineCycles, amount);
    return;
  }
  // An accelerated 300 is booked as 100 from the mine cycles and 200 extra. Subtracting the third
  // keeps the parts adding up to the amount.
  Earn(atSeconds, Source::MineCycles, amount / 3);
  Earn(atSeconds, Source::AcceleratorExtra, amount - amount / 3);
}

void IncomeLedger::EarnOffline(double atSeconds, double amount, bool tripled) {
  if (!tripled) {
    Earn(atSeconds, Source::Offline, amount);
    return;
  }
  Earn(atSeconds, Source::Offline, amount / 3);
  Earn(atSeconds, Source::OfflineExtra, amount - amount / 3);
}

bool IncomeLedger::MayWatch(double atSeconds) const {
  // No budget means no limit, whereas a budget of 0 refuses every video.
  if (!_videosPerDay) return true;
  const Day* day = Find(atSeconds);
  return (day ? day->Videos() : 0) < *_videosPerDay;
}

void IncomeLedger::Watched(double atSeconds, Video kind) {
  // The budget is not checked here, so the caller has to ask MayWatch first.
  ++At(atSeconds).videos[static_cast<std::size_t>(kind)];
}

void IncomeLedger::InvestorsBought(double atSeconds, bool byGold) {
  Day& day = At(atSeconds);
  // The choice yields the counter itself, not a copy, so the increment lands in the day.
  ++(byGold ? day.investorsByGold : day.investorResets);
}

IncomeLedger::Day IncomeLedger::Total() const {
  Day total;
  for (const Day& day : _days) {
    for (std::size_t s = 0; s < SourceCount; ++s) total.income[s] += day.income[s];
    for (std::size_t v = 0; v < VideoCount; ++v) total.videos[v] += day.videos[v];
    total.investorResets += day.investorResets;
    total.investorsByGold += day.investorsByGold;
  }
  return total;
}

void IncomeLedger::Print(std::ostream& out) const {
  out << "| day | earned   | mine cycles | accelerator extra | offline  | offline extra | "
         "future income | from videos | videos: accel, offline, future, gold, staff | "
         "investors: reset, gold |\n"
         "|-----|----------|-------------|-------------------|----------|---------------|"
         "---------------|-------------|---------------------------------------------|"
         "------------------------|\n";
  auto pad = [](std::string text, std::size_t n) {
    // The comparison keeps the unsigned subtraction from wrapping; a text longer than its column
    // is printed whole.
    return text + std::string(n > text.size() ? n - text.size() : 0, ' ');
  };
  auto row = [&](const std::string& label, const Day& day) {
    const double earned = day.Earned();
    std::string videos = std::to_string(day.Videos()) + ":";
    for (std::size_t v = 0; v < VideoCount; ++v) {
      // Gives the sum and then the kinds in enum order, as in "7: 2, 1, 0, 3, 1".
      videos += (v ? ", " : " ") + std::to_string(day.videos[v]);
    }
    out << "| " << pad(label, 3) << " | " << pad(Amount(earned), 8);
    // These follow the order of Source and the column widths of the header above; a new source
    // needs a change in all three.
    const std::size_t widths[SourceCount] = {11, 17, 8, 13, 13};
    for (std::size_t s = 0; s < SourceCount; ++s) {
      out << " | " << pad(Amount(day.income[s]), widths[s]);
    }
    out << " | " << pad(Share(day.FromVideos(), earned), 11) << " | " << pad(videos, 43) << " | "
        << pad(std::to_string(day.investorResets) + ", " + std::to_string(day.investorsByGold), 22)
        << " |\n";
  };
  for (std::size_t d = 0; d < _days.size(); ++d) row(std::to_string(d + 1), _days[d]);
  row("all", Total());
}

}  // namespace tycoon
