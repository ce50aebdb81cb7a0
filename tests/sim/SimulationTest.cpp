#include "Simulation.h"

#include <sstream>

#include <gtest/gtest.h>

#include "SimCommand.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

// Two days of a reference player on the authored content.
struct Played {
  explicit Played(const std::string& player) {
    const SimCommand command = SimOptions::Parse(
        {"--player", player, "--duration", "2d", "--quiet", "--out", folder.Path().string()});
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

}  // namespace
}  // namespace tycoon
