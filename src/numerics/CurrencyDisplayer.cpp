#include "numerics/CurrencyDisplayer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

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

// 10^0 to 10^171, made once.
const std::vector<BigInteger>& PowersOfTen() {
  static const std::vector<BigInteger> powers = [] {
    std::vector<BigInteger> p(LargestSuffixedLength + 1);
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  return powers;
}

std::string DigitsOf(std::uint64_t value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// The decimal digit count of a positive magnitude and its leading digits (at most `wanted` of
// them), without writing out the whole number where it is long.
struct Leading {
  size_t count = 0;
  std::string digits;
};

Leading LeadingDigits(const BigInteger& magnitude, size_t wanted) {
  if (magnitude < std::numeric_limits<std::uint64_t>::max()) {
    std::string all = DigitsOf(magnitude.convert_to<std::uint64_t>());
    const size_t n = all.size();
    all.resize(std::min(n, wanted));
    return {n, all};
  }
  const std::vector<BigInteger>& powers = PowersOfTen();
  if (magnitude >= powers[LargestSuffixedLength]) {
    std::string all = magnitude.str();
    const size_t n = all.size();
    all.resize(std::min(n, wanted));
    return {n, all};
  }
  // bits - 1 <= log2(value) < bits, so the digit count is one of two.
  const auto bits = static_cast<double>(boost::multiprecision::msb(magnitude) + 1);
  size_t n = static_cast<size_t>((bits - 1) * 0.30102999566398120) + 1;
  if (n < LargestSuffixedLength && magnitude >= powers[n]) ++n;
  const size_t kept = std::min(n, wanted);
  const BigInteger top = magnitude / powers[n - kept];
  return {n, DigitsOf(top.convert_to<std::uint64_t>())};
}

// The same text as DisplayDigits of the whole digit string, from the digit count and the leading
// digits alone: the display never needs more of them than five, or the ones above 10^171.
std::string DisplayLetters(const BigInteger& magnitude) {
  if (magnitude < std::numeric_limits<std::uint64_t>::max()) {
    return DisplayDigits(DigitsOf(magnitude.convert_to<std::uint64_t>()));
  }
  const std::vector<BigInteger>& powers = PowersOfTen();
  if (magnitude >= powers[LargestSuffixedLength]) {
    const BigInteger above = magnitude / powers[LargestSuffixedLength];
    return above.str() + std::string(BeyondSuffixes);
  }
  Leading leading = LeadingDigits(magnitude, 5);
  const size_t n = leading.count;
  const size_t lead = (n - 1) % 3 + 1;
  std::string text = leading.digits.substr(0, lead + 2);
  text.insert(lead, 1, '.');
  text += ' ';
  text += Suffixes[(n - 1) / 3 - 1];
  return text;
}

// Three significant digits, truncated, the point after the first `lead` of them, then the
// exponent: 1.23e45, 12.3e42, 123e42.
std::string DisplayExponent(const BigInteger& magnitude, bool engineering) {
  Leading leading = LeadingDigits(magnitude, 3);
  const size_t n = leading.count;
  if (n <= 3) return leading.digits;
  const size_t exponent = engineering ? (n - 1) / 3 * 3 : n - 1;
  const size_t lead = n - exponent;
  std::string text = std::move(leading.digits);
  if (lead < 3) text.insert(lead, 1, '.');
  text += 'e';
  text += DigitsOf(exponent);
  return text;
}

std::string DisplayMagnitude(const BigInteger& magnitude, Notation notation) {
  switch (notation) {
    case Notation::Scientific:
      return DisplayExponent(magnitude, false);
    case Notation::Engineering:
      return DisplayExponent(magnitude, true);
    case Notation::Letters:
      break;
  }
  return DisplayLetters(magnitude);
}

std::atomic<Notation> CurrentNotationValue{Notation::Letters};

}  // namespace

std::string CurrencyDisplayer::DisplayCurrency(const BigRational& currency) {
  return DisplayCurrency(currency, CurrentNotation());
}

std::string CurrencyDisplayer::DisplayCurrency(const BigRational& currency, Notation notation) {
  const BigInteger& whole = currency.WholePart();
  if (whole.sign() < 0) return "-" + DisplayMagnitude(BigInteger(-whole), notation);
  return DisplayMagnitude(whole, notation);
}

void CurrencyDisplayer::SetNotation(Notation notation) {
  CurrentNotationValue.store(notation, std::memory_order_relaxed);
}

Notation CurrencyDisplayer::CurrentNotation() {
  return CurrentNotationValue.load(std::memory_order_relaxed);
}

}  // namespace tycoon
