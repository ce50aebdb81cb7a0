/*
 * Checks the text parsers of BigRational and Fraction against tables of accepted and rejected
 * strings. Accepted texts are compared part by part, so a result that was silently reduced or had
 * its sign moved shows up. Rejected texts must give the exact message where InvalidArgumentError
 * is expected, while malformed numbers given to Fraction are only held to the FormatError type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerics/BigRational.h"
#include "numerics/FormatError.h"
#include "numerics/Fraction.h"
#include "numerics/InvalidArgumentError.h"
#include "support/CultureScope.h"

namespace tycoon {
namespace {

// The parts as they are stored, not a normalised value: -1/2 is whole 0 with numerator -1, and
// {-5, 1, 2} stands for -5.5 because the sign of the whole part covers the fraction too.
struct Pair {
  BigInteger whole;
  BigInteger numerator;
  BigInteger denominator;
};

// Compares parts rather than values, so 6/4 fails if it comes back as 3/2 or as 1 + 1/2.
void ExpectPair(const BigRational& value, const Pair& expected, const std::string& text) {
  EXPECT_EQ(value.WholePart(), expected.whole) << text;
  EXPECT_EQ(value.FractionalPart().Numerator(), expected.numerator) << text;
  EXPECT_EQ(value.FractionalPart().Denominator(), expected.denominator) << text;
}

// Takes any callable, so a lambda can ignore the text and pass a null pointer instead. An
// exception of another type is not caught here and fails the test by itself.
template <class Parse>
void ExpectInvalidArgument(Parse parse, const std::string& text, const char* message) {
  try {
    parse(text);
    ADD_FAILURE() << "no failure for \"" << text << "\"";
  } catch (const InvalidArgumentError& error) {
    EXPECT_STREQ(error.what(), message) << text;
    EXPECT_EQ(error.ParamName(), "") << text;
  }
}

TEST(BigRationalParse, AcceptedTexts) {
  struct Case {
    std::string text;
    Pair expected;
  };
  // A pure fraction keeps whole part 0, a sign on the denominator moves to the numerator (1/-2
  // gives -1 over 2), and a zero denominator is accepted by the parser.
  const std::vector<Case> cases = {
      {"7", {7, 0, 1}},
      {"-7", {-7, 0, 1}},
      {"  +42\t", {42, 0, 1}},
      {"007", {7, 0, 1}},
      {"1/2", {0, 1, 2}},
      {"-1/2", {0, -1, 2}},
      {"1/-2", {0, -1, 2}},
      {"5 + 1/2", {5, 1, 2}},
      {"5 1/2", {5, 1, 2}},
      {"5+1/2", {5, 1, 2}},
      {" 5   +   1 / 2 ", {5, 1, 2}},
      {"-5 + 1/2", {-5, 1, 2}},
      // A positive whole part with a negative fraction makes the value negative.
      {"5 + -1/2", {-5, 1, 2}},
      {"6/4", {0, 6, 4}},
      {"3/0", {0, 3, 0}},
      {"0/0", {0, 0, 0}},
      {"123456789012345678901234567890 + 1/3",
       {BigInteger("123456789012345678901234567890"), 1, 3}},
  };
  for (const auto& c : cases) ExpectPair(BigRational::Parse(c.text), c.expected, c.text);
}

TEST(BigRationalParse, RejectedTexts) {
  struct Case {
    std::string text;
    const char* message;
  };
  // The message tells which part was unreadable: a/2 blames the numerator, x 1/2 the whole number
  // and 1/ the denominator. Too many slashes or tokens blame the fraction as a whole.
  const std::vector<Case> cases = {
      {"", "Argument cannot be null, empty or whitespace."},
      {" \t\n", "Argument cannot be null, empty or whitespace."},
      {"x", "Invalid string given for number."},
      {"0x10", "Invalid string given for number."},
      {"1.5", "Invalid string given for number."},
      {"--1", "Invalid string given for number."},
      {"a/2", "Invalid string given for numerator."},
      {"/2", "Invalid fraction given as string to parse."},
      {"x 1/2", "Invalid string given for whole number."},
      {"1/x", "Invalid string given for denominator."},
      {"1/", "Invalid string given for denominator."},
      {"1/2/3", "Invalid fraction given as string to parse."},
      {"1 2 3/4", "Invalid fraction given as string to parse."},
      // The separating minus of a negative mixed number is a third token.
      {"-5 - 1/2", "Invalid fraction given as string to parse."},
  };
  for (const auto& c : cases) {
    ExpectInvalidArgument([](const std::string& t) { return BigRational::Parse(t); }, c.text,
                          c.message);
  }
  // A null pointer must be reported just like blank text; "(null)" only labels a failure.
  ExpectInvalidArgument([](const std::string&) { return BigRational::Parse(nullptr); }, "(null)",
                        "Argument cannot be null, empty or whitespace.");
}

TEST(BigRationalParse, ReadsBackTheTextOfNonNegativeValues) {
  // Covers a mixed number, a whole one, zero, a pure fraction and a whole part too large for 64
  // bits.
  for (const BigRational& value :
       {BigRational(BigInteger(5), BigInteger(1), BigInteger(2)), BigRational(12),
        BigRational::Zero(), BigRational(BigInteger(3), BigInteger(4)),
        BigRational(BigInteger("98765432109876543210"), BigInteger(7),
                    BigInteger(9))}) {
    const BigRational back = BigRational::Parse(value.ToString());
    EXPECT_TRUE(back.Equals(BigRational::Reduce(value))) << value.ToString();
  }
}

TEST(BigRationalParse, SignsOfTheCurrentCulture) {
  // The parser takes its negative sign from the current culture, so the scope has to exist before
  // the calls. Here ~ negates and the usual minus is an invalid character.
  const testing::CultureScope scope(testing::CommaCulture());
  ExpectPair(BigRational::Parse("~7"), {-7, 0, 1}, "~7");
  ExpectPair(BigRational::Parse("~5 + 1/2"), {-5, 1, 2}, "~5 + 1/2");
  ExpectInvalidArgument([](const std::string& t) { return BigRational::Parse(t); }, "-7",
                        "Invalid string given for number.");
}

TEST(FractionParse, AcceptedTexts) {
  struct Case {
    std::string text;
    BigInteger numerator;
    BigInteger denominator;
  };
  // Fraction keeps both terms as written: 6 / -4 stays 6 over -4, where BigRational would move the
  // sign. Leading zeros do not mean octal, so 08/09 is 8 over 9.
  const std::vector<Case> cases = {
      {"34", 34, 1}, {"-34", -34, 1}, {"7/12", 7, 12}, {" 6 / -4 ", 6, -4}, {"0/5", 0, 5},
      {"3/0", 3, 0}, {"08/09", 8, 9},
  };
  for (const auto& c : cases) {
    const Fraction f = Fraction::Parse(c.text);
    EXPECT_EQ(f.Numerator(), c.numerator) << c.text;
    EXPECT_EQ(f.Denominator(), c.denominator) << c.text;
  }
}

TEST(FractionParse, RejectedTexts) {
  const auto parse = [](const std::string& t) { return Fraction::Parse(t); };
  ExpectInvalidArgument(parse, "", "Argument cannot be null, empty or whitespace.");
  ExpectInvalidArgument(parse, "   ", "Argument cannot be null, empty or whitespace.");
  ExpectInvalidArgument(
      parse, "1/2/3",
      "String should either be an integer (e.g. '34') or a fraction (e.g. '7/12').");
  ExpectInvalidArgument([](const std::string&) { return Fraction::Parse(nullptr); }, "(null)",
                        "Argument cannot be null, empty or whitespace.");
  // The mixed form 5 1/2, which BigRational accepts, is malformed here.
  for (const char* text : {"x", "1/x", "x/1", "1.5", "/", "1/", "5 1/2", "+-3"}) {
    EXPECT_THROW(Fraction::Parse(text), FormatError) << text;
  }
}

}  // namespace
}  // namespace tycoon
