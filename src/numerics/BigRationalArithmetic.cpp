// The four operations and the order of BigRational. Each one has the general road (the improper
// fractions combined, then one reduction of the result) and faster roads to the same canonical
// result: whole amounts alone, small fractions in machine words, and for values in lowest terms
// the classic rational algorithms, which only ever reduce by divisors of the denominators.
#include "numerics/BigRational.h"

#include <limits>
#include <numeric>

#include <boost/multiprecision/integer.hpp>

#include "numerics/IntegerDivision.h"
#include "numerics/PreparedFactor.h"

namespace tycoon {

namespace {

// Working storage of the fast roads, kept from call to call so that its buffers are reused.
struct Temporaries {
  BigInteger a;
  BigInteger b;
  BigInteger c;
  BigInteger d;
  BigInteger e;
  // A product by a prepared factor, before it trades places with the result's parts.
  BigInteger whole;
  BigInteger numerator;
  BigInteger denominator;
  // For the word operations of the cpp_int backend.
  BigInteger word;
};

Temporaries& Scratch() {
  thread_local Temporaries scratch;
  return scratch;
}

void GcdInto(BigInteger& result, const BigInteger& a, const BigInteger& b) {
  using boost::multiprecision::default_ops::eval_gcd;
  eval_gcd(result.backend(), a.backend(), b.backend());
}

// a / b for a divisor known to divide a and not to be zero.
void ExactQuotientInto(BigInteger& result, const BigInteger& a, const BigInteger& b) {
  using boost::multiprecision::default_ops::eval_divide;
  eval_divide(result.backend(), a.backend(), b.backend());
}

// gcd(a, b) of two positive values, one step of Euclid first: a denominator often divides the
// other (money gathers the denominators of the prices it pays), and then no gcd is needed.
void PositiveGcdInto(BigInteger& result, const BigInteger& a, const BigInteger& b,
                     BigInteger& quotient, BigInteger& rest) {
  const bool aBigger = a > b;
  const BigInteger& big = aBigger ? a : b;
  const BigInteger& small = aBigger ? b : a;
  boost::multiprecision::divide_qr(big, small, quotient, rest);
  if (rest.is_zero()) {
    result = small;
  } else {
    GcdInto(result, small, rest);
  }
}

// x mod m for a non-negative x, in machine words when x fits in one.
std::uint64_t ModulusOf(const BigInteger& x, std::uint64_t m) {
  if (x <= std::numeric_limits<std::uint64_t>::max()) return x.convert_to<std::uint64_t>() % m;
  return static_cast<std::uint64_t>(boost::multiprecision::integer_modulus(x, m));
}

bool IsUnit(const BigInteger& value) { return value == 1 || value == -1; }

// value / divisor into storage, or value itself when the divisor is 1.
const BigInteger& Cancelled(const BigInteger& value, const BigInteger& divisor,
                            BigInteger& storage) {
  if (divisor == 1) return value;
  ExactQuotientInto(storage, value, divisor);
  return storage;
}

int CompareIntegers(const BigInteger& a, const BigInteger& b) {
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

// Two fractions with positive denominators, by value.
int CompareFractions(const BigInteger& n1, const BigInteger& d1, const BigInteger& n2,
                     const BigInteger& d2) {
  const int s1 = n1.sign();
  const int s2 = n2.sign();
  if (s1 != s2) return s1 < s2 ? -1 : 1;
  if (s1 == 0) return 0;
  if (d1 == d2) return CompareIntegers(n1, n2);
  Temporaries& t = Scratch();
  boost::multiprecision::multiply(t.a, n1, d2);
  boost::multiprecision::multiply(t.b, n2, d1);
  return CompareIntegers(t.a, t.b);
}

// The numerator and denominator of a canonical value's improper fraction, without copies where
// the stored parts already are the answer.
struct Improper {
  const BigInteger* numerator;
  const BigInteger* denominator;
};

const BigInteger& IntegerOne() {
  static const BigInteger one(1);
  return one;
}

Improper ImproperOf(const BigInteger& whole, const Fraction& fraction, BigInteger& storage) {
  if (fraction.IsZero()) return {&whole, &IntegerOne()};
  if (whole.is_zero()) return {&fraction.Numerator(), &fraction.Denominator()};
  boost::multiprecision::multiply(storage, whole, fraction.Denominator());
  if (whole.sign() < 0) {
    storage -= fraction.Numerator();
  } else {
    storage += fraction.Numerator();
  }
  return {&storage, &fraction.Denominator()};
}

}  // namespace

std::optional<BigRational> BigRational::WholePlusFraction(BigInteger whole, BigInteger numerator,
                                                          BigInteger denominator) {
  if (numerator.is_zero()) {
    if (whole.is_zero()) return std::nullopt;
    return BigRational(std::move(whole), CanonicalTag{});
  }
  // numerator/denominator is above -2 and below 2: bring it to [0, 1) by whole steps.
  int steps = 0;
  if (numerator.sign() >= 0) {
    if (numerator >= denominator) {
      numerator -= denominator;
      steps = 1;
    }
  } else {
    numerator += denominator;
    steps = -1;
    if (numerator.sign() < 0) {
      numerator += denominator;
      steps = -2;
    }
  }
  if (steps != 0) whole += steps;
  if (numerator.is_zero()) {
    if (whole.is_zero()) return std::nullopt;
    return BigRational(std::move(whole), CanonicalTag{});
  }
  if (whole.sign() >= 0) {
    return BigRational(std::move(whole), std::move(numerator), std::move(denominator),
                       CanonicalTag{});
  }
  // Below zero the fraction extends the whole part away from zero: w + n/d = (w + 1) - (d - n)/d.
  // (+= 1, not ++: Boost's cpp_int increments some negative values to the wrong sign.)
  whole += 1;
  numerator -= denominator;
  if (!whole.is_zero()) numerator.backend().negate();
  return BigRational(std::move(whole), std::move(numerator), std::move(denominator),
                     CanonicalTag{});
}

BigRational BigRational::SplitLowestTerms(const BigInteger& numerator, BigInteger denominator) {
  if (denominator == 1) return BigRational(BigInteger(numerator), CanonicalTag{});
  BigInteger whole;
  BigInteger rest;
  boost::multiprecision::divide_qr(numerator, denominator, whole, rest);
  if (!whole.is_zero() && rest.sign() < 0) rest.backend().negate();
  return BigRational(std::move(whole), std::move(rest), std::move(denominator), CanonicalTag{});
}

std::optional<BigRational> BigRational::SumOfCanonical(const BigRational& left,
                                                       const BigRational& right, bool subtract) {
  const Fraction& f1 = left._fractionalPart;
  const Fraction& f2 = right._fractionalPart;
  BigInteger whole = subtract ? left._wholePart - right._wholePart
                              : left._wholePart + right._wholePart;
  // Each fraction adds to the value with the sign of its whole part (below 1, its own sign).
  const bool negative1 = left._wholePart.sign() < 0;
  const bool negative2 = (right._wholePart.sign() < 0) != subtract;
  if (f1.IsZero() && f2.IsZero()) {
    if (whole.is_zero()) return std::nullopt;
    return BigRational(std::move(whole), CanonicalTag{});
  }
  BigInteger numerator;
  BigInteger denominator;
  if (f2.IsZero() || f1.IsZero()) {
    // A whole number moves the whole part only: the fraction stays in lowest terms.
    const Fraction& f = f2.IsZero() ? f1 : f2;
    numerator = f.Numerator();
    denominator = f.Denominator();
    if (f2.IsZero() ? negative1 : negative2) numerator.backend().negate();
    return WholePlusFraction(std::move(whole), std::move(numerator), std::move(denominator));
  }
  Temporaries& t = Scratch();
  const BigInteger& d1 = f1.Denominator();
  const BigInteger& d2 = f2.Denominator();
  BigInteger& term = t.e;
  constexpr std::uint64_t Word = std::numeric_limits<std::uint64_t>::max();
  if (d1 == d2) {
    t.a = d1;
  } else if (d1 <= Word && d2 <= Word) {
    t.a = std::gcd(d1.convert_to<std::uint64_t>(), d2.convert_to<std::uint64_t>());
  } else {
    PositiveGcdInto(t.a, d1, d2, t.b, t.c);
  }
  if (t.a == 1) {
    // Coprime denominators: n1*d2 + n2*d1 over d1*d2 is in lowest terms.
    boost::multiprecision::multiply(numerator, f1.Numerator(), d2);
    boost::multiprecision::multiply(term, f2.Numerator(), d1);
    if (negative1) numerator.backend().negate();
    if (negative2) {
      numerator -= term;
    } else {
      numerator += term;
    }
    boost::multiprecision::multiply(denominator, d1, d2);
  } else {
    // g = gcd(d1, d2): n1*(d2/g) + n2*(d1/g) over d1*(d2/g), and only a divisor of g can be left.
    ExactQuotientInto(t.b, d2, t.a);
    ExactQuotientInto(t.c, d1, t.a);
    boost::multiprecision::multiply(numerator, f1.Numerator(), t.b);
    boost::multiprecision::multiply(term, f2.Numerator(), t.c);
    if (negative1) numerator.backend().negate();
    if (negative2) {
      numerator -= term;
    } else {
      numerator += term;
    }
    if (numerator.is_zero()) {
      return WholePlusFraction(std::move(whole), std::move(numerator), std::move(denominator));
    }
    const bool below = numerator.sign() < 0;
    if (below) numerator.backend().negate();
    if (t.a <= Word) {
      const auto g = t.a.convert_to<std::uint64_t>();
      t.d = std::gcd(ModulusOf(numerator, g), g);
    } else {
      PositiveGcdInto(t.d, numerator, t.a, term, t.c);
    }
    if (below) numerator.backend().negate();
    if (t.d == 1) {
      boost::multiprecision::multiply(denominator, d1, t.b);
    } else {
      ExactQuotientInto(term, numerator, t.d);
      numerator.swap(term);
      ExactQuotientInto(t.c, d1, t.d);
      boost::multiprecision::multiply(denominator, t.c, t.b);
    }
  }
  return WholePlusFraction(std::move(whole), std::move(numerator), std::move(denominator));
}

std::optional<BigRational> BigRational::ProductOfCanonical(const BigRational& left,
                                                           const BigRational& right) {
  if (left.IsZero() || right.IsZero()) return std::nullopt;
  BigInteger leftStorage;
  BigInteger rightStorage;
  const Improper a = ImproperOf(left._wholePart, left._fractionalPart, leftStorage);
  const Improper b = ImproperOf(right._wholePart, right._fractionalPart, rightStorage);
  // Cancel crosswise: gcd(a.n, b.d) and gcd(b.n, a.d) leave the product in lowest terms.
  Temporaries& t = Scratch();
  BigInteger& g1 = t.a;
  BigInteger& g2 = t.b;
  if (*b.denominator == 1) {
    g1 = 1;
  } else {
    GcdInto(g1, *a.numerator, *b.denominator);
  }
  if (*a.denominator == 1) {
    g2 = 1;
  } else {
    GcdInto(g2, *b.numerator, *a.denominator);
  }
  BigInteger numerator;
  BigInteger denominator;
  boost::multiprecision::multiply(numerator, Cancelled(*a.numerator, g1, t.c),
                                  Cancelled(*b.numerator, g2, t.d));
  boost::multiprecision::multiply(denominator, Cancelled(*a.denominator, g2, t.c),
                                  Cancelled(*b.denominator, g1, t.d));
  return SplitLowestTerms(numerator, std::move(denominator));
}

std::optional<BigRational> BigRational::QuotientOfCanonical(const BigRational& dividend,
                                                            const BigRational& divisor) {
  if (dividend.IsZero() || divisor.IsZero()) return std::nullopt;
  BigInteger leftStorage;
  BigInteger rightStorage;
  const Improper a = ImproperOf(dividend._wholePart, dividend._fractionalPart, leftStorage);
  const Improper b = ImproperOf(divisor._wholePart, divisor._fractionalPart, rightStorage);
  // (a.n/a.d) / (b.n/b.d) = (a.n*b.d) / (a.d*b.n), cancelled by gcd(a.n, b.n) and gcd(a.d, b.d).
  Temporaries& t = Scratch();
  BigInteger& g1 = t.a;
  BigInteger& g2 = t.b;
  if (IsUnit(*a.numerator) || IsUnit(*b.numerator)) {
    g1 = 1;
  } else {
    GcdInto(g1, *a.numerator, *b.numerator);
  }
  if (*a.denominator == 1 || *b.denominator == 1) {
    g2 = 1;
  } else {
    GcdInto(g2, *a.denominator, *b.denominator);
  }
  BigInteger numerator;
  BigInteger denominator;
  boost::multiprecision::multiply(numerator, Cancelled(*a.numerator, g1, t.c),
                                  Cancelled(*b.denominator, g2, t.d));
  boost::multiprecision::multiply(denominator, Cancelled(*a.denominator, g2, t.c),
                                  Cancelled(*b.numerator, g1, t.d));
  if (denominator.sign() < 0) {
    numerator.backend().negate();
    denominator.backend().negate();
  }
  return SplitLowestTerms(numerator, std::move(denominator));
}

std::optional<BigRational::SmallRatio> BigRational::AsSmallRatio(const BigRational& value) {
  static constexpr std::int64_t limit = std::int64_t{1} << 31;
  const BigInteger& w = value._wholePart;
  const BigInteger& n = value._fractionalPart.Numerator();
  const BigInteger& d = value._fractionalPart.Denominator();
  const auto small = [](const BigInteger& x) { return x < limit && x > -limit; };
  if (d.sign() <= 0 || !small(d) || !small(w) || !small(n)) return std::nullopt;
  // The pair's value, (w*d + n)/d or (w*d - n)/d, in 64 bits.
  const std::int64_t whole = static_cast<std::int64_t>(w);
  const std::int64_t numerator = static_cast<std::int64_t>(n);
  const std::int64_t denominator = static_cast<std::int64_t>(d);
  std::int64_t top = numerator;
  if (whole != 0) top = whole * denominator + (whole < 0 ? -numerator : numerator);
  if (top == 0) return std::nullopt;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(top < 0 ? -top : top);
  const std::uint64_t divisor = std::gcd(magnitude, static_cast<std::uint64_t>(denominator));
  SmallRatio ratio{top < 0, magnitude / divisor, static_cast<std::uint64_t>(denominator) / divisor};
  if (ratio.numerator >> 32 != 0 || ratio.denominator >> 32 != 0) return std::nullopt;
  return ratio;
}

namespace {

// Products and quotients by one machine word, into storage that is reused. Every word passed is
// below 2^32, so GMP's unsigned long (32 bits in wasm) holds it.
#if defined(TYCOON_BIGINT_GMP)
mpz_ptr Z(BigInteger& x) { return x.backend().data(); }
mpz_srcptr Z(const BigInteger& x) { return x.backend().data(); }
void MultiplyWord(BigInteger& result, const BigInteger& a, std::uint64_t m) {
  mpz_mul_ui(Z(result), Z(a), static_cast<unsigned long>(m));
}
// result += |a| * m.
void AddMagnitudeTimesWord(BigInteger& result, const BigInteger& a, std::uint64_t m) {
  if (a.sign() < 0) {
    mpz_submul_ui(Z(result), Z(a), static_cast<unsigned long>(m));
  } else {
    mpz_addmul_ui(Z(result), Z(a), static_cast<unsigned long>(m));
  }
}
// result = a / m for a >= 0; the remainder.
std::uint64_t DivideByWord(BigInteger& result, const BigInteger& a, std::uint64_t m) {
  return mpz_tdiv_q_ui(Z(result), Z(a), static_cast<unsigned long>(m));
}
std::uint64_t RemainderByWord(const BigInteger& a, std::uint64_t m) {
  return mpz_tdiv_ui(Z(a), static_cast<unsigned long>(m));
}
void DivideExactlyByWord(BigInteger& x, std::uint64_t m) {
  mpz_divexact_ui(Z(x), Z(x), static_cast<unsigned long>(m));
}
// |x| when it fits in 64 bits.
bool MagnitudeInWord(const BigInteger& x, std::uint64_t& magnitude) {
  if (mpz_sizeinbase(Z(x), 2) > 64) return false;
  magnitude = mpz_getlimbn(Z(x), 0);
  if constexpr (GMP_NUMB_BITS < 64) {
    magnitude |= static_cast<std::uint64_t>(mpz_getlimbn(Z(x), 1)) << GMP_NUMB_BITS;
  }
  return true;
}
#else
void MultiplyWord(BigInteger& result, const BigInteger& a, std::uint64_t m) {
  result = a;
  result *= m;
}
void AddMagnitudeTimesWord(BigInteger& result, const BigInteger& a, std::uint64_t m) {
  BigInteger& term = Scratch().word;
  term = a;
  term *= m;
  if (term.sign() < 0) {
    result -= term;
  } else {
    result += term;
  }
}
std::uint64_t DivideByWord(BigInteger& result, const BigInteger& a, std::uint64_t m) {
  const auto rest = static_cast<std::uint64_t>(boost::multiprecision::integer_modulus(a, m));
  result = a;
  result /= m;
  return rest;
}
std::uint64_t RemainderByWord(const BigInteger& a, std::uint64_t m) {
  return static_cast<std::uint64_t>(boost::multiprecision::integer_modulus(a, m));
}
void DivideExactlyByWord(BigInteger& x, std::uint64_t m) { x /= m; }
bool MagnitudeInWord(const BigInteger& x, std::uint64_t& magnitude) {
  constexpr std::uint64_t Word = std::numeric_limits<std::uint64_t>::max();
  if (x.sign() >= 0) {
    if (x > Word) return false;
    magnitude = x.convert_to<std::uint64_t>();
    return true;
  }
  BigInteger& positive = Scratch().word;
  positive = x;
  positive.backend().negate();
  if (positive > Word) return false;
  magnitude = positive.convert_to<std::uint64_t>();
  return true;
}
#endif

__extension__ typedef unsigned __int128 Wide;

void AssignWide(BigInteger& x, Wide value) {
  const auto low = static_cast<std::uint64_t>(value);
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high == 0) {
    x = low;
    return;
  }
  x = high;
  x <<= 64;
  x += low;
}

// Divides both by gcd(rest mod q, q) and by gcd(d mod p, p), each below 2^32.
void CancelByWords(BigInteger& numerator, BigInteger& denominator, std::uint64_t g1,
                   std::uint64_t g2) {
  if (g1 != 1) {
    DivideExactlyByWord(numerator, g1);
    DivideExactlyByWord(denominator, g1);
  }
  if (g2 != 1) {
    DivideExactlyByWord(numerator, g2);
    DivideExactlyByWord(denominator, g2);
  }
}

}  // namespace

bool BigRational::TakesSmallRoad(const BigRational& value) {
  return !value.IsZero() && (IsKnownCanonical(value) || CanReduce(value));
}

BigRational BigRational::MultiplyBySmall(const BigRational& value, const SmallRatio& factor) {
  // Empty integers take their storage at the first write, at the size it needs.
  BigInteger whole;
  BigInteger numerator;
  BigInteger denominator;
  MultiplyBySmallInto(value, factor, whole, numerator, denominator);
  return BigRational(std::move(whole), std::move(numerator), std::move(denominator),
                     CanonicalTag{});
}

void BigRational::MultiplyBySmallInto(const BigRational& value, const SmallRatio& factor,
                                      BigInteger& whole, BigInteger& numerator,
                                      BigInteger& denominator) {
  const BigInteger& w = value._wholePart;
  const Fraction& f = value._fractionalPart;
  const std::uint64_t p = factor.numerator;
  const std::uint64_t q = factor.denominator;
  const bool negative = (w.sign() < 0 || (w.is_zero() && f.Numerator().sign() < 0)) !=
                        factor.negative;
  const bool hasFraction = !f.IsZero();
  // |value| = W + n/d. W*p = q1*q + r1, so |value|*p/q = q1 + (r1*d + n*p)/(d*q), and the second
  // part is below 1 + p/q. What cancels, both factors being in lowest terms, is gcd(the improper
  // numerator, q), read from the rest, times gcd(p, d).
  std::uint64_t w64 = 0;
  std::uint64_t d64 = 1;
  std::uint64_t n64 = 0;
  constexpr std::uint64_t Half = std::uint64_t{1} << 32;
  if (MagnitudeInWord(w, w64) &&
      (!hasFraction || (MagnitudeInWord(f.Denominator(), d64) && d64 < Half &&
                        MagnitudeInWord(f.Numerator(), n64)))) {
    // In machine words: an amount below 2^64 with a denominator below 2^32.
    const Wide scaled = static_cast<Wide>(w64) * p;
    Wide wholeWide = scaled / q;
    const auto r1 = static_cast<std::uint64_t>(scaled % q);
    const std::uint64_t den = d64 * q;
    const Wide top = static_cast<Wide>(r1) * d64 + static_cast<Wide>(n64) * p;
    wholeWide += top / den;
    std::uint64_t rest = static_cast<std::uint64_t>(top % den);
    std::uint64_t lowest = den;
    if (rest != 0) {
      const std::uint64_t g1 = q == 1 ? 1 : std::gcd(rest % q, q);
      const std::uint64_t g2 = p == 1 ? 1 : std::gcd(d64 % p, p);
      rest /= g1 * g2;
      lowest /= g1 * g2;
    }
    AssignWide(whole, wholeWide);
    numerator = rest;
    denominator = rest == 0 ? 1 : lowest;
  } else {
    MultiplyWord(whole, w, p);
    if (whole.sign() < 0) whole.backend().negate();
    const std::uint64_t r1 = q == 1 ? 0 : DivideByWord(whole, whole, q);
    if (!hasFraction) {
      const std::uint64_t g = std::gcd(r1, q);
      numerator = r1 / g;
      denominator = r1 == 0 ? 1 : q / g;
    } else {
      const BigInteger& d = f.Denominator();
      MultiplyWord(numerator, d, r1);
      AddMagnitudeTimesWord(numerator, f.Numerator(), p);
      MultiplyWord(denominator, d, q);
      if (numerator >= denominator) {
        if (p <= 2 * q) {
          // At most two whole steps.
          numerator -= denominator;
          whole += 1;
          if (numerator >= denominator) {
            numerator -= denominator;
            whole += 1;
          }
        } else {
          Temporaries& t = Scratch();
          boost::multiprecision::divide_qr(numerator, denominator, t.c, t.d);
          whole += t.c;
          numerator.swap(t.d);
        }
      }
      if (numerator.is_zero()) {
        denominator = 1;
      } else {
        const std::uint64_t g1 = q == 1 ? 1 : std::gcd(RemainderByWord(numerator, q), q);
        const std::uint64_t g2 = p == 1 ? 1 : std::gcd(RemainderByWord(d, p), p);
        CancelByWords(numerator, denominator, g1, g2);
      }
    }
  }
  if (negative) {
    if (whole.is_zero()) {
      numerator.backend().negate();
    } else {
      whole.backend().negate();
    }
  }
}

void BigRational::MultiplyInto(BigRational& result, const BigRational& value,
                               const PreparedFactor& factor) {
  if (!factor._small || !TakesSmallRoad(value)) {
    result = Multiply(value, factor._value);
    return;
  }
  const SmallRatio ratio{factor._negative, factor._numerator, factor._denominator};
  Temporaries& t = Scratch();
  if (IsKnownCanonical(value)) {
    MultiplyBySmallInto(value, ratio, t.whole, t.numerator, t.denominator);
  } else {
    MultiplyBySmallInto(Reduce(value), ratio, t.whole, t.numerator, t.denominator);
  }
  // The parts trade places with the working storage, which keeps the result's old buffers for
  // the next product.
  result._wholePart.swap(t.whole);
  result._fractionalPart._numerator.swap(t.numerator);
  result._fractionalPart._denominator.swap(t.denominator);
  result._isCanonical = true;
}

BigRational operator*(const BigRational& value, const PreparedFactor& factor) {
  if (!factor._small || !BigRational::TakesSmallRoad(value)) {
    return BigRational::Multiply(value, factor._value);
  }
  const BigRational::SmallRatio ratio{factor._negative, factor._numerator, factor._denominator};
  return BigRational::IsKnownCanonical(value)
             ? BigRational::MultiplyBySmall(value, ratio)
             : BigRational::MultiplyBySmall(BigRational::Reduce(value), ratio);
}

namespace {

// Both operands in canonical form, reducing those that do not know they are; nothing when one
// cannot be reduced (n/0), which only the general road may handle.
template <class Operation>
std::optional<BigRational> OnCanonical(const BigRational& left, const BigRational& right,
                                       bool leftKnown, bool rightKnown, bool reducible,
                                       Operation operation) {
  if (leftKnown && rightKnown) return operation(left, right);
  if (!reducible) return std::nullopt;
  if (leftKnown) return operation(left, BigRational::Reduce(right));
  if (rightKnown) return operation(BigRational::Reduce(left), right);
  return operation(BigRational::Reduce(left), BigRational::Reduce(right));
}

}  // namespace

BigRational BigRational::Add(const BigRational& augend, const BigRational& addend) {
  if (IsPlainWhole(augend) && IsPlainWhole(addend)) {
    return BigRational(augend._wholePart + addend._wholePart, CanonicalTag{});
  }
  if (IsNonNegativeProper(augend) && IsNonNegativeProper(addend)) {
    const auto small = AsSmallFraction(augend._fractionalPart);
    const auto smallAddend = AsSmallFraction(addend._fractionalPart);
    if (small && smallAddend) {
      // In machine words: both denominators are below 2^31.
      std::uint64_t numerator = small->numerator * smallAddend->denominator +
                                smallAddend->numerator * small->denominator;
      const std::uint64_t denominator = small->denominator * smallAddend->denominator;
      BigInteger whole = augend._wholePart + addend._wholePart;
      if (numerator >= denominator) {
        numerator -= denominator;
        whole += 1;
      }
      if (numerator != 0) return WithSmallFraction(std::move(whole), numerator, denominator);
      if (!whole.is_zero()) return BigRational(std::move(whole), CanonicalTag{});
    }
  }
  const auto sum = OnCanonical(
      augend, addend, IsKnownCanonical(augend), IsKnownCanonical(addend),
      CanReduce(augend) && CanReduce(addend),
      [](const BigRational& a, const BigRational& b) { return SumOfCanonical(a, b, false); });
  if (sum) return *sum;
  return Canonical(ReduceUnknown(BigRational(
      Fraction::Add(augend.GetImproperFraction(), addend.GetImproperFraction()))));
}

std::optional<BigRational::SmallFraction> BigRational::AsSmallFraction(const Fraction& proper) {
  static const BigInteger limit = BigInteger(1) << 31;
  if (proper.Denominator() >= limit) return std::nullopt;
  return SmallFraction{static_cast<std::uint64_t>(proper.Numerator()),
                       static_cast<std::uint64_t>(proper.Denominator())};
}

const BigInteger& BigRational::ImproperNumerator(const BigInteger& whole,
                                                 const SmallFraction& fraction,
                                                 BigInteger& storage) {
  if (fraction.denominator == 1) return whole;
  storage = whole * fraction.denominator;
  storage += fraction.numerator;
  return storage;
}

BigRational BigRational::WithSmallFraction(BigInteger whole, std::uint64_t numerator,
                                           std::uint64_t denominator) {
  const std::uint64_t divisor = std::gcd(numerator, denominator);
  return BigRational(std::move(whole), BigInteger(numerator / divisor),
                     BigInteger(denominator / divisor), CanonicalTag{});
}

BigRational& BigRational::operator+=(const BigRational& addend) {
  if (IsPlainWhole(*this) && IsPlainWhole(addend)) {
    _wholePart += addend._wholePart;
    _isCanonical = true;
    return *this;
  }
  if (IsPlainWhole(addend) && IsKnownCanonical(*this) && !_fractionalPart.IsZero()) {
    // A whole payment into an amount with a fraction: the fraction stays while the whole part
    // keeps its sign.
    const int before = _wholePart.sign();
    const int payment = addend._wholePart.sign();
    if ((before > 0 && payment >= 0) || (before < 0 && payment <= 0) ||
        (before == 0 && payment > 0 && _fractionalPart.Numerator().sign() > 0)) {
      _wholePart += addend._wholePart;
      return *this;
    }
  }
  if (IsNonNegativeProper(*this) && IsNonNegativeProper(addend)) {
    const auto small = AsSmallFraction(_fractionalPart);
    const auto smallAddend = AsSmallFraction(addend._fractionalPart);
    if (small && smallAddend) {
      // Add's machine-word road, with the parts written over this value's own.
      std::uint64_t numerator = small->numerator * smallAddend->denominator +
                                smallAddend->numerator * small->denominator;
      std::uint64_t denominator = small->denominator * smallAddend->denominator;
      const bool carry = numerator >= denominator;
      if (carry) numerator -= denominator;
      if (numerator != 0) {
        const std::uint64_t divisor = std::gcd(numerator, denominator);
        _wholePart += addend._wholePart;
        if (carry) _wholePart += 1;
        _fractionalPart._numerator = numerator / divisor;
        _fractionalPart._denominator = denominator / divisor;
        _isCanonical = true;
        return *this;
      }
    }
  }
  return *this = Add(*this, addend);
}

BigRational BigRational::Subtract(const BigRational& minuend, const BigRational& subtrahend) {
  if (IsPlainWhole(minuend) && IsPlainWhole(subtrahend)) {
    return BigRational(minuend._wholePart - subtrahend._wholePart, CanonicalTag{});
  }
  if (IsNonNegativeProper(minuend) && IsNonNegativeProper(subtrahend)) {
    const auto small = AsSmallFraction(minuend._fractionalPart);
    const auto smallSubtrahend = AsSmallFraction(subtrahend._fractionalPart);
    if (small && smallSubtrahend) {
      // In machine words: n1*d2 - n2*d1 and d1*d2 stay below 2^62.
      const auto numerator = static_cast<std::int64_t>(small->numerator * smallSubtrahend->denominator) -
                             static_cast<std::int64_t>(smallSubtrahend->numerator * small->denominator);
      const std::uint64_t denominator = small->denominator * smallSubtrahend->denominator;
      BigInteger whole = minuend._wholePart - subtrahend._wholePart;
      if (numerator != 0) {
        // whole + numerator/denominator in canonical form: the fraction extends the whole part
        // away from zero, so a fraction of the other sign borrows one whole step.
        std::uint64_t rest = 0;
        bool negative = false;
        if (numerator > 0) {
          rest = static_cast<std::uint64_t>(numerator);
          if (whole.sign() < 0) {
            whole += 1;
            rest = denominator - rest;
            negative = true;
          }
        } else {
          rest = static_cast<std::uint64_t>(-numerator);
          if (whole.sign() > 0) {
            whole -= 1;
            rest = denominator - rest;
          } else {
            negative = true;
          }
        }
        const std::uint64_t divisor = std::gcd(rest, denominator);
        BigInteger top(rest / divisor);
        if (negative && whole.is_zero()) top.backend().negate();
        return BigRational(std::move(whole), std::move(top), BigInteger(denominator / divisor),
                           CanonicalTag{});
      }
      if (!whole.is_zero()) return BigRational(std::move(whole), CanonicalTag{});
    }
  }
  const auto difference = OnCanonical(
      minuend, subtrahend, IsKnownCanonical(minuend), IsKnownCanonical(subtrahend),
      CanReduce(minuend) && CanReduce(subtrahend),
      [](const BigRational& a, const BigRational& b) { return SumOfCanonical(a, b, true); });
  if (difference) return *difference;
  return Canonical(ReduceUnknown(BigRational(
      Fraction::Subtract(minuend.GetImproperFraction(), subtrahend.GetImproperFraction()))));
}

BigRational BigRational::Multiply(const BigRational& multiplicand, const BigRational& multiplier) {
  if (IsPlainWhole(multiplicand) && IsPlainWhole(multiplier)) {
    return BigRational(multiplicand._wholePart * multiplier._wholePart, CanonicalTag{});
  }
  if (!multiplicand.IsZero() && !multiplier.IsZero()) {
    // A small factor in lowest terms multiplies a long value by short divisions only.
    if (const auto factor = AsSmallRatio(multiplier);
        factor && (IsKnownCanonical(multiplicand) || CanReduce(multiplicand))) {
      return IsKnownCanonical(multiplicand) ? MultiplyBySmall(multiplicand, *factor)
                                            : MultiplyBySmall(Reduce(multiplicand), *factor);
    }
    if (const auto factor = AsSmallRatio(multiplicand);
        factor && (IsKnownCanonical(multiplier) || CanReduce(multiplier))) {
      return IsKnownCanonical(multiplier) ? MultiplyBySmall(multiplier, *factor)
                                          : MultiplyBySmall(Reduce(multiplier), *factor);
    }
  }
  if (IsNonNegativeProper(multiplicand) && IsNonNegativeProper(multiplier)) {
    const auto small = AsSmallFraction(multiplicand._fractionalPart);
    const auto smallMultiplier = AsSmallFraction(multiplier._fractionalPart);
    if (small && smallMultiplier) {
      // The denominators in machine words; a whole factor is used as it is.
      BigInteger leftTop;
      BigInteger rightTop;
      const BigInteger& left = ImproperNumerator(multiplicand._wholePart, *small, leftTop);
      const BigInteger& right = ImproperNumerator(multiplier._wholePart, *smallMultiplier, rightTop);
      BigInteger top = left * right;
      const std::uint64_t denominator = small->denominator * smallMultiplier->denominator;
      std::uint64_t rest = 0;
      if (denominator != 1) {
        rest = static_cast<std::uint64_t>(boost::multiprecision::integer_modulus(top, denominator));
        top /= denominator;
      }
      if (rest != 0) return WithSmallFraction(std::move(top), rest, denominator);
      if (!top.is_zero()) return BigRational(std::move(top), CanonicalTag{});
    }
  }
  const auto product = OnCanonical(
      multiplicand, multiplier, IsKnownCanonical(multiplicand), IsKnownCanonical(multiplier),
      CanReduce(multiplicand) && CanReduce(multiplier), ProductOfCanonical);
  if (product) return *product;
  return Canonical(ReduceUnknown(Fraction::ReduceToProperFraction(
      Fraction::Multiply(multiplicand.GetImproperFraction(), multiplier.GetImproperFraction()))));
}

BigRational BigRational::Divide(const BigRational& dividend, const BigRational& divisor) {
  if (!dividend.IsZero()) {
    // Dividing by a small value multiplies by its reciprocal, in lowest terms as well.
    if (const auto factor = AsSmallRatio(divisor);
        factor && (IsKnownCanonical(dividend) || CanReduce(dividend))) {
      const SmallRatio reciprocal{factor->negative, factor->denominator, factor->numerator};
      return IsKnownCanonical(dividend) ? MultiplyBySmall(dividend, reciprocal)
                                        : MultiplyBySmall(Reduce(dividend), reciprocal);
    }
  }
  const auto quotient = OnCanonical(
      dividend, divisor, IsKnownCanonical(dividend), IsKnownCanonical(divisor),
      CanReduce(dividend) && CanReduce(divisor), QuotientOfCanonical);
  if (quotient) return *quotient;
  const Fraction a = dividend.GetImproperFraction();
  const Fraction b = divisor.GetImproperFraction();
  return Canonical(Fraction::ReduceToProperFraction(
      Fraction(a.Numerator() * b.Denominator(), a.Denominator() * b.Numerator())));
}

namespace {

// n/d with 0 <= n < d (or, below 1, -d < n < 0): the value lies within one step of its whole
// part, away from zero.
bool HasProperPart(const BigInteger& whole, const Fraction& fraction) {
  const BigInteger& n = fraction.Numerator();
  const BigInteger& d = fraction.Denominator();
  if (d.sign() <= 0) return false;
  if (n.sign() >= 0) return n < d;
  return whole.is_zero() && BigInteger(-n) < d;
}

}  // namespace

int BigRational::Compare(const BigRational& left, const BigRational& right) {
  // Canonical values have proper fractions: a mine's price against the money, at every payment.
  if ((IsKnownCanonical(left) || HasProperPart(left._wholePart, left._fractionalPart)) &&
      (IsKnownCanonical(right) || HasProperPart(right._wholePart, right._fractionalPart))) {
    // Different whole parts order the values; equal ones leave the fractions to decide, taken
    // away from zero below it. No reduction is needed for either.
    if (left._wholePart != right._wholePart) {
      return CompareIntegers(left._wholePart, right._wholePart);
    }
    const Fraction& a = left._fractionalPart;
    const Fraction& b = right._fractionalPart;
    const int order = CompareFractions(a.Numerator(), a.Denominator(), b.Numerator(), b.Denominator());
    return left._wholePart.sign() < 0 ? -order : order;
  }
  const BigRational l = Reduce(left);
  const BigRational r = Reduce(right);
  // Canonical whole parts are the values truncated toward zero, so they order the values.
  if (l._wholePart != r._wholePart) return l._wholePart < r._wholePart ? -1 : 1;
  return Fraction::Compare(l.GetImproperFraction(), right.GetImproperFraction());
}

}  // namespace tycoon
