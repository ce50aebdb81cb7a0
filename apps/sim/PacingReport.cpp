/*
 * Turns the milestone list of one run into a table of mine openings per tab and a list of balance
 * targets marked met or missed. The constructor does the work: it picks the openings out of the
 * milestone texts, sorts them by time, folds them into the tabs and then judges the targets, which
 * read those sorted openings and finished tabs. A run with a profile gets the targets of
 * EvaluateProfile, a run without one those of Evaluate. Afterwards AllMet and Print only read the
 * stored results.
 */
#include "PacingReport.h"

#include <algorithm>
#include <cmath>

namespace tycoon {
namespace {

constexpr double Minute = 60, Hour = 3600, Day = 86400;

// The first entry whose text matches exactly wins. The texts asked for here are thus a contract
// with the code that records the milestones: a different spelling reads as never reached.
std::optional<double> TimeOf(const Milestones& milestones, const std::string& what) {
  for (const auto& e : milestones.Entries()) {
    if (e.what == what) return e.playSeconds;
  }
  return std::nullopt;
}

// Time in the game itself when it happened, where the milestone knows it.
std::optional<double> ActiveTimeOf(const Milestones& milestones, const std::string& what) {
  for (const auto& e : milestones.Entries()) {
    // A negative activeSeconds means unknown; the play time stands in for it, which also counts
    // time away.
    if (e.what == what) return e.activeSeconds >= 0 ? e.activeSeconds : e.playSeconds;
  }
  return std::nullopt;
}

std::string Percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

std::string Show(const std::optional<double>& seconds) {
  return seconds ? Milestones::FormatPlayTime(*seconds) : std::string("never");
}

// "mine 12 Velvet Fox (NFT) opened" -> save id 12
std::optional<int> OpenedSaveId(const std::string& what) {
  const std::string head = "mine ", tail = " opened";
  // At least one character must stand between head and tail; this also keeps the unsigned
  // subtraction on the tail from wrapping around.
  if (what.size() <= head.size() + tail.size() || what.compare(0, head.size(), head) != 0 ||
      what.compare(what.size() - tail.size(), tail.size(), tail) != 0) {
    return std::nullopt;
  }
  std::size_t end = head.size();
  int id = 0;
  // In the example above end runs from 5 to 7 and id becomes 1, then 12. The cast is needed
  // because isdigit is undefined for negative char values.
  while (end < what.size() && std::isdigit(static_cast<unsigned char>(what[end]))) {
    id = id * 10 + (what[end++] - '0');
  }
  if (end == head.size()) return std::nullopt;
  return id;
}

}  // namespace

PacingReport::PacingReport(const GameContent& content, const Milestones& milestones,
                           const Run& run)
    : _content(content), _run(run) {
  // Filled in the order of MineTabs::All but looked up further down by the value of MineTab, so
  // the two orders must agree.
  for (std::size_t t = 0; t < _tabs.size(); ++t) {
    _tabs[t].tab = MineTabs::All[t];
    _tabs[t].mines = content.MinesOnTab(MineTabs::All[t]);
  }
  for (const auto& e : milestones.Entries()) {
    const auto id = OpenedSaveId(e.what);
    if (!id) continue;
    for (std::size_t m = 0; m < content.mines.size(); ++m) {
      if (content.mines[m].data._saveId == *id) {
        // The 5 and 12 are the lengths of "mine " and of both fixed parts together: 31 characters
        // in the example leave 19, "12 Velvet Fox (NFT)". An id that no mine in the content has
        // adds no opening.
        _openings.push_back({e.playSeconds, m, e.what.substr(5, e.what.size() - 12)});
      }
    }
  }
  std::stable_sort(_openings.begin(), _openings.end(),
                   [](const Opening& a, const Opening& b) { return a.time < b.time; });
  for (const Opening& o : _openings) {
    Tab& tab = _tabs[static_cast<std::size_t>(_content.mines[o.mine].tab)];
    // Must run before tab.last is overwritten below. Openings at 100, 400 and 500 s give a longest
    // wait of 300 and a span of 400; the first opening on a tab has no wait.
    if (tab.last) tab.longestWait = std::max(tab.longestWait, o.time - *tab.last);
    if (!tab.first) {
      tab.first = o.time;
      tab.firstName = o.name;
    }
    tab.last = o.time;
    tab.lastName = o.name;
    ++tab.opened;
  }
  Evaluate(milestones);
}

void PacingReport::Evaluate(const Milestones& milestones) {
  if (_run.profile) {
    EvaluateProfile(milestones, *_run.profile);
    return;
  }
  // Both bounds are included, and a milestone never reached counts as missed.
  auto within = [&](const std::string& what, const std::optional<double>& at, double low,
                    double high) {
    _targets.push_back({what, at && *at >= low && *at <= high, Show(at)});
  };
  within("25 000 000 money after 15 to 45 minutes", TimeOf(milestones, "money 25 000 000"),
         15 * Minute, 45 * Minute);
  within("333 x 10^18 money after 1 to 4 days", TimeOf(milestones, "money 333 x 10^18"), Day,
         4 * Day);

  const bool allOpen = _openings.size() == _content.mines.size();
  std::optional<double> lastOpening;
  if (allOpen) lastOpening = _openings.back().time;
  // Day 14 begins 13 days after the first start.
  within("the last mine opens on day 14 to 28", lastOpening, 13 * Day, 28 * Day);

  // Waits between two openings in time order; after the first tab none may be short.
  double shortest = 1e300, longest = 0;
  std::string shortestAt = "-", longestAt = "-";
  for (std::size_t i = 1; i < _openings.size(); ++i) {
    const double wait = _openings[i].time - _openings[i - 1].time;
    if (wait > longest) {
      longest = wait;
      longestAt = "before " + _openings[i].name;
    }
    // A wait belongs to the mine that ends it, so the one before the first mine of a later tab
    // counts, while one before a Coins mine does not. A shortest still at 1e300 means that none
    // counted.
    if (_content.mines[_openings[i].mine].tab != MineTab::Coins && wait < shortest) {
      shortest = wait;
      shortestAt = "before " + _openings[i].name;
    }
  }
  _targets.push_back({"after the first tab, every mine opens 30 minutes or more after the one "
                      "before",
                      allOpen && shortest >= 30 * Minute,
                      (shortest < 1e300 ? Milestones::FormatPlayTime(shortest) : "-") + " " +
                          shortestAt});
  _targets.push_back({"no wait between two mine openings is longer than 2 days",
                      allOpen && longest <= 2 * Day,
                      Milestones::FormatPlayTime(longest) + " " + longestAt});

  bool growing = allOpen;
  std::string spans;
  for (std::size_t t = 0; t < _tabs.size(); ++t) {
    // Strictly longer: equal spans miss the target, and so does a later tab with a single opening,
    // whose span is 0.
    if (t > 0 && !(_tabs[t].Span() > _tabs[t - 1].Span())) growing = false;
    spans += (t ? " < " : "") + Milestones::FormatPlayTime(_tabs[t].Span());
  }
  _targets.push_back({"the time from a tab's first mine to its last grows from tab to tab",
                      growing, spans});

  const auto past = TimeOf(milestones, PastLastSuffix);
  // Reaching it at the very moment of the last opening still passes. allOpen comes first since
  // lastOpening is empty without it.
  _targets.push_back({"money stays below 10^171 until the last mine is open",
                      allOpen && (!past || *past >= *lastOpening),
                      past ? "past it at " + Show(past) : std::string("never past it")});
}

void PacingReport::EvaluateProfile(const Milestones& milestones, SimOptions::Profile profile) {
  using Profile = SimOptions::Profile;
  // Day N begins N - 1 days after the first start.
  const auto at25M = ActiveTimeOf(milestones, "money 25 000 000");
  _targets.push_back({"25 000 000 money within the first 25 minutes of play",
                      at25M && *at25M <= 25 * Minute,
                      (at25M ? Milestones::FormatPlayTime(*at25M) : std::string("never")) +
                          " of play"});

  const bool allOpen = !_openings.empty() && _openings.size() == _content.mines.size();
  std::optional<double> lastOpening;
  if (allOpen) lastOpening = _openings.back().time;

  // Judged between tabs whose mines have all opened: one still opening at the end of the run is
  // shown with its time so far.
  bool growing = true;
  std::string spans;
  // The span of the tab just before, held only if all its mines opened. An unopened or unfinished
  // tab clears it, so the tab after it is not compared with one further back, and with no pair to
  // compare the target is met.
  std::optional<double> before;
  for (std::size_t t = 0; t < _tabs.size(); ++t) {
    const Tab& tab = _tabs[t];
    spans += t ? " < " : "";
    if (!tab.first) {
      spans += "-";
      before.reset();
      continue;
    }
    if (tab.opened < tab.mines) {
      // The time so far runs from the tab's first opening to the end of the run; max keeps it from
      // falling below the measured span if endSeconds is smaller.
      spans += Milestones::FormatPlayTime(std::max(tab.Span(), _run.endSeconds - *tab.first)) +
               " so far";
      before.reset();
      continue;
    }
    if (before && !(tab.Span() > *before)) growing = false;
    before = tab.Span();
    spans += Milestones::FormatPlayTime(tab.Span());
  }
  _targets.push_back({"each later tab takes longer than the one before", growing, spans});

  const auto past = TimeOf(milestones, PastLastSuffix);
  // Unlike in Evaluate, a run that ends with mines still closed passes as long as the money never
  // got there.
  _targets.push_back({"money stays below 10^171 until the last mine is open",
                      !past || (lastOpening && *past >= *lastOpening),
                      past ? "past it at " + Show(past) : std::string("never past it")});

  // The longest wait between two openings, and, while mines are still closed, since the last.
  double longest = 0;
  std::string longestAt = "-";
  for (std::size_t i = 1; i < _openings.size(); ++i) {
    const double wait = _openings[i].time - _openings[i - 1].time;
    if (wait > longest) {
      longest = wait;
      longestAt = "before " + _openings[i].name;
    }
  }
  // The wait still open at the end counts too: with a longest wait of 2 days, a last opening 10
  // days in and an end at 14 days, the result is 4 days.
  if (!allOpen && !_openings.empty() && _run.endSeconds - _openings.back().time > longest) {
    longest = _run.endSeconds - _openings.back().time;
    longestAt = "after " + _openings.back().name + ", to the end of the run";
  }
  auto longestWait = [&](double days) {
    _targets.push_back({"no wait between two mine openings is longer than " +
                            std::to_string(static_cast<int>(days)) + " days",
                        !_openings.empty() && longest <= days * Day,
                        Milestones::FormatPlayTime(longest) + " " + longestAt});
  };
  const std::string last = lastOpening ? Show(lastOpening) : std::string("not all open");
  switch (profile) {
    case Profile::Light:
      // Day 30 starts 29 days in and day 50 ends just before 50 days have passed, hence the open
      // upper bound.
      _targets.push_back({"the last mine opens on day 30 to 50",
                          lastOpening && *lastOpening >= 29 * Day && *lastOpening < 50 * Day, last});
      longestWait(3);
      _targets.push_back({"videos bring at most half of the money earned", _run.videoShare <= 0.5,
                          Percent(_run.videoShare)});
      break;
    case Profile::Heavy:
      _targets.push_back({"the last mine opens on day 10 or later",
                          lastOpening && *lastOpening >= 9 * Day, last});
      longestWait(2);
      break;
    case Profile::None: {
      const auto& business = _tabs[static_cast<std::size_t>(MineTab::Business)];
      _targets.push_back({"every tab opens within 60 days",
                          business.first && *business.first < 60 * Day,
                          "Business " + Show(business.first)});
      longestWait(5);
      break;
    }
  }
}

bool PacingReport::AllMet() const {
  return std::all_of(_targets.begin(), _targets.end(), [](const Target& t) { return t.met; });
}

void PacingReport::Print(std::ostream& out) const {
  const std::string column(46, ' '), rule(48, '-');
  out << "| tab      | mines | " << "first mine, opened" << column.substr(18) << " | "
      << "last mine, opened" << column.substr(17) << " | first to last | longest wait |\n"
      << "|----------|-------|" << rule << "|" << rule << "|---------------|--------------|\n";
  // Text longer than n is kept whole; the comparison stops the unsigned difference from wrapping.
  auto pad = [](std::string text, std::size_t n) {
    return text + std::string(n > text.size() ? n - text.size() : 0, ' ');
  };
  for (const Tab& tab : _tabs) {
    const std::string count = std::to_string(tab.opened) + "/" + std::to_string(tab.mines);
    out << "| " << pad(std::string(MineTabs::Name(tab.tab)), 8) << " | " << pad(count, 5) << " | "
        << pad(tab.first ? tab.firstName + ", " + Show(tab.first) : "-", 46) << " | "
        << pad(tab.last ? tab.lastName + ", " + Show(tab.last) : "-", 46) << " | "
        << pad(Milestones::FormatPlayTime(tab.Span()), 13) << " | "
        << pad(Milestones::FormatPlayTime(tab.longestWait), 12) << " |\n";
  }
  out << "\n";
  for (const Target& t : _targets) {
    out << (t.met ? "met     " : "MISSED  ") << t.what << ": " << t.measured << "\n";
  }
}

}  // namespace tycoon
