#include "PacingReport.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace tycoon {
namespace {

constexpr double Minute = 60, Hour = 3600, Day = 86400;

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
    milestones.Add({at, text, "0", "0", "", -1});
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


// A light player on pace: the tabs take 2.8, 2.9, 2.95 and 11.92 days, no wait is longer than
// 2.98 days, the last mine opens on day 30 (29.51 days after the first start).
std::map<std::string, double> LightOnPace() {
  const double days[] = {0, 2.8, 5.78, 8.68, 11.66, 14.61, 17.59, 20.57, 23.55, 26.53, 29.51};
  std::map<std::string, double> times{{"money 25 000 000", 20 * Minute}};
  for (int i = 0; i < 11; ++i) times[std::to_string(i + 1)] = days[i] * Day;
  return times;
}

TEST(PacingReport, EachReferencePlayerIsJudgedByItsOwnTargets) {
  using Profile = SimOptions::Profile;
  enum { Money25M, Spans, BelowLastSuffix, Third, Fourth, Fifth };
  constexpr double Never = -1;
  struct Case {
    const char* name;
    Profile profile;
    double scale;  // of the light player's times
    std::map<std::string, double> changes;  // Never removes the milestone
    double endDays;
    double videoShare;
    std::set<std::size_t> missed;
  };
  enum { LastMine = Third, LightWait = Fourth, VideoShare = Fifth };
  enum { HeavyLastMine = Third, HeavyWait = Fourth };
  enum { EveryTab = Third, NoneWait = Fourth };
  const Case cases[] = {
      {"light on pace", Profile::Light, 1, {}, 60, 0.5, {}},
      {"light, 25 M after 26 minutes", Profile::Light, 1, {{"money 25 000 000", 26 * Minute}},
       60, 0.5, {Money25M}},
      {"light, the last mine on day 29", Profile::Light, 1, {{"11", 28.9 * Day}}, 60, 0.5,
       {LastMine}},
      {"light, a wait of 3.1 days", Profile::Light, 1, {{"11", 29.65 * Day}}, 60, 0.5,
       {LightWait}},
      {"light, videos bring 60 %", Profile::Light, 1, {}, 60, 0.6, {VideoShare}},
      // Still waiting for the last mine 3.47 days after the one before, when the run ends.
      {"light, the last mine never", Profile::Light, 1, {{"11", Never}}, 30, 0.5,
       {LastMine, LightWait}},
      {"light, money past 10^171 on day 21", Profile::Light, 1,
       {{PacingReport::PastLastSuffix, 20 * Day}}, 60, 0.5, {BelowLastSuffix}},
      {"light, NFT as slow as ICO", Profile::Light, 1, {{"4", 8.75 * Day}}, 60, 0.5, {Spans}},
      {"heavy on pace", Profile::Heavy, 2.0 / 3, {}, 60, 0.9, {}},
      {"heavy, done in 8.6 days", Profile::Heavy, 0.29, {}, 60, 0.9, {HeavyLastMine}},
      {"heavy, waits of 2.5 days", Profile::Heavy, 2.5 / 3, {}, 60, 0.9, {HeavyWait}},
      // Business, still opening, is not judged against ICO.
      {"none on pace", Profile::None, 1, {{"9", Never}, {"10", Never}, {"11", Never}}, 24, 0,
       {}},
      {"none, ICO quicker than NFT", Profile::None, 1,
       {{"6", 14.5 * Day}, {"9", Never}, {"10", Never}, {"11", Never}}, 24, 0, {Spans}},
      {"none, Business never", Profile::None, 1,
       {{"7", Never}, {"8", Never}, {"9", Never}, {"10", Never}, {"11", Never}}, 24, 0,
       {EveryTab, NoneWait}},
      {"none, 9.43 days after the last opening", Profile::None, 1,
       {{"9", Never}, {"10", Never}, {"11", Never}}, 30, 0, {NoneWait}},
  };
  const GameContent content = Content();
  for (const Case& c : cases) {
    std::map<std::string, double> times;
    for (const auto& [what, at] : LightOnPace()) {
      times[what] = what == "money 25 000 000" ? at : at * c.scale;
    }
    for (const auto& [what, at] : c.changes) {
      if (at == Never) {
        times.erase(what);
      } else {
        times[what] = at;
      }
    }
    const PacingReport report(content, Played(times),
                              PacingReport::Run{c.profile, c.endDays * Day, c.videoShare});
    EXPECT_EQ(Missed(report), c.missed) << c.name;
  }
}

TEST(PacingReport, TheFirstInvestorsAreTimedInPlayTheTimeAwayLeftOut) {
  const GameContent content = Content();
  const PacingReport::Run light{SimOptions::Profile::Light, 60 * Day, 0};
  for (const auto& [played, met] : {std::pair{24 * Minute, true}, std::pair{26 * Minute, false}}) {
    Milestones milestones;
    // Five hours since the first start, most of them away.
    milestones.Add({5 * Hour, "money 25 000 000", "0", "0", "", played});
    EXPECT_EQ(PacingReport(content, milestones, light).Targets()[0].met, met) << played;
  }
}

}  // namespace
}  // namespace tycoon
