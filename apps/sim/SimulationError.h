#pragma once

#include <stdexcept>

namespace tycoon {

// A run the simulator refuses to play, with a message for the person who started it.
class SimulationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tycoon
