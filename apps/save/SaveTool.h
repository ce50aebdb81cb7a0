#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tycoon {

// The save text of the native game: a save file written out as text, checked, and read back in,
// so that a game moves between the browser and a machine and tests can use real exported saves.
class SaveTool {
 public:
  // Runs the command line; returns the process exit code (0 done, 1 refused, 2 misused).
  static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err);
  static std::string Usage();
};

}  // namespace tycoon
