// The amount type next to GMP's own rationals, on the same operands in the same run: each
// "OP/SIZE/ours" figure is followed by "OP/SIZE/mpq" (or mpz_get_str for the display), and the run
// ends with a table of the ratios. Sizes are decimal digits of the amount.
//
//   build/native/bench_NumbersBenchmark            (GMP backend)
//   build/native-cppint/bench_NumbersBenchmark     (cpp_int backend; the anchors stay GMP's)
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "AnchoredTable.h"
#include "numerics/BigRational.h"
#include "numerics/CurrencyDisplayer.h"
#include "numerics/PreparedFactor.h"
#include "support/GmpOracle.h"

namespace tycoon {
namespace {

using testing::FromGmp;
using testing::RandomDigits;

// One value both ways: ours as the game's arithmetic leaves it (canonical), and GMP's.
struct Both {
  BigRational ours;
  mpq_class gmp;
};

Both Make(const mpq_class& value) {
  mpq_class q = value;
  q.canonicalize();
  const BigRational pair(FromGmp(q.get_num()), FromGmp(q.get_den()));
  return {BigRational::Reduce(pair), q};
}

// An amount as income times price factors leaves it: `digits` digits in all, about a fifth of them
// in the fraction's denominator.
Both Amount(RandomDigits& random, int digits) {
  const int denominatorDigits = digits / 5 < 2 ? 2 : digits / 5;
  return Make(mpq_class(random.Positive(digits), random.Positive(denominatorDigits)));
}

// Money late in a long session: a whole part near 10^30 and a fraction of `digits` digits.
Both LongSessionMoney(RandomDigits& random, int digits) {
  const mpz_class denominator = random.Positive(digits);
  mpz_class numerator = random.Positive(digits - 1);
  mpz_class whole = random.Positive(31);
  return Make(mpq_class(whole) + mpq_class(numerator, denominator));
}

// A value with the same whole part and a fraction one in `denominator` away.
Both NearlyEqual(const Both& value) {
  const mpz_class& d = value.gmp.get_den();
  mpq_class next = value.gmp + mpq_class(1, d * 3);
  return Make(next);
}

using Ours = std::function<void(benchmark::State&)>;

void Pair(const std::string& name, int size, const std::string& anchor, Ours ours, Ours theirs) {
  const std::string row = name + "/" + std::to_string(size);
  benchmark::RegisterBenchmark((row + "/ours").c_str(), ours);
  benchmark::RegisterBenchmark((row + "/" + anchor).c_str(), theirs);
}

void RegisterOperations() {
  RandomDigits random(20261224);
  const Both priceFactor = Make(mpq_class(115, 100));
  const Both seven = Make(mpq_class(7));
  const Both one = Make(mpq_class(1));
  for (const int digits : {20, 60, 200, 600}) {
    const Both a = Amount(random, digits);
    const Both b = Amount(random, digits);
    const Both near = NearlyEqual(a);
    const Both apart = Make(a.gmp + one.gmp);
    Pair("add", digits, "mpq",
         [=](benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(a.ours + b.ours); },
         [=](benchmark::State& s) {
           mpq_class r;
           for (auto _ : s) {
             mpq_add(r.get_mpq_t(), a.gmp.get_mpq_t(), b.gmp.get_mpq_t());
             benchmark::DoNotOptimize(r);
           }
         });
    Pair("subtract", digits, "mpq",
         [=](benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(a.ours - b.ours); },
         [=](benchmark::State& s) {
           mpq_class r;
           for (auto _ : s) {
             mpq_sub(r.get_mpq_t(), a.gmp.get_mpq_t(), b.gmp.get_mpq_t());
             benchmark::DoNotOptimize(r);
           }
         });
    Pair("multiply by 115/100", digits, "mpq",
         [=](benchmark::State& s) {
           for (auto _ : s) benchmark::DoNotOptimize(a.ours * priceFactor.ours);
         },
         [=](benchmark::State& s) {
           mpq_class r;
           for (auto _ : s) {
             mpq_mul(r.get_mpq_t(), a.gmp.get_mpq_t(), priceFactor.gmp.get_mpq_t());
             benchmark::DoNotOptimize(r);
           }
         });
    // As a price grows at a purchase: the factor prepared once, the product written over the
    // storage of the one before, as mpq_mul writes over its result.
    Pair("multiply by prepared 115/100", digits, "mpq",
         [=](benchmark::State& s) {
           const PreparedFactor factor(priceFactor.ours);
           BigRational r;
           for (auto _ : s) {
             BigRational::MultiplyInto(r, a.ours, factor);
             benchmark::DoNotOptimize(r);
           }
         },
         [=](benchmark::State& s) {
           mpq_class r;
           for (auto _ : s) {
             mpq_mul(r.get_mpq_t(), a.gmp.get_mpq_t(), priceFactor.gmp.get_mpq_t());
             benchmark::DoNotOptimize(r);
           }
         });
    Pair("divide by 7", digits, "mpq",
         [=](benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(a.ours / seven.ours); },
         [=](benchmark::State& s) {
           mpq_class r;
           for (auto _ : s) {
             mpq_div(r.get_mpq_t(), a.gmp.get_mpq_t(), seven.gmp.get_mpq_t());
             benchmark::DoNotOptimize(r);
           }
         });
    Pair("compare, same whole part", digits, "mpq",
         [=](benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(a.ours >= near.ours); },
         [=](benchmark::State& s) {
           for (auto _ : s) benchmark::DoNotOptimize(mpq_cmp(a.gmp.get_mpq_t(), near.gmp.get_mpq_t()));
         });
    Pair("compare, different whole parts", digits, "mpq",
         [=](benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(a.ours >= apart.ours); },
         [=](benchmark::State& s) {
           for (auto _ : s) benchmark::DoNotOptimize(mpq_cmp(a.gmp.get_mpq_t(), apart.gmp.get_mpq_t()));
         });
    // The display shows the whole part; the anchor writes the same whole part's digits.
    mpz_class whole;
    mpz_tdiv_q(whole.get_mpz_t(), a.gmp.get_num_mpz_t(), a.gmp.get_den_mpz_t());
    Pair("DisplayCurrency", digits, "mpz_get_str",
         [=](benchmark::State& s) {
           for (auto _ : s) benchmark::DoNotOptimize(CurrencyDisplayer::DisplayCurrency(a.ours));
         },
         [=](benchmark::State& s) {
           std::vector<char> buffer(mpz_sizeinbase(whole.get_mpz_t(), 10) + 2);
           for (auto _ : s) {
             benchmark::DoNotOptimize(mpz_get_str(buffer.data(), 10, whole.get_mpz_t()));
           }
         });
  }
}

// Money that has gathered a long fraction, paid a whole income and compared with a price.
void RegisterLongSession() {
  RandomDigits random(1700);
  const Both income = Make(mpq_class(random.Positive(20)));
  for (const int digits : {50, 150, 700, 1700}) {
    const Both money = LongSessionMoney(random, digits);
    const Both price = LongSessionMoney(random, digits);
    const Both near = NearlyEqual(money);
    Pair("long session: money + whole income", digits, "mpq",
         [=](benchmark::State& s) {
           for (auto _ : s) benchmark::DoNotOptimize(money.ours + income.ours);
         },
         [=](benchmark::State& s) {
           mpq_class r;
           for (auto _ : s) {
             mpq_add(r.get_mpq_t(), money.gmp.get_mpq_t(), income.gmp.get_mpq_t());
             benchmark::DoNotOptimize(r);
           }
         });
    Pair("long session: money += whole income", digits, "mpq",
         [=](benchmark::State& s) {
           BigRational wallet = money.ours;
           for (auto _ : s) {
             wallet += income.ours;
             benchmark::DoNotOptimize(wallet);
           }
         },
         [=](benchmark::State& s) {
           mpq_class wallet = money.gmp;
           for (auto _ : s) {
             mpq_add(wallet.get_mpq_t(), wallet.get_mpq_t(), income.gmp.get_mpq_t());
             benchmark::DoNotOptimize(wallet);
           }
         });
    Pair("long session: money >= price", digits, "mpq",
         [=](benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(money.ours >= price.ours); },
         [=](benchmark::State& s) {
           for (auto _ : s) benchmark::DoNotOptimize(mpq_cmp(money.gmp.get_mpq_t(), price.gmp.get_mpq_t()));
         });
    Pair("long session: money >= price, same whole part", digits, "mpq",
         [=](benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(money.ours >= near.ours); },
         [=](benchmark::State& s) {
           for (auto _ : s) benchmark::DoNotOptimize(mpq_cmp(money.gmp.get_mpq_t(), near.gmp.get_mpq_t()));
         });
  }
}

}  // namespace
}  // namespace tycoon

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("BigInteger backend", tycoon::BigIntegerBackendName);
  tycoon::RegisterOperations();
  tycoon::RegisterLongSession();
  tycoon::bench::AnchoredTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
