/*
 * Checks how a command line becomes a SimCommand: a run with its options filled in, a help text,
 * or an error text. Each test hands SimOptions::Parse a plain list of arguments without a program
 * name, then looks at the kind along with the options or the text. Rows of cases pair arguments
 * with the expected outcome, so a new limit or combination usually needs just one more row.
 */
#include "SimOptions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimCommand.h"

namespace tycoon {
namespace {

using Args = std::vector<std::string>;

TEST(SimOptions, TheReferencePlayersAndWhatAdjustsThem) {
  using Profile = SimOptions::Profile;
  struct Case {
    Args args;
    // Empty when the row names no player, which differs from Profile::None, a chosen player who
    // watches 0 videos.
    std::optional<Profile> profile;
    // Empty when neither a player nor --videos-per-day sets a budget; 0 is a budget that was
    // really set.
    std::optional<int> videos;
    int sessions;
    // In seconds, so "1h" is expected as 3600.
    double length;
  };
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, 0, 420},
      {{"--player", "none"}, Profile::None, 0, 6, 420},
      {{"--player", "light"}, Profile::Light, 10, 6, 420},
      {{"--player", "heavy"}, Profile::Heavy, 60, 8, 720},
      // Options given beside a profile adjust it, wherever they stand.
      {{"--videos-per-day", "20", "--player", "light"}, Profile::Light, 20, 6, 420},
      {{"--player", "heavy", "--sessions-per-day", "4", "--session-length", "1h"}, Profile::Heavy,
       60, 4, 3600},
      {{"--strategy", "player", "--videos-per-day", "0"}, std::nullopt, 0, 0, 420},
  };
  for (const Case& c : cases) {
    const SimCommand command = SimOptions::Parse(c.args);
    // Stops the whole table at a row that does not parse, since its options would say nothing; the
    // parser's own message is printed.
    ASSERT_EQ(command.kind, SimCommand::Kind::Run) << command.text;
    const SimOptions& o = command.options;
    // The number printed on failure is the row's argument count, which rows can share: none, light
    // and heavy alone all print 2.
    EXPECT_EQ(o.profile, c.profile) << c.args.size();
    EXPECT_EQ(o.videosPerDay, c.videos) << c.args.size();
    EXPECT_EQ(o.sessionsPerDay, c.sessions) << c.args.size();
    EXPECT_DOUBLE_EQ(o.sessionLength, c.length) << c.args.size();
    // No row with a profile passes --strategy, so this shows that --player alone switches the
    // strategy.
    if (c.profile) {
      EXPECT_EQ(o.strategy, SimOptions::Strategy::Player);
    }
  }
  // Six sessions spread over the 16 waking hours start 2 h 40 min apart.
  EXPECT_DOUBLE_EQ(SimOptions::Parse({"--player", "light"}).options.SessionPeriod(), 9600);
}

TEST(SimOptions, EveryOtherOptionReachesItsField) {
  // The values all differ from one another, so two options writing into each other's fields would
  // fail here. The last three are switches and take no value.
  const SimCommand command = SimOptions::Parse(
      {"--duration", "2.5d", "--strategy", "cheapest", "--seed", "7", "--save", "a.db",
       "--offline", "6h", "--out", "o", "--content", "c", "--frame", "0.5", "--think", "3",
       "--sample", "30", "--reset-factor", "1.5", "--session", "45m", "--away", "9h",
       "--stop-at-goal", "--quiet", "--backups"});
  ASSERT_EQ(command.kind, SimCommand::Kind::Run) << command.text;
  const SimOptions& o = command.options;
  // Unit letters are turned into seconds: 2.5d becomes 216000, and 45m below becomes 2700.
  EXPECT_DOUBLE_EQ(o.durationSeconds, 2.5 * 86400);
  EXPECT_EQ(o.strategy, SimOptions::Strategy::CheapestFirst);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.saveFile, "a.db");
  EXPECT_DOUBLE_EQ(o.offlineSeconds, 6 * 3600);
  EXPECT_EQ(o.outputFolder, "o");
  EXPECT_EQ(o.contentFolder, "c");
  EXPECT_DOUBLE_EQ(o.frameSeconds, 0.5);
  EXPECT_DOUBLE_EQ(o.thinkSeconds, 3);
  EXPECT_DOUBLE_EQ(o.sampleSeconds, 30);
  EXPECT_DOUBLE_EQ(o.resetFactor, 1.5);
  EXPECT_DOUBLE_EQ(o.sessionSeconds, 45 * 60);
  EXPECT_DOUBLE_EQ(o.AwayPerDay(), 9 * 3600);
  EXPECT_TRUE(o.stopAtGoal);
  EXPECT_TRUE(o.quiet);
  EXPECT_TRUE(o.backups);
}

TEST(SimOptions, HelpIsAnOutcomeOfItsOwn) {
  // The third list shows that --help wins even after a valid option.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--player", "light", "--help"}}) {
    const SimCommand command = SimOptions::Parse(args);
    EXPECT_EQ(command.kind, SimCommand::Kind::Help);
    EXPECT_NE(command.text.find("usage: tycoon-sim"), std::string::npos) << command.text;
    EXPECT_NE(command.text.find("--videos-per-day"), std::string::npos) << command.text;
  }
}

TEST(SimOptions, WrongCommandLinesAreErrorsThatSayWhatIsWrong) {
  struct Case {
    Args args;
    // A part the error text must contain, not the whole of it.
    const char* says;
  };
  // The first three rows are an unknown option and two options whose value is missing. The others
  // sit outside a limit or cannot be read: 4294967296 is 2^32, one past the largest 32-bit
  // unsigned number, and a light player's 6 sessions of 6 h would take 36 h.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--player"}, "--player"},
      {{"--away"}, "--away"},
      {{"--player", "casual"}, "bad value for --player: casual (none, light or heavy)"},
      {{"--strategy", "lucky"}, "bad value for --strategy: lucky"},
      {{"--videos-per-day", "-1"}, "bad value for --videos-per-day: -1"},
      {{"--videos-per-day", "2.5"}, "bad value for --videos-per-day: 2.5"},
      {{"--sessions-per-day", "x"}, "bad value for --sessions-per-day: x"},
      {{"--session-length", "5s"}, "bad value for --session-length: 5s (at least 10 s)"},
      // Six hours of play six times a day do not fit into 16 waking hours.
      {{"--player", "light", "--session-length", "6h"}, "do not fit 6 times into the waking hours"},
      {{"--duration", "0"}, "bad value for --duration: 0"},
      {{"--duration", "101y"}, "bad value for --duration: 101y"},
      {{"--offline", "1e300"}, "bad value for --offline: 1e300"},
      {{"--away", "1d"}, "bad value for --away: 1d (less than a day)"},
      {{"--seed", "4294967296"}, "bad value for --seed: 4294967296"},
      {{"--frame", "2"}, "bad value for --frame: 2 (at most 1)"},
      {{"--reset-factor", "0.5"}, "bad value for --reset-factor: 0.5 (at least 1)"},
      {{"--save", ""}, "bad value for --save: an empty path"},
  };
  for (const Case& c : cases) {
    const SimCommand command = SimOptions::Parse(c.args);
    // Unlike the first table, a failing row does not stop the ones after it.
    EXPECT_EQ(command.kind, SimCommand::Kind::Error) << c.says;
    EXPECT_NE(command.text.find(c.says), std::string::npos) << command.text;
    // Whatever is wrong, the text must also point to the help.
    EXPECT_NE(command.text.find("--help"), std::string::npos) << command.text;
  }
}

}  // namespace
}  // namespace tycoon
