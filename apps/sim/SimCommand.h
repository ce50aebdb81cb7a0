#pragma once

#include <string>
#include <utility>

#include "SimOptions.h"

namespace tycoon {

// What a command line asks the simulator for: a run with its options, the usage text (a success,
// printed to standard output), or an error and where to find the options (exit code 2).
struct [[nodiscard]] SimCommand {
  enum class Kind { Run, Help, Error };

  static SimCommand Run(SimOptions options) { return {Kind::Run, std::move(options), {}}; }
  static SimCommand Help() { return {Kind::Help, {}, SimOptions::Usage()}; }
  static SimCommand Error(const std::string& problem) {
    return {Kind::Error, {}, "tycoon-sim: " + problem + "\n(tycoon-sim --help lists the options)\n"};
  }

  Kind kind;
  SimOptions options;  // for Run
  std::string text;    // for Help and Error: what to print
};

}  // namespace tycoon
