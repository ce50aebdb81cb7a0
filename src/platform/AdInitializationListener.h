#pragma once

#include <string>
#include <vector>

namespace tycoon {

// Told by the rewarded-video SDK, on a thread of its own, that its initialisation is over.
class AdInitializationListener {
 public:
  virtual ~AdInitializationListener() = default;
  virtual void onInitializationFinished(const std::vector<std::string>& errors) = 0;
};

}  // namespace tycoon
