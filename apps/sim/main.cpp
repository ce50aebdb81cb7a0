// The headless balance simulator: plays the game's economy with a bot at full speed and reports
// when each milestone was reached. See README.md.
#include <iostream>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimOptions.h"
#include "Simulation.h"
#include "SimulationError.h"
#include "WarningsOnlyLog.h"
#include "engine/Log.h"
#include "game/ContentError.h"

// Exits with 0 after printing help, 2 for bad arguments, broken content or a refused run, and
// otherwise with the code that Run returns.
int main(int argc, char** argv) {
  using namespace tycoon;
  const SimCommand command = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
  switch (command.kind) {
    case SimCommand::Kind::Help:
      std::cout << command.text;
      return 0;
    case SimCommand::Kind::Error:
      std::cerr << command.text;
      return 2;
    case SimCommand::Kind::Run:
      break;
  }
  const SimOptions* options = &command.options;
  WarningsOnlyLog log;
  // The sink is a pointer to a local, so each way out below that returns from main clears it
  // first.
  Log::SetSink(&log);
  try {
    Simulation simulation(*options);
    const int code = simulation.Run(std::cout);
    // Cleared only after Run, so that warnings during the run still reach standard error.
    Log::SetSink(nullptr);
    return code;
  } catch (const ContentError& broken) {
    Log::SetSink(nullptr);
    std::cerr << "broken content: " << broken.what() << "\n";
    return 2;
  } catch (const SimulationError& refused) {
    Log::SetSink(nullptr);
    std::cerr << "tycoon-sim: " << refused.what() << "\n";
    return 2;
  }
}
