#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tycoon {

// One parameter of an analytics event: a name with a text or a 64-bit integer value.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace tycoon
