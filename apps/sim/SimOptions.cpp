#include "SimOptions.h"

#include "SimCommand.h"

#include <cmath>
#include <cstdlib>

namespace tycoon {
namespace {

std::optional<double> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> SimOptions::ParseDuration(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double unit = 1.0;
  std::string number = text;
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

double SimOptions::AwayPerDay() const {
  if (awaySeconds) return *awaySeconds;
  return strategy == Strategy::Player ? 8 * 3600.0 : 0.0;
}

std::string SimOptions::Usage() {
  return "usage: tycoon-sim [options]\n"
         "  --duration D       simulated time of this run, time away included (90s, 45m, 6h, 4d;\n"
         "                     default 4d; every duration is from 0 to 100 years)\n"
         "  --strategy S       greedy (best return on investment), cheapest, or player (greedy,\n"
         "                     with rewarded videos and gold, and away every night; default\n"
         "                     greedy)\n"
         "  --away D           time away from the game every day, paid as offline income\n"
         "                     (default 8h for the player, 0 for the others)\n"
         "  --seed N           order of the start phase and the bot's timing (default 1)\n"
         "  --save FILE        SQLite save: a new game if missing, else resumed\n"
         "  --offline D        time away before a resumed run (offline income; default 0)\n"
         "  --session D        the app quits and restarts after this much play (default 1h)\n"
         "  --out DIR          where the CSV and the chart go (default build/sim)\n"
         "  --content DIR      authored content (default: the checkout's content/)\n"
         "  --frame S          frame cap in game seconds (default 1; the game's is 0.3333)\n"
         "  --think S          seconds between the bot's looks at the game (default 2)\n"
         "  --sample S         seconds between chart samples (default 60)\n"
         "  --reset-factor F   buy investors when they multiply income by F (default 2)\n"
         "  --stop-at-goal     end the run once 333 x 10^18 money is reached\n"
         "  --quiet            only the milestone table\n";
}

SimCommand SimOptions::Parse(const std::vector<std::string>& args) {
  SimOptions options;
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    auto fail = [&](const std::string& text) {
      return SimCommand::Error("bad value for " + arg + ": " + text);
    };
    if (arg == "--help" || arg == "-h") {
      return SimCommand::Help();
    } else if (arg == "--stop-at-goal") {
      options.stopAtGoal = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--away") {
      const auto text = value();
      if (!text) return SimCommand::Error(error);
      const auto seconds = ParseDuration(*text);
      if (!seconds || *seconds >= 86400.0) return fail(*text);
      options.awaySeconds = *seconds;
    } else if (arg == "--duration" || arg == "--offline" || arg == "--session") {
      const auto text = value();
      if (!text) return SimCommand::Error(error);
      const auto seconds = ParseDuration(*text);
      if (!seconds || (arg == "--session" && *seconds < 10) ||
          (arg == "--duration" && *seconds <= 0)) {
        return fail(*text);
      }
      (arg == "--duration"  ? options.durationSeconds
       : arg == "--offline" ? options.offlineSeconds
                            : options.sessionSeconds) = *seconds;
    } else if (arg == "--strategy") {
      const auto text = value();
      if (!text) return SimCommand::Error(error);
      if (*text == "greedy") {
        options.strategy = Strategy::Greedy;
      } else if (*text == "cheapest") {
        options.strategy = Strategy::CheapestFirst;
      } else if (*text == "player") {
        options.strategy = Strategy::Player;
      } else {
        return fail(*text);
      }
    } else if (arg == "--seed") {
      const auto text = value();
      if (!text) return SimCommand::Error(error);
      const auto number = ParseNumber(*text);
      if (!number || *number < 0 || *number > 4294967295.0 || *number != std::floor(*number)) {
        return fail(*text);
      }
      options.seed = static_cast<std::uint32_t>(*number);
    } else if (arg == "--save" || arg == "--out" || arg == "--content") {
      const auto text = value();
      if (!text) return SimCommand::Error(error);
      if (text->empty()) return fail("an empty path");
      (arg == "--save" ? options.saveFile
                       : arg == "--out" ? options.outputFolder : options.contentFolder) = *text;
    } else if (arg == "--frame" || arg == "--think" || arg == "--sample" ||
               arg == "--reset-factor") {
      const auto text = value();
      if (!text) return SimCommand::Error(error);
      const auto number = ParseNumber(*text);
      if (!number || *number <= 0) return fail(*text);
      if (arg == "--frame") {
        // Longer frames would stretch the one-second cycle steps: results would change.
        if (*number > 1.0) return fail(*text + " (at most 1)");
        options.frameSeconds = *number;
      } else if (arg == "--think") {
        options.thinkSeconds = *number;
      } else if (arg == "--sample") {
        options.sampleSeconds = *number;
      } else {
        if (*number < 1.0) return fail(*text + " (at least 1)");
        options.resetFactor = *number;
      }
    } else {
      return SimCommand::Error("unknown option " + arg);
    }
  }
  return SimCommand::Run(options);
}

}  // namespace tycoon
