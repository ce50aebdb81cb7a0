#pragma once

#include <stdexcept>
#include <string>

namespace tycoon {

// A number operation that cannot produce a result for a reason other than a bad argument type or
// an overflow (for example a root of a negative value).
class GeneralError : public std::runtime_error {
 public:
  explicit GeneralError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tycoon
