#pragma once

#include <concepts>
#include <type_traits>

#include "numerics/BigInteger.h"

namespace tycoon {

// A machine integer that converts implicitly to the number types (bool is not a number).
template <class T>
concept MachineInteger = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool>;

// An argument that selects the integer overloads (Divide of two integers and the like) over the
// number-type ones, whether it is a machine integer or a BigInteger.
template <class T>
concept IntegerArgument = MachineInteger<T> || std::same_as<std::remove_cv_t<T>, BigInteger>;

}  // namespace tycoon
