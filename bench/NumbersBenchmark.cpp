// The amount type's costs at the sizes amounts reach in play (tens to hundreds of digits): the
// operations every cycle, upgrade and price check make, and the display of the top panel.
#include <benchmark/benchmark.h>

#include "numerics/BigRational.h"
#include "numerics/CurrencyDisplayer.h"

namespace tycoon {
namespace {

// An amount of about `digits` decimal digits with a fractional part, as income times price
// factors leaves it.
BigRational Amount(int digits) {
  BigInteger whole = 1;
  for (int i = 1; i < digits; ++i) whole = whole * 10 + (i % 7);
  return BigRational::Add(BigRational(whole), BigRational(BigInteger(7), BigInteger(20)));
}

void Add(benchmark::State& state) {
  const BigRational a = Amount(static_cast<int>(state.range(0)));
  const BigRational b = Amount(static_cast<int>(state.range(0)) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(BigRational::Add(a, b));
}

void MultiplyByPriceFactor(benchmark::State& state) {
  const BigRational a = Amount(static_cast<int>(state.range(0)));
  const BigRational factor(BigInteger(23), BigInteger(20));
  for (auto _ : state) benchmark::DoNotOptimize(BigRational::Multiply(a, factor));
}

void Divide(benchmark::State& state) {
  const BigRational a = Amount(static_cast<int>(state.range(0)));
  const BigRational b = Amount(static_cast<int>(state.range(0)) / 2);
  for (auto _ : state) benchmark::DoNotOptimize(BigRational::Divide(a, b));
}

void Compare(benchmark::State& state) {
  const BigRational a = Amount(static_cast<int>(state.range(0)));
  const BigRational b = BigRational::Add(a, BigRational(BigInteger(1), BigInteger(100)));
  for (auto _ : state) benchmark::DoNotOptimize(a >= b);
}

void DisplayCurrency(benchmark::State& state) {
  const BigRational a = Amount(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CurrencyDisplayer::DisplayCurrency(a));
}

void ToString(benchmark::State& state) {
  const BigRational a = Amount(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(a.ToString());
}

BENCHMARK(Add)->Arg(20)->Arg(100)->Arg(300)->Arg(600);
BENCHMARK(MultiplyByPriceFactor)->Arg(20)->Arg(100)->Arg(300)->Arg(600);
BENCHMARK(Divide)->Arg(20)->Arg(100)->Arg(300)->Arg(600);
BENCHMARK(Compare)->Arg(20)->Arg(100)->Arg(300)->Arg(600);
BENCHMARK(DisplayCurrency)->Arg(20)->Arg(100)->Arg(300)->Arg(600);
BENCHMARK(ToString)->Arg(20)->Arg(300);

}  // namespace
}  // namespace tycoon
