#include "Simulation.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "SimBookkeeping.h"
#include "SimCommand.h"
#include "economy/SaveKeys.h"
#include "numerics/WholeNumberText.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

// Two days of a reference player on the authored content.
struct Played {
  explicit Played(const std::string& player, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--player", player, "--duration", "2d", "--quiet", "--out",
                                  folder.Path().string()};
    args.insert(args.end(), more.begin(), more.end());
    const SimCommand command = SimOptions::Parse(args);
    EXPECT_EQ(command.kind, SimCommand::Kind::Run) << command.text;
    simulation = std::make_unique<Simulation>(command.options);
    EXPECT_EQ(simulation->Run(output), 0) << output.str();
  }
  TempFolder folder;
  std::ostringstream output;
  std::unique_ptr<Simulation> simulation;
};

TEST(Simulation, TheDailyVideoBudgetIsWatchedToTheLast) {
  for (const auto& [player, budget] : {std::pair{"light", 10}, std::pair{"none", 0}}) {
    Played run(player);
    const auto& days = run.simulation->Ledger().Days();
    ASSERT_EQ(days.size(), 2u) << player;
    // The first day's videos begin once the tutorial has shown the investors.
    for (const auto& day : days) EXPECT_EQ(day.Videos(), budget) << player;
  }
}

TEST(Simulation, IncomeBySourceAddsUpToTheMoneyEarned) {
  for (const char* player : {"none", "light", "heavy"}) {
    Played run(player);
    const IncomeLedger::Day total = run.simulation->Ledger().Total();
    // A new game starts with 10; whatever it has now came from the sources, less what it spent.
    const std::string& text = run.output.str();
    ASSERT_NE(text.find("pacing, " + std::string(player) + " player"), std::string::npos) << text;
    const double money = run.simulation->MoneyAtEnd();
    EXPECT_NEAR(total.Earned(), money - 10 + run.simulation->MoneySpent(),
                1e-9 * total.Earned())
        << player;
    const double fromVideos = total.FromVideos();
    if (std::string(player) == "none") {
      EXPECT_EQ(fromVideos, 0) << player;
    } else {
      EXPECT_GT(fromVideos, 0) << player;
    }
  }
}

// With --backups the run's games keep the backups the page keeps: each whole, the game's own
// entries only, and the one before a purchase the game before it. Without, none.
TEST(Simulation, ALongRunWithBackupsKeepsThemOnAScheduleAndBeforeEachInvestorPurchase) {
  EXPECT_TRUE(Played("heavy").simulation->Backups().List().empty());

  Played run("heavy", {"--backups"});
  const SaveBackups& backups = run.simulation->Backups();
  std::map<SaveBackups::Kind, std::vector<std::string>> names;  // newest first
  std::string investorsBeforeLastPurchase;
  for (const auto& slot : backups.List()) {
    ASSERT_TRUE(slot.preview) << slot.name << ": " << slot.problem;
    names[slot.kind].push_back(slot.name);
    auto read = backups.Read(slot.name);
    ASSERT_TRUE(std::holds_alternative<SaveText::Contents>(read)) << slot.name;
    for (const auto& entry : std::get<SaveText::Contents>(read).entries) {
      EXPECT_FALSE(SimBookkeeping::IsOwnKey(entry.key)) << slot.name << " holds " << entry.key;
      if (names[slot.kind].size() == 1 && slot.kind == SaveBackups::Kind::BeforePurchase &&
          entry.key == SaveKeys::InvestorsKey) {
        investorsBeforeLastPurchase = std::get<std::string>(entry.value);
      }
    }
  }
  // Two days of sessions, each kept at its start and every ten minutes of play, by age.
  EXPECT_GE(names[SaveBackups::Kind::Automatic].size(), 8u);
  EXPECT_LE(names[SaveBackups::Kind::Automatic].size(),
            static_cast<std::size_t>(SaveBackups::AutomaticPlaces));
  // More purchases than the ring holds: it is full.
  const auto& reached = run.simulation->Reached().Entries();
  const auto purchases = std::count_if(reached.begin(), reached.end(), [](const auto& e) {
    return e.what.rfind("investor purchase", 0) == 0;
  });
  ASSERT_GT(purchases, SaveBackups::RingPlaces);
  EXPECT_EQ(names[SaveBackups::Kind::BeforePurchase].size(),
            static_cast<std::size_t>(SaveBackups::RingPlaces));
  // The newest of them holds the game as last saved before the last purchase, not as the
  // purchase left it.
  const auto last = std::find_if(reached.rbegin(), reached.rend(), [](const auto& e) {
    return e.what.rfind("investor purchase", 0) == 0;
  });
  const auto before = WholeNumberText::Parse(investorsBeforeLastPurchase);
  const auto after = WholeNumberText::Parse(last->investors);
  ASSERT_TRUE(before && after) << investorsBeforeLastPurchase << " " << last->investors;
  EXPECT_LT(*before, *after);
}

}  // namespace
}  // namespace tycoon
