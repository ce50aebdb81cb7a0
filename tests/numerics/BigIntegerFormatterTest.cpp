/*
 * Pins how big integers are written as text and which number format is used for it. The formatter
 * tests check accepted specifiers, custom signs and digits, and the error for anything else. The
 * last test covers the choice of a NumberFormatInfo from a provider or from the current culture,
 * which is shared state that it changes and puts back.
 */
#include "numerics/BigIntegerFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerics/CultureInfo.h"
#include "numerics/InvalidArgumentError.h"

namespace tycoon {

namespace {

NumberFormatInfo Invariant() { return NumberFormatInfo::InvariantInfo(); }

TEST(BigIntegerFormatter, WritesTheStandardFormats) {
  struct Case {
    BigInteger value;
    const char* format;
    const char* text;
  };
  // Letters work in either case. The number after D is a minimum of digits that leaves out the
  // sign, so -42 with d5 gives -00042, and 12345 with D2 is not cut. A null text marks the one
  // result that is built in the loop.
  const std::vector<Case> cases = {
      {42, "", "42"},          {-42, "R", "-42"},       {0, "G", "0"},
      {7, "g", "7"},           {-7, "r", "-7"},         {42, "D", "42"},
      {42, "D5", "00042"},     {-42, "d5", "-00042"},   {0, "D0", "0"},
      {0, "D3", "000"},        {12345, "D2", "12345"},  {5, "D99", nullptr},
      {BigInteger("123456789012345678901234567890"), "R", "123456789012345678901234567890"},
  };
  for (const Case& c : cases) {
    const std::string text = BigIntegerFormatter::Format(c.value, c.format, Invariant());
    if (c.text == nullptr) {
      // D99 pads the single digit 5 to 99 places: 98 zeros and the 5.
      EXPECT_EQ(text, std::string(98, '0') + "5");
    } else {
      EXPECT_EQ(text, c.text) << c.format;
    }
  }
}

TEST(BigIntegerFormatter, UsesTheNegativeSignAndNativeDigits) {
  NumberFormatInfo format;
  format.SetNegativeSign("minus ");
  // Each digit is a string of more than one byte in UTF-8, so padding has to count digits, not
  // bytes: 34 with D4 gets two native zeros in front.
  format.SetNativeDigits({"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"});
  EXPECT_EQ(BigIntegerFormatter::Format(-1209, "R", format), "minus ١٢٠٩");
  EXPECT_EQ(BigIntegerFormatter::Format(34, "D4", format), "٠٠٣٤");
}

TEST(BigIntegerFormatter, RejectsOtherFormats) {
  // D100 is refused although D99 is accepted above, which fixes the upper limit of the precision.
  // Blanks, signs and repeated letters are refused as well.
  for (const char* format : {"X", "N2", "R5", "G3", "D100", "Dx", "D-1", " D", "E", "DD"}) {
    try {
      BigIntegerFormatter::Format(5, format, Invariant());
      ADD_FAILURE() << format << ": no error";
    } catch (const InvalidArgumentError& error) {
      EXPECT_STREQ(error.what(), "Format specifier was invalid.") << format;
      EXPECT_EQ(error.ParamName(), "format");
    }
  }
}

// A provider that has no number format of its own.
class NoFormatProvider : public FormatProvider {
 public:
  const NumberFormatInfo* GetNumberFormat() const override { return nullptr; }
};

TEST(NumberFormatInfo, ProvidersFallBackToTheCurrentCulture) {
  const NumberFormatInfo& invariant = NumberFormatInfo::InvariantInfo();
  EXPECT_EQ(invariant.NegativeSign(), "-");
  EXPECT_EQ(invariant.PositiveSign(), "+");
  EXPECT_EQ(invariant.NativeDigits()[0], "0");
  EXPECT_EQ(invariant.NativeDigits()[9], "9");
  EXPECT_EQ(invariant.NumberDecimalSeparator(), ".");
  EXPECT_EQ(CultureInfo::InvariantCulture().Name(), "");
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "");  // the invariant culture until changed

  NumberFormatInfo comma;
  // This minus is a different character from the invariant "-", so the checks below can tell which
  // format was picked.
  comma.SetNegativeSign("−");
  comma.SetNumberDecimalSeparator(",");
  // A copy, so that it outlives the switch. The checks up to the restore are EXPECTs, which do not
  // leave the test when they fail and so cannot skip it.
  const CultureInfo previous = CultureInfo::CurrentCulture();
  CultureInfo::SetCurrentCulture(CultureInfo("x-comma", comma));
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "x-comma");
  EXPECT_EQ(NumberFormatInfo::CurrentInfo().NumberDecimalSeparator(), ",");
  EXPECT_EQ(NumberFormatInfo::GetInstance(nullptr).NegativeSign(), "−");
  const NoFormatProvider none;
  EXPECT_EQ(NumberFormatInfo::GetInstance(&none).NegativeSign(), "−");
  EXPECT_EQ(NumberFormatInfo::GetInstance(&CultureInfo::InvariantCulture()).NegativeSign(), "-");
  EXPECT_EQ(NumberFormatInfo::GetInstance(&invariant).NegativeSign(), "-");
  CultureInfo::SetCurrentCulture(previous);
  EXPECT_EQ(NumberFormatInfo::CurrentInfo().NumberDecimalSeparator(), ".");
}

}  // namespace
}  // namespace tycoon
