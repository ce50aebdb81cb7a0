/*
 * Names the possible results of the analytics dependency check and turns each into text that
 * matches its enumerator. The texts are literals, so the returned views never dangle.
 */
#pragma once

#include <string_view>

namespace tycoon {

// The outcome of the analytics SDK's dependency check; only Available lets events through.
enum class AnalyticsDependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

constexpr std::string_view ToString(AnalyticsDependencyStatus status) {
  // There is no default case, which lets a compiler warn when a new enumerator has no text here.
  switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case AnalyticsDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; it reads as
  // UnavailableOther.
  return "UnavailableOther";
}

}  // namespace tycoon
