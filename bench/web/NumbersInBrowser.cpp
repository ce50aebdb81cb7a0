// The amount type's add and multiply by a price factor, timed inside the browser's wasm, for
// the backend this build uses (GMP or cpp_int). Prints one line per case; bench/browser/
// web-bench.mjs runs it in Chromium for both builds.
#include <chrono>
#include <cstdio>

#include "numerics/BigRational.h"

namespace {

using tycoon::BigInteger;
using tycoon::BigRational;

// An amount of about `digits` decimal digits with a fractional part, as in NumbersBenchmark.cpp.
BigRational Amount(int digits) {
  BigInteger whole = 1;
  for (int i = 1; i < digits; ++i) whole = whole * 10 + (i % 7);
  return BigRational::Add(BigRational(whole), BigRational(BigInteger(7), BigInteger(20)));
}

template <typename Step>
double MicrosecondsPer(Step step) {
  using Clock = std::chrono::steady_clock;
  long iterations = 0;
  const auto start = Clock::now();
  auto now = start;
  // At least a quarter of a second, whole batches of 64.
  while (now - start < std::chrono::milliseconds(250)) {
    for (int i = 0; i < 64; ++i) step();
    iterations += 64;
    now = Clock::now();
  }
  return std::chrono::duration<double, std::micro>(now - start).count() / iterations;
}

volatile bool g_sink = false;

}  // namespace

int main() {
#if defined(TYCOON_BIGINT_GMP)
  const char* backend = "gmp";
#else
  const char* backend = "cpp_int";
#endif
  // The first pass only warms up: the browser compiles wasm in tiers, and the first code it runs
  // is the slow tier.
  for (int pass = 0; pass < 2; ++pass) {
    for (const int digits : {20, 200, 600}) {
      const BigRational a = Amount(digits);
      const BigRational b = Amount(digits - 1);
      const BigRational factor(BigInteger(23), BigInteger(20));
      const double add = MicrosecondsPer([&] { g_sink = BigRational::Add(a, b) > a; });
      const double multiply =
          MicrosecondsPer([&] { g_sink = BigRational::Multiply(a, factor) > a; });
      if (pass == 1) {
        std::printf("numbers %s digits=%d add_us=%.3f multiply_us=%.3f\n", backend, digits, add,
                    multiply);
      }
    }
  }
  std::printf("numbers done\n");
  return 0;
}
