#pragma once
// BitCast<To>(from): std::bit_cast, or, where the standard library lacks it
// (emscripten's libc++), the compiler's built-in that std::bit_cast wraps.

#include <bit>

template <class To, class From>
constexpr To BitCast(const From& from) {
#ifdef __cpp_lib_bit_cast
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}
