#include "numerics/CurrencyDisplayer.h"

#include <array>
#include <string_view>

namespace tycoon {

namespace {

// One suffix per power of a thousand, from 10^3 (K) to 10^168 (BZ).
constexpr std::array<std::string_view, 56> Suffixes = {
    "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ",
    "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR", "AS", "AT", "AU", "AV", "AW", "AX",
    "AY", "AZ", "BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BK", "BL",
    "BM", "BN", "BO", "BP", "BQ", "BR", "BS", "BT", "BU", "BV", "BW", "BX", "BY", "BZ"};

constexpr std::string_view BeyondSuffixes = " CA";
constexpr size_t LargestSuffixedLength = 3 * Suffixes.size() + 3;  // 171 digits

std::string DisplayDigits(const std::string& digits) {
  const size_t n = digits.size();
  if (n <= 3) return digits;
  if (n <= LargestSuffixedLength) {
    const size_t group = (n - 1) / 3;
    const size_t lead = (n - 1) % 3 + 1;
    std::string text = digits.substr(0, lead);
    text += '.';
    text += digits.substr(lead, 2);
    text += ' ';
    text += Suffixes[group - 1];
    return text;
  }
  return digits.substr(0, n - LargestSuffixedLength) + std::string(BeyondSuffixes);
}

}  // namespace

std::string CurrencyDisplayer::DisplayCurrency(const BigRational& currency) {
  const BigInteger& whole = currency.WholePart();
  if (whole.sign() < 0) return "-" + DisplayDigits(BigInteger(-whole).str());
  return DisplayDigits(whole.str());
}

}  // namespace tycoon
