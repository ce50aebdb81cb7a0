#pragma once

// The one arbitrary-precision signed integer of the game. Expression templates are off so that
// every expression yields a plain value (auto works, no dangling proxies). The backend is a
// build choice; no game code may depend on which one it is.

#include <cstddef>

#if defined(TYCOON_BIGINT_GMP)
#include <boost/multiprecision/gmp.hpp>
#elif defined(TYCOON_BIGINT_CPP_INT)
#include <boost/multiprecision/cpp_int.hpp>
#else
#error "Define TYCOON_BIGINT_GMP or TYCOON_BIGINT_CPP_INT"
#endif

namespace tycoon {

#if defined(TYCOON_BIGINT_GMP)
using BigInteger = boost::multiprecision::number<boost::multiprecision::gmp_int,
                                                 boost::multiprecision::et_off>;
inline constexpr const char* BigIntegerBackendName = "gmp";
// How many decimal digits a stored text may have for this backend to read it in good time.
inline constexpr std::size_t BigIntegerReadableDigits = static_cast<std::size_t>(-1);
#else
using BigInteger = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                 boost::multiprecision::et_off>;
inline constexpr const char* BigIntegerBackendName = "cpp_int";
// Its text conversions are quadratic: a million digits take half a minute to read. Far above any
// amount the game can make.
inline constexpr std::size_t BigIntegerReadableDigits = 10000;
#endif

}  // namespace tycoon
