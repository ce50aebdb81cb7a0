#pragma once

#include <stdexcept>
#include <string>

namespace tycoon {

// A caller passed an argument the number types cannot take. The message is the fixed text alone;
// the argument's name, when there is one, travels separately.
class InvalidArgumentError : public std::invalid_argument {
 public:
  explicit InvalidArgumentError(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), _paramName(std::move(paramName)) {}

  // Empty when the failure names no argument.
  const std::string& ParamName() const noexcept { return _paramName; }

 private:
  std::string _paramName;
};

}  // namespace tycoon
