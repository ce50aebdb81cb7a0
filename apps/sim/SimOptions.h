#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tycoon {

struct SimCommand;

// What one simulator run does; read from the command line.
struct SimOptions {
  enum class Strategy { Greedy, CheapestFirst, Player };
  // The reference players: none, light and heavy watchers of videos, in short sessions.
  enum class Profile { None, Light, Heavy };

  double durationSeconds = 4 * 86400.0;  // simulated time of this run, time away included
  Strategy strategy = Strategy::Greedy;
  std::optional<Profile> profile;
  std::uint32_t seed = 1;
  std::string saveFile;         // SQLite save; empty: nothing is kept
  double offlineSeconds = 0.0;  // time away before this run, when it resumes a save
  std::string outputFolder = "build/sim";
  std::string contentFolder;    // empty: the checkout's content/
  double frameSeconds = 1.0;    // the frame cap the loop runs with
  double thinkSeconds = 2.0;    // how often the bot looks at the game
  double sessionSeconds = 3600; // the app quits and starts again after this much play
  double sampleSeconds = 60.0;  // chart and CSV resolution
  double resetFactor = 2.0;     // buy investors once they multiply income by this much
  bool stopAtGoal = false;      // end the run once 333 x 10^18 money is reached
  bool quiet = false;
  // The games keep their backups as the page does (on a shelf in memory, for the run), so that a
  // long run exercises them too; it costs time: every backup reads those kept before it.
  bool backups = false;
  // Time away from the game each day, paid as offline income at the next start; unset: 8 h for
  // the player-like bot, none for the others.
  std::optional<double> awaySeconds;
  // Rewarded videos the player-like bot may watch a day; unset: as many as the game allows.
  std::optional<int> videosPerDay;
  // Short sessions spread evenly over the waking hours, the app closed between them; 0: one
  // continuous stretch of play a day.
  int sessionsPerDay = 0;
  double sessionLength = 420.0;

  double AwayPerDay() const;
  // The time from the start of one short session to the start of the next within a day.
  double SessionPeriod() const;

  // A run, the usage text (--help), or what is wrong with the arguments.
  static SimCommand Parse(const std::vector<std::string>& args);
  static std::string Usage();
  // Durations are at most 100 years.
  static constexpr double MaxDurationSeconds = 100.0 * 365.25 * 86400.0;
  // "90", "90s", "45m", "6h", "2.5d" in seconds.
  static std::optional<double> ParseDuration(const std::string& text);
  static const char* StrategyName(Strategy strategy);
  static const char* ProfileName(Profile profile);
  // What a run is called in its title and file names: the profile, else the strategy.
  std::string RunName() const;
  // The player-like bot with a profile's budget and sessions.
  void ApplyProfile(Profile chosen);
};

}  // namespace tycoon
