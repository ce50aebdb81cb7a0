// BigRational against GMP's rationals: random operands from a fixed seed, each result computed a
// second time, independently, with mpq_t/mpz_t.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numerics/BigIntegerConversions.h"
#include "numerics/BigRational.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/PreparedFactor.h"
#include "support/GmpOracle.h"

namespace tycoon {
namespace {

using testing::FromGmp;
using testing::RandomDigits;
using testing::ToGmp;

// An operand as built, with the improper fraction its stored pair stands for.
struct Operand {
  BigRational value;
  mpq_class exact;
  mpz_class improperNumerator;
  mpz_class improperDenominator;
  std::string label;
};

struct Canonical {
  mpz_class whole;
  mpz_class numerator;
  mpz_class denominator;
};

// The canonical parts of a non-zero value: whole part truncated toward zero, proper fraction in
// lowest terms, the sign on the whole part or, below 1, on the numerator.
Canonical CanonicalOf(const mpq_class& q) {
  Canonical c;
  mpz_tdiv_q(c.whole.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  mpq_class rest = q - mpq_class(c.whole);
  if (c.whole != 0) rest = abs(rest);
  rest.canonicalize();
  c.numerator = rest.get_num();
  c.denominator = rest.get_den();
  return c;
}

// The value a stored pair denotes: (w*d + n)/d, or (w*d - n)/d for a negative whole part.
mpq_class ValueOf(const BigRational& r) {
  const mpz_class w = ToGmp(r.WholePart());
  const mpz_class n = ToGmp(r.FractionalPart().Numerator());
  const mpz_class d = ToGmp(r.FractionalPart().Denominator());
  mpq_class q(w < 0 ? mpz_class(w * d - n) : mpz_class(w * d + n), d);
  q.canonicalize();
  return q;
}

void ExpectSameParts(const BigRational& r, const BigRational& expected, const std::string& what) {
  ASSERT_EQ(r.WholePart(), expected.WholePart()) << what;
  ASSERT_EQ(r.FractionalPart().Numerator(), expected.FractionalPart().Numerator()) << what;
  ASSERT_EQ(r.FractionalPart().Denominator(), expected.FractionalPart().Denominator()) << what;
}

// b prepared as a factor multiplies a into the parts of Multiply(a, b): as a new value, over the
// storage of a value of another size (reused, which carries buffers from product to product),
// and in place.
void ExpectProductsByPreparedFactor(const BigRational& a, const BigRational& b,
                                    BigRational& reused, const std::string& what) {
  const BigRational expected = BigRational::Multiply(a, b);
  const PreparedFactor factor(b);
  ExpectSameParts(a * factor, expected, "a * factor " + what);
  BigRational::MultiplyInto(reused, a, factor);
  ExpectSameParts(reused, expected, "MultiplyInto " + what);
  BigRational inPlace = a;
  inPlace *= factor;
  ExpectSameParts(inPlace, expected, "*= " + what);
}

class Oracle : public ::testing::Test {
 protected:
  Oracle() : _random(20240611) {}

  mpz_class Integer(int maxDigits) {
    const mpz_class v = _random.Positive(_random.Digits(maxDigits));
    return _random.Coin() ? v : mpz_class(-v);
  }

  // 0, +-1, integers of 1 to 600 digits, and fractions with tiny and huge denominators, either in
  // canonical form or as an unreduced (0, n/d) pair.
  Operand Next() {
    const uint64_t kind = _random.Below(10);
    mpz_class n;
    mpz_class d = 1;
    if (kind == 0) {
      n = static_cast<long>(_random.Below(3)) - 1;
    } else if (kind <= 3) {
      n = Integer(600);
    } else {
      // Denominators of 1 to 3 digits or up to 600 digits; sometimes a multiple of the numerator's
      // factors, so that the reduction has work to do.
      d = _random.Positive(_random.Coin() ? 1 + static_cast<int>(_random.Below(3)) : _random.Digits(600));
      n = Integer(600);
      if (_random.Below(4) == 0) {
        const mpz_class factor = _random.Positive(1 + static_cast<int>(_random.Below(30)));
        n *= factor;
        d *= factor;
      }
    }
    return Make(n, d, _random.Coin());
  }

  static Operand Make(const mpz_class& n, const mpz_class& d, bool canonical) {
    Operand o;
    o.exact = mpq_class(n, d);
    o.exact.canonicalize();
    if (canonical) {
      o.value = BigRational::Reduce(BigRational(FromGmp(n), FromGmp(d)));
      o.label = "reduced " + o.exact.get_str();
      if (o.exact == 0) {
        o.improperNumerator = 0;
        o.improperDenominator = 1;
      } else {
        // Whole parts are integers over 1; others are the value in lowest terms.
        o.improperNumerator = o.exact.get_num();
        o.improperDenominator = o.exact.get_den();
      }
    } else {
      o.value = BigRational(FromGmp(n), FromGmp(d));
      o.label = "pair " + n.get_str() + "/" + d.get_str();
      if (n == 0) {
        o.improperNumerator = 0;
        o.improperDenominator = 1;
      } else {
        o.improperNumerator = n;
        o.improperDenominator = d;
      }
    }
    return o;
  }

  // Whole part, numerator and denominator exactly as the canonical form has them; a zero result is
  // 0 over the denominator the computation arrived at.
  static void ExpectCanonical(const BigRational& r, const mpq_class& expected,
                              const mpz_class& zeroDenominator, const std::string& what) {
    ++checks;
    if (expected == 0) {
      ASSERT_TRUE(r.IsZero()) << what;
      ASSERT_EQ(r.WholePart(), 0) << what;
      ASSERT_EQ(ToGmp(r.FractionalPart().Denominator()), zeroDenominator) << what;
      return;
    }
    const Canonical c = CanonicalOf(expected);
    ASSERT_EQ(ToGmp(r.WholePart()), c.whole) << what;
    ASSERT_EQ(ToGmp(r.FractionalPart().Numerator()), c.numerator) << what;
    ASSERT_EQ(ToGmp(r.FractionalPart().Denominator()), c.denominator) << what;
  }

  static inline int checks = 0;
  RandomDigits _random;
};

TEST_F(Oracle, ArithmeticComparisonAndCanonicalForm) {
  constexpr int Pairs = 4000;
  checks = 0;
  BigRational reused;
  for (int i = 0; i < Pairs; ++i) {
    const Operand a = Next();
    const Operand b = Next();
    const std::string what = a.label + " and " + b.label;
    const mpz_class dd = a.improperDenominator * b.improperDenominator;

    ExpectCanonical(BigRational::Reduce(a.value), a.exact, a.improperDenominator, "Reduce " + what);
    ExpectCanonical(BigRational::Add(a.value, b.value), a.exact + b.exact, dd, "Add " + what);
    ExpectCanonical(BigRational::Subtract(a.value, b.value), a.exact - b.exact, dd, "Subtract " + what);
    ExpectCanonical(BigRational::Multiply(a.value, b.value), a.exact * b.exact, dd, "Multiply " + what);
    ExpectProductsByPreparedFactor(a.value, b.value, reused, what);
    if (b.exact != 0) {
      ExpectCanonical(BigRational::Divide(a.value, b.value), a.exact / b.exact,
                      a.improperDenominator * b.improperNumerator, "Divide " + what);

      // Mod: (0, ((a.n*b.d) rem (a.d*b.n)) / (a.d*b.d)), unreduced.
      mpz_class rem;
      const mpz_class left = a.improperNumerator * b.improperDenominator;
      const mpz_class right = a.improperDenominator * b.improperNumerator;
      mpz_tdiv_r(rem.get_mpz_t(), left.get_mpz_t(), right.get_mpz_t());
      const BigRational mod = BigRational::Mod(a.value, b.value);
      ASSERT_EQ(mod.WholePart(), 0) << "Mod " << what;
      ASSERT_EQ(ToGmp(mod.FractionalPart().Numerator()), rem) << "Mod " << what;
      ASSERT_EQ(ToGmp(mod.FractionalPart().Denominator()), dd) << "Mod " << what;
      ++checks;
    }
    BigRational sum = a.value;
    sum += b.value;
    ExpectCanonical(sum, a.exact + b.exact, dd, "+= " + what);
    const int order = BigRational::Compare(a.value, b.value);
    ASSERT_EQ((order > 0) - (order < 0), sgn(a.exact - b.exact)) << "Compare " << what;
    ASSERT_EQ(a.value < b.value, a.exact < b.exact) << what;
    ASSERT_EQ(a.value == b.value, a.exact == b.exact) << what;
    ExpectCanonical(BigRational::Negate(a.value), -a.exact, a.improperDenominator, "Negate " + what);
    ExpectCanonical(BigRational::Abs(a.value), abs(a.exact), a.improperDenominator, "Abs " + what);
    checks += 3;
  }
  std::printf("[ oracle   ] %d operand pairs, %d results checked\n", Pairs, checks);
}

// The shapes amounts take in play, each against the others: money that has gathered a long
// fraction, whole incomes, prices with fractions of their own, and the small factors prices and
// incomes are multiplied and divided by (as the game builds them, from a numerator and a
// denominator, and in canonical form). Signs are mixed, so results cross zero and whole parts.
struct Shape {
  int wholeDigits;        // 0: below 1
  int denominatorDigits;  // 0: a whole number
  const char* what;
};

constexpr Shape PlayShapes[] = {
    {31, 50, "money with a fraction of 50 digits"},
    {31, 1700, "money late in a long session"},
    {20, 0, "a whole income"},
    {1, 0, "a one-digit whole"},
    {200, 40, "a long price"},
    {0, 60, "an amount below 1"},
    {3, 2, "a small amount"},
    {20, 10, "an amount at the edge of a machine word"},
};

constexpr std::pair<long, long> SmallFactors[] = {
    {115, 100}, {23, 20}, {3, 1}, {1, 7}, {450003, 100}, {-7, 3}, {2, 4}, {1, 1}, {-1, 1},
    // At the edge of the small factors: parts just below 2^31.
    {2147483647, 2147483646}, {-2147483646, 3}, {1, 2147483647}};

TEST_F(Oracle, ShapesOfPlay) {
  std::vector<Operand> operands;
  for (const Shape& shape : PlayShapes) {
    for (int copy = 0; copy < 6; ++copy) {
      const mpz_class d = shape.denominatorDigits == 0 ? mpz_class(1) : _random.Positive(shape.denominatorDigits);
      mpz_class whole = shape.wholeDigits == 0 ? mpz_class(0) : _random.Positive(shape.wholeDigits);
      mpz_class n = shape.denominatorDigits == 0 ? mpz_class(0) : _random.Positive(shape.denominatorDigits - 1);
      mpq_class value = mpq_class(whole) + mpq_class(n, d);
      if (copy % 3 == 2) value = -value;
      value.canonicalize();
      Operand o = Make(value.get_num(), value.get_den(), true);
      o.label = std::string(shape.what) + " " + o.label.substr(0, 40);
      operands.push_back(o);
      if (copy == 1 && shape.denominatorDigits > 0) {
        // A second denominator sharing most of this one's factors, so that the sum's reduction
        // has divisors of the common part to take out.
        const mpq_class shared = value + mpq_class(1, d * 6);
        Operand s2 = Make(shared.get_num(), shared.get_den(), true);
        s2.label = std::string(shape.what) + ", shared denominator";
        operands.push_back(s2);
      }
    }
  }
  for (const auto& [n, d] : SmallFactors) {
    for (const bool canonical : {true, false}) {
      Operand o = Make(mpz_class(n), mpz_class(d), canonical);
      operands.push_back(o);
    }
  }
  BigRational reused;
  for (const Operand& a : operands) {
    for (const Operand& b : operands) {
      const std::string what = a.label + " and " + b.label;
      const mpz_class dd = a.improperDenominator * b.improperDenominator;
      ExpectCanonical(BigRational::Add(a.value, b.value), a.exact + b.exact, dd, "Add " + what);
      ExpectCanonical(BigRational::Subtract(a.value, b.value), a.exact - b.exact, dd,
                      "Subtract " + what);
      ExpectCanonical(BigRational::Multiply(a.value, b.value), a.exact * b.exact, dd,
                      "Multiply " + what);
      ExpectProductsByPreparedFactor(a.value, b.value, reused, what);
      ExpectCanonical(BigRational::Divide(a.value, b.value), a.exact / b.exact,
                      a.improperDenominator * b.improperNumerator, "Divide " + what);
      BigRational sum = a.value;
      sum += b.value;
      ExpectCanonical(sum, a.exact + b.exact, dd, "+= " + what);
      const int order = BigRational::Compare(a.value, b.value);
      ASSERT_EQ((order > 0) - (order < 0), sgn(a.exact - b.exact)) << "Compare " << what;
      // A result used again: canonical values go on to the next operation as they are.
      // (a zero keeps the canonical sum's denominator, 1 for a whole or zero sum, times b's).
      const mpq_class once = a.exact + b.exact;
      const mpz_class onceDenominator = once == 0 ? mpz_class(1) : mpz_class(once.get_den());
      const BigRational twice = BigRational::Add(BigRational::Add(a.value, b.value), b.value);
      ExpectCanonical(twice, once + b.exact, onceDenominator * b.improperDenominator,
                      "Add twice " + what);
    }
  }
}

// The nearest double, ties to even, for integers of every length, at the 53-bit steps, at exact
// ties, and at the largest double (beyond whose midpoint with 2^1024 lies the infinity).
TEST_F(Oracle, IntegerToDoubleIsTheNearestDouble) {
  const mpz_class one = 1;
  const mpz_class overflow = (one << 1024) - (one << 970);
  std::vector<mpz_class> values;
  for (int i = 0; i < 2000; ++i) values.push_back(_random.Positive(_random.Digits(400)));
  for (const int k : {52, 53, 54, 63, 64, 65, 100, 1023}) {
    for (int c = -3; c <= 3; ++c) values.push_back((one << k) + c);
  }
  for (const int k : {1, 11, 12, 60, 200}) {
    values.push_back(((one << 53) + 1) << k);        // a tie, to the even one below
    values.push_back(((one << 53) + 3) << k);        // a tie, to the even one above
    values.push_back((((one << 53) + 1) << k) + 1);  // just past a tie: a bit far below
  }
  for (int c = -1; c <= 1; ++c) values.push_back(overflow + c);
  values.push_back(one << 3000);
  for (const mpz_class& magnitude : values) {
    for (const mpz_class& v : {magnitude, mpz_class(-magnitude)}) {
      const double d = BigIntegerConversions::ToDouble(FromGmp(v));
      const std::string what = v.get_str();
      if (std::isinf(d)) {
        ASSERT_GE(abs(v), overflow) << what;
        ASSERT_EQ(d > 0, v > 0) << what;
        continue;
      }
      ASSERT_LT(abs(v), overflow) << what;
      const mpz_class error = abs(v - mpz_class(d));
      if (error == 0) continue;
      for (const double neighbour : {std::nextafter(d, HUGE_VAL), std::nextafter(d, -HUGE_VAL)}) {
        if (std::isinf(neighbour)) continue;
        const mpz_class other = abs(v - mpz_class(neighbour));
        ASSERT_LE(error, other) << what;
        if (error == other) {
          int exponent = 0;
          const auto mantissa = static_cast<long long>(std::ldexp(std::frexp(d, &exponent), 53));
          ASSERT_EQ(mantissa % 2, 0) << "a tie goes to the even one: " << what;
        }
      }
    }
  }
}

TEST_F(Oracle, IntegerPowers) {
  constexpr int Count = 1000;
  int checked = 0;
  for (int i = 0; i < Count; ++i) {
    const Operand a = Next();
    const long exponent = static_cast<long>(_random.Below(17)) - 5;
    const std::string what = a.label + " ^ " + std::to_string(exponent);
    if (a.exact == 0 && exponent < 0) {
      EXPECT_THROW(BigRational::Pow(a.value, exponent), InvalidArgumentError) << what;
      continue;
    }
    // (0, n^e / d^e) over the improper fraction (its reciprocal in lowest terms for e < 0).
    mpz_class n = a.improperNumerator;
    mpz_class d = a.improperDenominator;
    if (exponent < 0) {
      mpq_class reciprocal(d, n);
      reciprocal.canonicalize();
      n = reciprocal.get_num();
      d = reciprocal.get_den();
    }
    const auto e = static_cast<unsigned long>(exponent < 0 ? -exponent : exponent);
    mpz_class expectedN;
    mpz_class expectedD;
    mpz_pow_ui(expectedN.get_mpz_t(), n.get_mpz_t(), e);
    mpz_pow_ui(expectedD.get_mpz_t(), d.get_mpz_t(), e);
    if (exponent != 1 && (a.exact == 0 || a.exact == 1)) {
      // The shared 0/1 and 1/1 (exponent 1 hands the base back as it is).
      expectedN = a.exact.get_num();
      expectedD = 1;
    }
    const BigRational power = BigRational::Pow(a.value, exponent);
    ASSERT_EQ(power.WholePart(), 0) << what;
    ASSERT_EQ(ToGmp(power.FractionalPart().Numerator()), expectedN) << what;
    ASSERT_EQ(ToGmp(power.FractionalPart().Denominator()), expectedD) << what;
    ++checked;
  }
  std::printf("[ oracle   ] %d powers checked\n", checked);
}

TEST_F(Oracle, SquareRootBounds) {
  constexpr int Count = 1000;
  mpz_class tolerance;
  mpz_ui_pow_ui(tolerance.get_mpz_t(), 10, 30);
  int exact = 0;
  for (int i = 0; i < Count; ++i) {
    Operand a = Next();
    if (a.exact < 0) a = Make(mpz_class(-a.exact.get_num()), a.exact.get_den(), _random.Coin());
    if (i % 4 == 0) {
      // Exact squares of fractions.
      const mpq_class root = a.exact;
      a = Make(mpz_class(root.get_num() * root.get_num()), mpz_class(root.get_den() * root.get_den()),
               _random.Coin());
    }
    const BigRational r = BigRational::Sqrt(a.value);
    const mpq_class root = ValueOf(r);
    ExpectCanonical(r, root, ToGmp(r.FractionalPart().Denominator()), "Sqrt " + a.label);
    const mpq_class above = root + mpq_class(1, tolerance);
    ASSERT_LE(root * root, a.exact) << "Sqrt " << a.label;
    ASSERT_GT(above * above, a.exact) << "Sqrt " << a.label;
    const mpz_class n = a.exact.get_num();
    const mpz_class d = a.exact.get_den();
    if (mpz_perfect_square_p(n.get_mpz_t()) && mpz_perfect_square_p(d.get_mpz_t())) {
      ASSERT_EQ(root * root, a.exact) << "exact root of " << a.label;
      ++exact;
    }
  }
  EXPECT_GE(exact, Count / 4);
  std::printf("[ oracle   ] %d square roots checked, %d of them exact\n", Count, exact);
}

}  // namespace
}  // namespace tycoon
