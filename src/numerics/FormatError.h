#pragma once

#include <stdexcept>
#include <string>

namespace tycoon {

// A text that should hold an integer does not.
class FormatError : public std::runtime_error {
 public:
  static constexpr const char* IntegerMessage = "The value could not be parsed.";

  explicit FormatError(const std::string& message = IntegerMessage) : std::runtime_error(message) {}
};

}  // namespace tycoon
