#pragma once
// Error-free transformations in Extended: a sum or product as an
// unevaluated sum hi + lo that holds it exactly. The model's own
// elementary functions carry rounding errors with them through these.

#include "precision.h"

// A value as an unevaluated sum hi + lo with |lo| at most half an ulp of hi.
struct Sum {
  Extended hi, lo;
};

// a + b exactly, for |a| >= |b|.
inline Sum FastTwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, for any a and b.
inline Sum TwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  const Extended bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly (Dekker: each factor split into two halves of 32 bits).
inline Sum TwoProduct(Extended a, Extended b) {
  constexpr Extended Splitter = ExtendedOf((std::uint64_t{1} << 32) + 1, 0);
  const Extended p = a * b;
  const Extended ta = Splitter * a, ah = ta - (ta - a), al = a - ah;
  const Extended tb = Splitter * b, bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}
