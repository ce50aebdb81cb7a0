#pragma once

#include <string>

namespace tycoon {

// The whole text of an authored content file; a file that cannot be read is a ContentError
// naming it.
std::string ReadContentFile(const std::string& path);

}  // namespace tycoon
