// The headless balance simulator: plays the game's economy with a bot at full speed and reports
// when each milestone was reached. See README.md.
#include <iostream>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "Simulation.h"
#include "engine/Log.h"
#include "game/ContentError.h"

int main(int argc, char** argv) {
  using namespace tycoon;
  std::string error;
  const auto options = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    const bool help = error == SimOptions::Usage();
    (help ? std::cout : std::cerr) << error;
    return help ? 0 : 2;
  }
  // The game's diagnostic lines would drown the table.
  Log::SetSink(&Log::NullSink());
  try {
    Simulation simulation(*options);
    return simulation.Run(std::cout);
  } catch (const ContentError& broken) {
    std::cerr << "broken content: " << broken.what() << "\n";
    return 2;
  }
}
