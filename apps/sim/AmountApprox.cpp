#include "AmountApprox.h"

#include <cmath>
#include <string>

namespace tycoon {

double AmountApprox::ToDouble(const BigRational& amount) {
  return amount.WholePart().convert_to<double>();
}

double AmountApprox::Log10(const BigRational& amount) {
  const double value = ToDouble(amount);
  if (value >= 1.0 && std::isfinite(value)) return std::log10(value);
  if (value < 1.0) return 0.0;
  // Beyond doubles: count the digits and read the leading ones.
  const std::string digits = amount.WholePart().str();
  return static_cast<double>(digits.size() - 1) + std::log10(std::stod("0." + digits.substr(0, 15)) * 10);
}

}  // namespace tycoon
