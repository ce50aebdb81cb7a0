#include "PacingReport.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace tycoon {
namespace {

constexpr double Minute = 60, Hour = 3600;

// Two mines on each of the first three tabs and five on Business, save ids 1 to 11 in list order.
GameContent Content() {
  GameContent content;
  const MineTab tabs[] = {MineTab::Coins, MineTab::Coins, MineTab::NFT, MineTab::NFT,
                          MineTab::ICO, MineTab::ICO, MineTab::Business, MineTab::Business,
                          MineTab::Business, MineTab::Business, MineTab::Business};
  for (int i = 0; i < 11; ++i) {
    MineContent mine;
    mine.data._saveId = i + 1;
    mine.tab = tabs[i];
    content.mines.push_back(mine);
  }
  return content;
}

// A run that meets every target: waits of 2, 38, 10, 30, 25, 35 and four of 45 hours, the tabs
// taking 2, 10, 25 and 180 hours, the last mine on day 14 (13 d 08 h).
std::map<std::string, double> OnPace() {
  return {{"money 25 000 000", 30 * Minute},
          {"money 333 x 10^18", 40 * Hour},
          {"1", 2},
          {"2", 2 * Hour},
          {"3", 40 * Hour},
          {"4", 50 * Hour},
          {"5", 80 * Hour},
          {"6", 105 * Hour},
          {"7", 140 * Hour},
          {"8", 185 * Hour},
          {"9", 230 * Hour},
          {"10", 275 * Hour},
          {"11", 320 * Hour}};
}

Milestones Played(const std::map<std::string, double>& times) {
  Milestones milestones;
  for (const auto& [what, at] : times) {
    const bool mine = !what.empty() && std::isdigit(static_cast<unsigned char>(what[0]));
    const std::string text = mine ? "mine " + what + " Name " + what + " (Tab) opened" : what;
    milestones.Add({at, text, "0", "0", ""});
  }
  return milestones;
}

std::set<std::size_t> Missed(const PacingReport& report) {
  std::set<std::size_t> missed;
  for (std::size_t i = 0; i < report.Targets().size(); ++i) {
    if (!report.Targets()[i].met) missed.insert(i);
  }
  return missed;
}

TEST(PacingReport, ARunOnPaceMeetsEveryTargetAndSummarisesEachTab) {
  const GameContent content = Content();
  const PacingReport report(content, Played(OnPace()));
  EXPECT_TRUE(report.AllMet());
  ASSERT_EQ(report.Targets().size(), 7u);
  const auto& tabs = report.Tabs();
  EXPECT_EQ(tabs[0].opened, 2u);
  EXPECT_DOUBLE_EQ(tabs[0].longestWait, 2 * Hour - 2);
  EXPECT_DOUBLE_EQ(*tabs[1].first, 40 * Hour);
  EXPECT_DOUBLE_EQ(tabs[1].Span(), 10 * Hour);
  EXPECT_EQ(tabs[1].firstName, "3 Name 3 (Tab)");
  EXPECT_EQ(tabs[3].mines, 5u);
  EXPECT_DOUBLE_EQ(tabs[3].Span(), 180 * Hour);
  // The wait before a tab's first mine belongs to no tab.
  EXPECT_DOUBLE_EQ(tabs[3].longestWait, 45 * Hour);
}

TEST(PacingReport, EachTargetIsMissedWhenItsFigureIsOff) {
  enum { Money25M, Money333e18, LastMine, ShortWait, LongWait, Spans, BelowLastSuffix };
  constexpr double Never = -1;
  struct Case {
    const char* name;
    std::map<std::string, double> changes;  // Never removes the milestone
    std::set<std::size_t> missed;
  };
  const Case cases[] = {
      {"25 M after 10 minutes", {{"money 25 000 000", 10 * Minute}}, {Money25M}},
      {"25 M after 50 minutes", {{"money 25 000 000", 50 * Minute}}, {Money25M}},
      {"333e18 after 5 days", {{"money 333 x 10^18", 120 * Hour}}, {Money333e18}},
      {"333e18 never", {{"money 333 x 10^18", Never}}, {Money333e18}},
      {"the last mine at 12 d 12 h", {{"11", 300 * Hour}}, {LastMine}},
      // Inside the first tab a short wait is fine.
      {"the Coins mines 5 minutes apart", {{"2", 5 * Minute}}, {}},
      // The NFT tab then also takes less time than Coins.
      {"an NFT mine 20 minutes after the one before", {{"4", 40 * Hour + 20 * Minute}},
       {ShortWait, Spans}},
      {"a wait of 50 hours", {{"7", 155 * Hour}}, {LongWait}},
      {"ICO quicker than NFT", {{"5", 97 * Hour}}, {Spans}},
      {"money past 10^171 before the last mine", {{PacingReport::PastLastSuffix, 300 * Hour}},
       {BelowLastSuffix}},
      {"money past 10^171 after the last mine", {{PacingReport::PastLastSuffix, 321 * Hour}}, {}},
      // Nothing about the last mine can be judged.
      {"a mine never opened", {{"11", Never}}, {LastMine, ShortWait, LongWait, Spans,
                                                BelowLastSuffix}},
  };
  const GameContent content = Content();
  for (const Case& c : cases) {
    auto times = OnPace();
    for (const auto& [what, at] : c.changes) {
      if (at == Never) {
        times.erase(what);
      } else {
        times[what] = at;
      }
    }
    EXPECT_EQ(Missed(PacingReport(content, Played(times))), c.missed) << c.name;
  }
}

}  // namespace
}  // namespace tycoon
