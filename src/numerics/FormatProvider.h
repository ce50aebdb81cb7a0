#pragma once

namespace tycoon {

class NumberFormatInfo;

// A source of number formats: a culture, or a number format itself. A provider that has no number
// format answers nullptr, and the current culture's is used instead.
class FormatProvider {
 public:
  virtual ~FormatProvider() = default;
  virtual const NumberFormatInfo* GetNumberFormat() const = 0;

 protected:
  FormatProvider() = default;
  FormatProvider(const FormatProvider&) = default;
  FormatProvider& operator=(const FormatProvider&) = default;
};

}  // namespace tycoon
