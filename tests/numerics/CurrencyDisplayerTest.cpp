#include "numerics/CurrencyDisplayer.h"

#include "support/GmpOracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tycoon {
namespace {

BigInteger PowerOfTen(int exponent) {
  BigInteger value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

TEST(CurrencyDisplayer, ShowsFiveSignificantCharactersAndASuffix) {
  struct Case {
    BigRational amount;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1.00 K"},
      {1999, "1.99 K"},  // truncated, never rounded
      {12345, "12.34 K"},
      {123456, "123.45 K"},
      {999999, "999.99 K"},
      {1234567, "1.23 M"},
      {PowerOfTen(9), "1.00 B"},
      {PowerOfTen(12) + 5 * PowerOfTen(11), "1.50 T"},
      {PowerOfTen(15), "1.00 AA"},
      {PowerOfTen(90), "1.00 AZ"},
      {PowerOfTen(93), "1.00 BA"},
      {PowerOfTen(168), "1.00 BZ"},
      {PowerOfTen(170), "100.00 BZ"},
      {PowerOfTen(171) - 1, "999.99 BZ"},
      {PowerOfTen(171), "1 CA"},
      {PowerOfTen(172) + 999, "10 CA"},
      {PowerOfTen(180), "1000000000 CA"},
      {BigRational(BigInteger(1234), BigInteger(99), BigInteger(100)), "1.23 K"},
      {BigRational(BigInteger(1), BigInteger(2)), "0"},
      // The stored whole part is shown: 1500/1000 built as a pair has whole part 0.
      {BigRational(BigInteger(1500000), BigInteger(1000)), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(c.amount), c.text) << c.amount.ToString();
  }
}

// The display reads only the digit count and the leading digits; against the rule applied to
// the whole decimal text (GMP's), at every length up to 400 digits, at and just below each power
// of ten, and for random digits.
TEST(CurrencyDisplayer, EveryLengthShowsItsLeadingDigitsAsTheWholeTextWould) {
  const auto rule = [](const std::string& s) -> std::string {
    const size_t n = s.size();
    if (n <= 3) return s;
    if (n <= 171) {
      static const char* const suffixes[] = {
          "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ",
          "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR", "AS", "AT", "AU", "AV", "AW", "AX",
          "AY", "AZ", "BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BK", "BL",
          "BM", "BN", "BO", "BP", "BQ", "BR", "BS", "BT", "BU", "BV", "BW", "BX", "BY", "BZ"};
      const size_t lead = (n - 1) % 3 + 1;
      return s.substr(0, lead) + "." + s.substr(lead, 2) + " " + suffixes[(n - 1) / 3 - 1];
    }
    return s.substr(0, n - 171) + " CA";
  };
  testing::RandomDigits random(171);
  for (int digits = 1; digits <= 400; ++digits) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
    for (const mpz_class& value : {ten, mpz_class(ten * 10 - 1), random.Positive(digits)}) {
      const std::string expected = rule(value.get_str());
      EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(BigRational(testing::FromGmp(value))), expected)
          << value.get_str();
      EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(BigRational(testing::FromGmp(mpz_class(-value)))),
                "-" + expected);
    }
  }
}

TEST(CurrencyDisplayer, EveryPowerOfAThousandHasItsSuffix) {
  std::vector<std::string> suffixes = {"K", "M", "B", "T"};
  for (char first : {'A', 'B'}) {
    for (char second = 'A'; second <= 'Z'; ++second) suffixes.push_back({first, second});
  }
  for (size_t g = 1; g <= suffixes.size(); ++g) {
    const BigInteger power = PowerOfTen(static_cast<int>(3 * g));
    const std::string& suffix = suffixes[g - 1];
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(power), "1.00 " + suffix);
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(power * 47), "47.00 " + suffix);
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(power * 1000 - 1), "999.99 " + suffix);
  }
  // The power of a thousand after the list's last has no suffix of its own: the list is all.
  const BigInteger next = PowerOfTen(static_cast<int>(3 * (suffixes.size() + 1)));
  EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(next), "1 CA");
}

TEST(CurrencyDisplayer, ShowsANegativeAmountAsMinusItsMagnitude) {
  struct Case {
    BigRational amount;
    const char* text;
  };
  const std::vector<Case> cases = {
      {-1, "-1"},
      {-123, "-123"},
      {-1234, "-1.23 K"},
      {-999999, "-999.99 K"},
      {BigRational(-PowerOfTen(15)), "-1.00 AA"},
      {BigRational(-PowerOfTen(171)), "-1 CA"},
      {BigRational(BigInteger(-1), BigInteger(1), BigInteger(2)), "-1"},
      {BigRational(BigInteger(-1), BigInteger(2)), "0"},  // whole part 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(c.amount), c.text) << c.amount.ToString();
  }
}

// Each notation on the same amounts: the letters as the rest of this file has them, the two
// exponent notations with three significant digits, truncated.
TEST(CurrencyDisplayer, WritesEachAmountInEachNotation) {
  struct Case {
    BigRational amount;
    std::string letters;
    std::string scientific;
    std::string engineering;
  };
  const std::vector<Case> cases = {
      {0, "0", "0", "0"},
      {999, "999", "999", "999"},
      {1000, "1.00 K", "1.00e3", "1.00e3"},
      {1999, "1.99 K", "1.99e3", "1.99e3"},  // truncated, never rounded
      {12345, "12.34 K", "1.23e4", "12.3e3"},
      {123456, "123.45 K", "1.23e5", "123e3"},
      {1234567, "1.23 M", "1.23e6", "1.23e6"},
      {PowerOfTen(15) * 123 / 100, "1.23 AA", "1.23e15", "1.23e15"},
      {PowerOfTen(43) * 123 / 10, "123.00 AJ", "1.23e44", "123e42"},
      {PowerOfTen(45) * 123 / 100, "1.23 AK", "1.23e45", "1.23e45"},
      {PowerOfTen(171) - 1, "999.99 BZ", "9.99e170", "999e168"},
      {PowerOfTen(171), "1 CA", "1.00e171", "1.00e171"},
      // 306 digits: the letters keep all but the last 171 of them.
      {PowerOfTen(301) * 45678, "45678" + std::string(130, '0') + " CA", "4.56e305",
       "456e303"},
      {BigRational(BigInteger(1234), BigInteger(99), BigInteger(100)), "1.23 K", "1.23e3",
       "1.23e3"},
      {-1234, "-1.23 K", "-1.23e3", "-1.23e3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(c.amount, Notation::Letters), c.letters)
        << c.amount.ToString();
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(c.amount, Notation::Scientific), c.scientific)
        << c.amount.ToString();
    EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(c.amount, Notation::Engineering), c.engineering)
        << c.amount.ToString();
  }
}

// The exponent forms read only the digit count and the first three digits; against the rule
// applied to GMP's whole decimal text, at every length up to 400 digits.
TEST(CurrencyDisplayer, ExponentNotationsMatchTheWholeTextAtEveryLength) {
  const auto rule = [](const std::string& s, bool engineering) -> std::string {
    const size_t n = s.size();
    if (n <= 3) return s;
    const size_t exponent = engineering ? (n - 1) / 3 * 3 : n - 1;
    const size_t lead = n - exponent;
    std::string text = s.substr(0, 3);
    if (lead < 3) text.insert(lead, ".");
    return text + "e" + std::to_string(exponent);
  };
  testing::RandomDigits random(172);
  for (int digits = 1; digits <= 400; ++digits) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
    for (const mpz_class& value : {ten, mpz_class(ten * 10 - 1), random.Positive(digits)}) {
      const BigRational amount(testing::FromGmp(value));
      EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(amount, Notation::Scientific),
                rule(value.get_str(), false));
      EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(amount, Notation::Engineering),
                rule(value.get_str(), true));
    }
  }
}

TEST(CurrencyDisplayer, TheNotationInForceIsTheOneEveryAmountFollows) {
  ASSERT_EQ(CurrencyDisplayer::CurrentNotation(), Notation::Letters);
  CurrencyDisplayer::SetNotation(Notation::Engineering);
  EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(BigRational(12345)), "12.3e3");
  CurrencyDisplayer::SetNotation(Notation::Letters);
  EXPECT_EQ(CurrencyDisplayer::DisplayCurrency(BigRational(12345)), "12.34 K");
}

}  // namespace
}  // namespace tycoon
