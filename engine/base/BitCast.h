#pragma once
// std::bit_cast where the standard library lacks it: the browser build's libc++ has no <bit> bit_cast, while
// both compilers have had the builtin it is made of for years.

#include <type_traits>

template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
