#pragma once

#include <stdexcept>
#include <string>

namespace tycoon {

// A value does not fit the target type of a conversion.
class OverflowError : public std::overflow_error {
 public:
  explicit OverflowError(const std::string& message) : std::overflow_error(message) {}
};

}  // namespace tycoon
