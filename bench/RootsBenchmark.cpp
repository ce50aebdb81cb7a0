// Rational roots: the square root of values of 20 to 600 digits at precision 30, and cube roots.

#include <benchmark/benchmark.h>

#include <string>

#include "numerics/BigRational.h"
#include "numerics/ExtensionMethods.h"
#include "numerics/Fraction.h"
#include "numerics/WholeNumberText.h"

namespace {

using tycoon::BigInteger;
using tycoon::BigRational;
using tycoon::Fraction;

// A value of `digits` digits that is no exact square: 1234567891234... over 7.
BigInteger Digits(int64_t digits) {
  std::string text;
  // The remainder runs 3, 1, 8, 6, 4, 2, 0, 7, 5, so the text repeats 429753186. No digit is 0, so
  // the number has exactly `digits` digits, with no leading zero.
  for (int64_t i = 0; i < digits; ++i) text.push_back(static_cast<char>('1' + (i * 7 + 3) % 9));
  // Dereferenced unchecked: the text holds only digits, and the smallest count asked for here is
  // 10 (20 / 2).
  return *tycoon::WholeNumberText::Parse(text);
}

void SqrtOfInteger(benchmark::State& state) {
  // Built before the loop, so that generating and parsing the digits stay out of the timing.
  const BigRational value(Digits(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BigRational::Sqrt(value));
}
BENCHMARK(SqrtOfInteger)->Arg(20)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void SqrtOfFraction(benchmark::State& state) {
  // Half as many digits below the line: size 20 gives 42975318642975318642 over 4297531865, about
  // 10^10.
  const BigRational value(Digits(state.range(0)), Digits(state.range(0) / 2) + 1);
  for (auto _ : state) benchmark::DoNotOptimize(BigRational::Sqrt(value));
}
BENCHMARK(SqrtOfFraction)->Arg(20)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void CubeRoot(benchmark::State& state) {
  const Fraction value(Digits(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Fraction::NthRoot(value, 3, 30));
}
BENCHMARK(CubeRoot)->Arg(20)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void FractionalPower(benchmark::State& state) {
  const Fraction value(Digits(state.range(0)), BigInteger(7));
  // With 2/3 the power cannot be reached by whole multiplications alone; it involves a cube root.
  const Fraction exponent(BigInteger(2), BigInteger(3));
  for (auto _ : state) benchmark::DoNotOptimize(Fraction::Pow(value, exponent));
}
BENCHMARK(FractionalPower)->Arg(20)->Arg(300)->Unit(benchmark::kMicrosecond);

void IntegerSquareRoot(benchmark::State& state) {
  const BigInteger value = Digits(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(tycoon::ExtensionMethods::SquareRoot(value));
}
// 15 digits fit in 64 bits; 30 and more do not.
BENCHMARK(IntegerSquareRoot)->Arg(15)->Arg(30)->Arg(100)->Arg(200)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
