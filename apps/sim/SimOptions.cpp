/*
 * Turns a command line into a SimCommand holding checked options, the usage text or an error.
 * OptionTable gives CLI11 each option that has a value as plain text, paired with a store
 * function; Parse lets the library split the arguments, then runs the store functions of the
 * options given, in table order, on a fresh SimOptions. A store function returns the problem or
 * nothing, and the first problem ends the parse. The session length is tested against the day
 * last, as it depends on several options. The remaining methods derive names and the daily rhythm
 * from the options.
 */
#include "SimOptions.h"

#include "SimCommand.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace tycoon {
namespace {

// strtod stops at the first character it cannot use, so end must lie at the end of the text: 12x
// is refused, 1e3 is 1000. isfinite turns away inf, nan and values too large for a double.
std::optional<double> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Returned as a double already known to be whole and from 0 to high, so a caller can cast it to an
// integer type without overflow as long as high fits that type. 1e3 passes as 1000, 2.5 does not.
std::optional<double> WholeNumber(const std::string& text, double high) {
  const auto number = ParseNumber(text);
  if (!number || *number < 0 || *number > high || *number != std::floor(*number)) {
    return std::nullopt;
  }
  return number;
}

// The parser and where each option's text goes; every value is checked after parsing, so that a
// wrong one is named with what was given.
struct OptionTable {
  CLI::App app{"Plays the game's economy with a bot at full speed and reports when each milestone "
               "was reached.",
               "tycoon-sim"};
  struct Checked {
    CLI::Option* option;
    std::string text;
    // What is wrong with the text, or nothing once it is stored in the options.
    std::function<std::optional<std::string>(const std::string&, SimOptions&)> store;
  };
  // Held by pointer because CLI11 keeps a reference to each text: entries stored directly in the
  // vector would move as it grows and leave the parser writing to freed memory. For the same
  // reason the table itself must stay in place while it parses.
  std::vector<std::unique_ptr<Checked>> checked;
  bool stopAtGoal = false;
  bool quiet = false;
  bool backups = false;

  void Add(const std::string& name, const std::string& type, const std::string& help,
           std::function<std::optional<std::string>(const std::string&, SimOptions&)> store) {
    auto entry = std::make_unique<Checked>();
    entry->option = app.add_option(name, entry->text, help);
    entry->option->type_name(type);
    entry->store = std::move(store);
    checked.push_back(std::move(entry));
  }

  OptionTable() {
    app.get_formatter()->label("Usage", "usage");
    app.get_formatter()->column_width(24);
    using Store = std::function<std::optional<std::string>(const std::string&, SimOptions&)>;
    // Builds the store function for a duration field. With lowIncluded false the lower bound
    // itself is refused, as for --duration, which does not take 0; limits is appended to the text
    // in the error message.
    auto duration = [](double SimOptions::*field, double low, bool lowIncluded,
                       std::string limits) -> Store {
      return [field, low, lowIncluded, limits](const std::string& text, SimOptions& options)
                 -> std::optional<std::string> {
        const auto seconds = SimOptions::ParseDuration(text);
        if (!seconds || *seconds < low || (!lowIncluded && *seconds <= low)) {
          return text + limits;
        }
        options.*field = *seconds;
        return std::nullopt;
      };
    };
    auto positive = [](double SimOptions::*field, double low, double high,
                       std::string limits) -> Store {
      return [field, low, high, limits](const std::string& text, SimOptions& options)
                 -> std::optional<std::string> {
        const auto number = ParseNumber(text);
        // Zero and below are reported like text that is no number; only a positive value outside
        // low to high gets the limits appended, so 0.5 for --reset-factor reads "0.5 (at least
        // 1)". HUGE_VAL as high means no upper limit.
        if (!number || *number <= 0) return text;
        if (*number < low || *number > high) return text + limits;
        options.*field = *number;
        return std::nullopt;
      };
    };
    auto count = [](double high, std::string what,
                    std::function<void(SimOptions&, int)> set) -> Store {
      return [high, what, set](const std::string& text, SimOptions& options)
                 -> std::optional<std::string> {
        const auto number = WholeNumber(text, high);
        if (!number) return text + " (a whole number of " + what + ")";
        set(options, static_cast<int>(*number));
        return std::nullopt;
      };
    };
    // Profile first: the options after it in this table adjust what a profile set.
    Add("--player", "NAME", "a reference player: none (no videos), light (10 videos a day) in 6 sessions "
        "of 7 minutes a day, or heavy (60 videos a day) in 8 sessions of 12 minutes",
        [](const std::string& text, SimOptions& options) -> std::optional<std::string> {
          // ApplyProfile overwrites several fields at once. As the stores run in table order,
          // --videos-per-day 5 --player light ends with 5 videos, whichever comes first on the
          // command line.
          if (text == "none") options.ApplyProfile(SimOptions::Profile::None);
          else if (text == "light") options.ApplyProfile(SimOptions::Profile::Light);
          else if (text == "heavy") options.ApplyProfile(SimOptions::Profile::Heavy);
          else return text + " (none, light or heavy)";
          return std::nullopt;
        });
    Add("--strategy", "NAME", "greedy (best return on investment), cheapest, or player (greedy, with "
        "rewarded videos and gold, and away every night; default greedy)",
        [](const std::string& text, SimOptions& options) -> std::optional<std::string> {
          if (text == "greedy") options.strategy = SimOptions::Strategy::Greedy;
          else if (text == "cheapest") options.strategy = SimOptions::Strategy::CheapestFirst;
          else if (text == "player") options.strategy = SimOptions::Strategy::Player;
          else return text + " (greedy, cheapest or player)";
          return std::nullopt;
        });
    Add("--duration", "TIME", "simulated time of this run, time away included (90s, 45m, 6h, 4d; "
        "default 4d; every duration is from 0 to 100 years)",
        duration(&SimOptions::durationSeconds, 0.0, false, ""));
    Add("--videos-per-day", "N", "rewarded videos the player may watch a day, spent on what is worth "
        "most at the time (default: as many as the game allows)",
        count(100000, "videos", [](SimOptions& options, int n) { options.videosPerDay = n; }));
    Add("--sessions-per-day", "N", "short sessions a day, spread evenly over the waking hours, the "
        "game closed between them (0: one stretch of play a day; default 0)",
        count(1000, "sessions", [](SimOptions& options, int n) { options.sessionsPerDay = n; }));
    Add("--session-length", "TIME", "the play of one short session (default 7m)",
        duration(&SimOptions::sessionLength, 10.0, true, " (at least 10 s)"));
    Add("--away", "TIME", "time away from the game every day, paid as offline income (default 8h for "
        "the player, 0 for the others)",
        [](const std::string& text, SimOptions& options) -> std::optional<std::string> {
          const auto seconds = SimOptions::ParseDuration(text);
          // A full day away would leave SessionPeriod no waking time to share out.
          if (!seconds || *seconds >= 86400.0) return text + " (less than a day)";
          options.awaySeconds = *seconds;
          return std::nullopt;
        });
    Add("--seed", "N", "order of the start phase and the bot's timing (default 1)",
        [](const std::string& text, SimOptions& options) -> std::optional<std::string> {
          const auto number = WholeNumber(text, 4294967295.0);
          if (!number) return text;
          options.seed = static_cast<std::uint32_t>(*number);
          return std::nullopt;
        });
    auto path = [](std::string SimOptions::*field) -> Store {
      return [field](const std::string& text, SimOptions& options) -> std::optional<std::string> {
        if (text.empty()) return std::string("an empty path");
        options.*field = text;
        return std::nullopt;
      };
    };
    Add("--save", "FILE", "SQLite save: a new game if missing, else resumed", path(&SimOptions::saveFile));
    Add("--offline", "TIME", "time away before a resumed run (offline income; default 0)",
        duration(&SimOptions::offlineSeconds, 0.0, true, ""));
    Add("--session", "TIME", "the app quits and restarts after this much play (default 1h)",
        duration(&SimOptions::sessionSeconds, 10.0, true, ""));
    Add("--out", "DIR", "where the CSV and the chart go (default build/sim)",
        path(&SimOptions::outputFolder));
    Add("--content", "DIR", "authored content (default: the checkout's content/)",
        path(&SimOptions::contentFolder));
    // Longer frames would stretch the one-second cycle steps: results would change.
    Add("--frame", "S", "frame cap in game seconds (default 1; the game's is 0.3333)",
        positive(&SimOptions::frameSeconds, 0.0, 1.0, " (at most 1)"));
    Add("--think", "S", "seconds between the bot's looks at the game (default 2)",
        positive(&SimOptions::thinkSeconds, 0.0, HUGE_VAL, ""));
    Add("--sample", "S", "seconds between chart samples (default 60)",
        positive(&SimOptions::sampleSeconds, 0.0, HUGE_VAL, ""));
    Add("--reset-factor", "F", "buy investors when they multiply income by this (default 2)",
        positive(&SimOptions::resetFactor, 1.0, HUGE_VAL, " (at least 1)"));
    // Flags carry no text to check, so they go straight into members of the table and Parse copies
    // them over at the end.
    app.add_flag("--stop-at-goal", stopAtGoal, "end the run once 333 x 10^18 money is reached");
    app.add_flag("--quiet", quiet, "only the milestone table");
    app.add_flag("--backups", backups,
                 "the game keeps its backups as the page does, in memory, on a schedule and before "
                 "each investor purchase (slower)");
  }
};

}  // namespace

std::optional<double> SimOptions::ParseDuration(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double unit = 1.0;
  std::string number = text;
  // Without a unit letter the number is in seconds: 6h gives 6 * 3600 = 21600, 90 gives 90. A
  // letter alone leaves an empty number, which ParseNumber refuses.
  switch (text.back()) {
    case 's': unit = 1.0; number.pop_back(); break;
    case 'm': unit = 60.0; number.pop_back(); break;
    case 'h': unit = 3600.0; number.pop_back(); break;
    case 'd': unit = 86400.0; number.pop_back(); break;
    default: break;
  }
  const auto value = ParseNumber(number);
  // Bounded, so that a duration in milliseconds added to a date cannot overflow.
  if (!value || *value < 0 || *value * unit > MaxDurationSeconds) return std::nullopt;
  return *value * unit;
}

const char* SimOptions::StrategyName(Strategy strategy) {
  switch (strategy) {
    case Strategy::Greedy: return "greedy";
    case Strategy::CheapestFirst: return "cheapest";
    case Strategy::Player: return "player";
  }
  return "?";
}

const char* SimOptions::ProfileName(Profile profile) {
  switch (profile) {
    case Profile::None: return "none";
    case Profile::Light: return "light";
    case Profile::Heavy: return "heavy";
  }
  return "?";
}

std::string SimOptions::RunName() const {
  return profile ? ProfileName(*profile) : StrategyName(strategy);
}

// Sets the strategy and the three values of the daily rhythm and leaves awaySeconds alone, so
// AwayPerDay falls back to the player's 8 hours unless --away is given. Light then has 57600 / 6 =
// 9600 s of waking time per session, 420 of them played; heavy has 57600 / 8 = 7200, with 720
// played.
void SimOptions::ApplyProfile(Profile chosen) {
  profile = chosen;
  strategy = Strategy::Player;
  switch (chosen) {
    case Profile::None:
      videosPerDay = 0;
      sessionsPerDay = 6;
      sessionLength = 7 * 60.0;
      break;
    case Profile::Light:
      videosPerDay = 10;
      sessionsPerDay = 6;
      sessionLength = 7 * 60.0;
      break;
    case Profile::Heavy:
      videosPerDay = 60;
      sessionsPerDay = 8;
      sessionLength = 12 * 60.0;
      break;
  }
}

double SimOptions::AwayPerDay() const {
  // A given value wins, even 0; only without one does the strategy decide.
  if (awaySeconds) return *awaySeconds;
  return strategy == Strategy::Player ? 8 * 3600.0 : 0.0;
}

double SimOptions::SessionPeriod() const {
  // The share of the waking hours that falls to one session, play and pause together. 0 stands for
  // no short sessions and avoids a division by zero.
  return sessionsPerDay > 0 ? (86400.0 - AwayPerDay()) / sessionsPerDay : 0.0;
}

std::string SimOptions::Usage() {
  OptionTable table;
  return table.app.help();
}

SimCommand SimOptions::Parse(const std::vector<std::string>& args) {
  OptionTable table;
  // CLI11 reads the arguments from the back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    table.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // In CLI11 CallForHelp is a kind of ParseError, so it has to be caught first, or --help would
    // end as an error.
    return SimCommand::Help();
  } catch (const CLI::ParseError& wrong) {
    return SimCommand::Error(wrong.what());
  }
  SimOptions options;
  for (const auto& entry : table.checked) {
    // An option not given keeps its default or what the profile set; running its store on the
    // empty text would end in an error.
    if (entry->option->count() == 0) continue;
    if (const auto problem = entry->store(entry->text, options)) {
      return SimCommand::Error("bad value for " + entry->option->get_name() + ": " + *problem);
    }
  }
  options.stopAtGoal = table.stopAtGoal;
  options.quiet = table.quiet;
  options.backups = table.backups;
  // Tested after all the stores, since the period depends on the away time, the strategy and the
  // number of sessions. 200 sessions a day for the player leave 57600 / 200 = 288 s each, too
  // short for 7 minutes of play; an exact fit passes. Without sessions the period is 0 and the
  // length is not judged.
  if (options.sessionsPerDay > 0 && options.sessionLength > options.SessionPeriod()) {
    return SimCommand::Error("bad value for --session-length: " +
                             std::to_string(static_cast<long long>(options.sessionLength)) +
                             " s of play do not fit " + std::to_string(options.sessionsPerDay) +
                             " times into the waking hours");
  }
  return SimCommand::Run(options);
}

}  // namespace tycoon
