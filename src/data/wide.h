#pragma once

#include <stdexcept>

namespace data {

// 128-bit steps that throw instead of wrapping (a wrapped value could pass as a number).
inline __int128 wideMul(__int128 a, __int128 b)
{
    __int128 r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("128-bit overflow");
    return r;
}

inline __int128 wideAdd(__int128 a, __int128 b)
{
    __int128 r = 0;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("128-bit overflow");
    return r;
}

}  // namespace data
