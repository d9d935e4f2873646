#pragma once
// Shared by the test and the long run that hold SoftExtended to the x87
// unit (x86 only, where long double is the x87 format): operands of every
// kind, and each operation done both ways and compared bit for bit.
//
// The operands: random bit patterns of every class; values of few
// significant bits, whose sums, products and quotients are often exact;
// values near 1, near the limits of the exponent and among the
// subnormals; signed zeros, infinities and NaNs, quiet and signalling;
// and for each operation pairs built so that the exact result lies on or
// next to a halfway point of the rounding.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "soft_extended.h"

static_assert(LDBL_MANT_DIG == 64, "the comparison needs long double as the x87 format");

namespace soft_extended_comparison {

inline SoftExtended Soft(long double x) {
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + sizeof significand, sizeof signExponent);
  return SoftExtended::FromBits(signExponent, significand);
}

inline long double Hard(SoftExtended x) {
  long double result = 0;
  const std::uint64_t significand = x.Significand();
  const std::uint16_t signExponent = x.SignExponent();
  std::memcpy(&result, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&result) + sizeof significand, &signExponent, sizeof signExponent);
  return result;
}

inline bool SameBits(SoftExtended a, SoftExtended b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// A 64-bit generator (splitmix64): the same operands on every run.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// A canonical encoding: the integer bit set exactly for a non-zero exponent
// field.
inline SoftExtended Canonical(bool negative, int field, std::uint64_t significand) {
  if (field != 0) significand |= std::uint64_t{1} << 63;
  else significand &= ~(std::uint64_t{1} << 63);
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), significand);
}

// One operand of a random class.
inline SoftExtended Operand(Random& r) {
  const bool negative = (r.Next() & 1) != 0;
  std::uint64_t significand = r.Next();
  switch (r.Below(10)) {
    case 0:  // any exponent
      return Canonical(negative, r.Below(0x7FFF), significand);
    case 1:  // near 1
      return Canonical(negative, 0x3FFF - 12 + r.Below(25), significand);
    case 2:  // few significant bits: exact results are frequent
      significand &= ~std::uint64_t{0} << (64 - 1 - r.Below(40));
      return Canonical(negative, 0x3FFF - 40 + r.Below(81), significand);
    case 3:  // subnormal, or at the low end of the normal range
      significand >>= r.Below(64);
      return Canonical(negative, r.Below(3) == 0 ? 0 : r.Below(70), significand);
    case 4:  // at the top of the exponent range
      return Canonical(negative, 0x7FFE - r.Below(70), significand);
    case 5: {  // signed zeros, infinities, NaNs quiet and signalling
      switch (r.Below(4)) {
        case 0: return Canonical(negative, 0, 0);
        case 1: return Canonical(negative, 0x7FFF, 0);
        case 2: return Canonical(negative, 0x7FFF, significand | (std::uint64_t{1} << 62));
        default: return Canonical(negative, 0x7FFF, (significand & ~(std::uint64_t{1} << 62)) | 1);
      }
    }
    case 6:  // small integers and their halves
      return SoftExtended(static_cast<std::int64_t>(r.Below(2001)) - 1000) / SoftExtended(1 + r.Below(2));
    case 7:  // significands with long runs of ones or zeros
      significand = r.Below(2) ? ~(~std::uint64_t{0} >> r.Below(64)) : (~std::uint64_t{0} >> r.Below(64));
      return Canonical(negative, 0x3FFF - 70 + r.Below(141), significand);
    default:  // within the range of float and double
      return Canonical(negative, 0x3FFF - 1100 + r.Below(2200), significand);
  }
}

// a and b such that a + b (or a - b) is exactly or nearly half-way between
// two neighbours: b lies at the last bit of a or just below it.
inline void AdditionPair(Random& r, SoftExtended& a, SoftExtended& b) {
  const int field = 1 + r.Below(0x7FFD);
  a = Canonical((r.Next() & 1) != 0, field, r.Next());
  const int shift = 63 + r.Below(4);  // b's leading bit at a's last bit or below
  std::uint64_t significand = std::uint64_t{1} << 63;
  if (r.Below(2)) significand |= r.Next() >> (1 + r.Below(63));
  b = Canonical((r.Next() & 1) != 0, field - shift > 0 ? field - shift : 0, significand);
}

// a and b whose exact product has 65 or 66 bits: a half-way case whenever
// its last bit is set, else exact or next to one.
inline void MultiplicationPair(Random& r, SoftExtended& a, SoftExtended& b) {
  const int bitsA = 20 + r.Below(25);
  const int bitsB = 66 - bitsA - r.Below(2);
  const std::uint64_t x = (r.Next() >> (64 - bitsA)) | (std::uint64_t{1} << (bitsA - 1)) | 1;
  const std::uint64_t y = (r.Next() >> (64 - bitsB)) | (std::uint64_t{1} << (bitsB - 1)) | 1;
  a = Canonical((r.Next() & 1) != 0, 0x3FFF - 40 + r.Below(81), x << (64 - bitsA));
  b = Canonical((r.Next() & 1) != 0, r.Below(8) == 0 ? r.Below(0x7FFF) : 0x3FFF - 40 + r.Below(81),
                y << (64 - bitsB));
}

// a and b whose quotient is exact (both of at most 32 bits, a a multiple
// of b), or a times (q + 1/2) for a 64-bit q, rounded: next to a half-way
// point.
inline void DivisionPair(Random& r, SoftExtended& a, SoftExtended& b) {
  if (r.Below(2)) {
    const std::uint64_t divisor = (r.Next() >> 32) | 1, quotient = r.Next() >> 32;
    b = SoftExtended(divisor);
    a = SoftExtended(divisor * quotient);
  } else {
    b = Canonical((r.Next() & 1) != 0, 0x3FFF - 20 + r.Below(41), r.Next());
    const SoftExtended q = SoftExtended::Scaled(r.Next() | (std::uint64_t{1} << 63), -63);
    a = b * q + ScaleByPowerOfTwo(b, -64);
  }
  a = ScaleByPowerOfTwo(a, r.Below(200) - 100);
}

// x whose square root lies next to a half-way point: (r + 1/2)^2 for a
// 64-bit r, rounded; or a square of a number of at most 32 bits, whose root
// is exact.
inline SoftExtended SquareRootOperand(Random& r) {
  const int scale = 2 * (r.Below(16000) - 8000);
  if (r.Below(2)) {
    const SoftExtended root = SoftExtended(r.Next() >> 32);
    return ScaleByPowerOfTwo(root * root, scale);
  }
  const SoftExtended root = SoftExtended::Scaled(r.Next() | (std::uint64_t{1} << 63), -63);
  return ScaleByPowerOfTwo(root * root + ScaleByPowerOfTwo(root, -63), scale);
}

// x next to a half-way point of the rounding to an integer.
inline SoftExtended NearestOperand(Random& r) {
  const int exponent = r.Below(64) - 1;  // -1 to 62: 0 to 63 integer bits
  std::uint64_t significand = r.Next();
  const std::uint64_t half = std::uint64_t{1} << (62 - exponent);
  significand &= ~(half | (half - 1));
  switch (r.Below(4)) {
    case 0: significand |= half; break;
    case 1: significand |= half - 1; break;
    case 2: significand |= half + 1; break;
    default: break;
  }
  return Canonical((r.Next() & 1) != 0, 0x3FFF + exponent, significand);
}

// x next to a half-way point of the conversion to a binary format whose
// significand has `bits` bits.
inline SoftExtended RoundingOperand(Random& r, int bits, int lowField, int fieldRange) {
  std::uint64_t significand = r.Next();
  const std::uint64_t half = std::uint64_t{1} << (63 - bits);
  significand &= ~((half << 1) - 1);
  switch (r.Below(4)) {
    case 0: significand |= half; break;          // exactly half-way
    case 1: significand |= half - 1; break;      // just below
    case 2: significand |= half + 1; break;      // just above
    default: break;                              // exact
  }
  return Canonical((r.Next() & 1) != 0, lowField + r.Below(fieldRange), significand);
}

// The operations compared, each once with SoftExtended and once on the x87.
enum Operation { Addition, Subtraction, Multiplication, Division, Root, Nearest, Comparison, ToFloat, ToDouble,
                 FromFloat, FromDouble, ToInteger, FromInteger, OperationCount };
inline const char* const OperationNames[] = {"add", "subtract", "multiply", "divide", "square root",
                                             "nearest integer", "compare", "to float", "to double",
                                             "from float", "from double", "to integer", "from integer"};

struct Tally {
  std::uint64_t compared[OperationCount] = {};
  std::uint64_t differed[OperationCount] = {};
  std::vector<std::string> firstDifferences;

  void Count(Operation op, bool same, const std::string& what) {
    ++compared[op];
    if (same) return;
    ++differed[op];
    if (firstDifferences.size() < 20) firstDifferences.push_back(std::string(OperationNames[op]) + ": " + what);
  }
};

inline std::string Bits(SoftExtended x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.SignExponent(), static_cast<unsigned long long>(x.Significand()));
  return text;
}

// The binary operations on one pair, and the comparisons.
inline void CompareBinary(Tally& t, SoftExtended a, SoftExtended b) {
  // volatile: the x87 rounds each result to the format as it is stored.
  volatile long double x = Hard(a), y = Hard(b);
  const std::string operands = Bits(a) + " " + Bits(b);
  volatile long double sum = x + y, difference = x - y, product = x * y, quotient = x / y;
  t.Count(Addition, SameBits(a + b, Soft(sum)), operands);
  t.Count(Subtraction, SameBits(a - b, Soft(difference)), operands);
  t.Count(Multiplication, SameBits(a * b, Soft(product)), operands);
  t.Count(Division, SameBits(a / b, Soft(quotient)), operands);
  const bool same = (a < b) == (x < y) && (a <= b) == (x <= y) && (a > b) == (x > y) &&
                    (a >= b) == (x >= y) && (a == b) == (x == y) && (a != b) == (x != y);
  t.Count(Comparison, same, operands);
}

inline void CompareSquareRoot(Tally& t, SoftExtended a) {
  volatile long double x = Hard(a);
  volatile long double root = std::sqrt(x);
  t.Count(Root, SameBits(SquareRoot(a), Soft(root)), Bits(a));
}

inline void CompareNearest(Tally& t, SoftExtended a) {
  volatile long double x = Hard(a);
  volatile long double nearest = std::nearbyint(x);
  t.Count(Nearest, SameBits(NearestInteger(a), Soft(nearest)), Bits(a));
}

inline void CompareToBinary(Tally& t, SoftExtended a) {
  volatile long double x = Hard(a);
  volatile float f = static_cast<float>(x);
  volatile double d = static_cast<double>(x);
  const float softF = static_cast<float>(a);
  const double softD = static_cast<double>(a);
  const float hardF = f;
  const double hardD = d;
  t.Count(ToFloat, std::memcmp(&softF, &hardF, sizeof softF) == 0, Bits(a));
  t.Count(ToDouble, std::memcmp(&softD, &hardD, sizeof softD) == 0, Bits(a));
}

// A float or double given by its bits, widened by the x87 and by SoftExtended.
template <typename Float, typename Bits>
void CompareFrom(Tally& t, Operation operation, Bits bits) {
  static_assert(sizeof(Float) == sizeof(Bits));
  Float value;
  std::memcpy(&value, &bits, sizeof value);
  volatile Float narrow = value;
  volatile long double x = narrow;
  t.Count(operation, SameBits(SoftExtended(value), Soft(x)), std::to_string(bits));
}

inline void CompareFromFloat(Tally& t, std::uint32_t bits) { CompareFrom<float>(t, FromFloat, bits); }
inline void CompareFromDouble(Tally& t, std::uint64_t bits) { CompareFrom<double>(t, FromDouble, bits); }

// Conversions to and from the integers the model uses, within their range.
inline void CompareIntegers(Tally& t, Random& r) {
  const auto i = static_cast<std::int64_t>(r.Next() >> r.Below(64)) * (r.Below(2) ? 1 : -1);
  const auto u = static_cast<std::uint32_t>(r.Next());
  const auto s = static_cast<std::int32_t>(r.Next());
  volatile long double xi = static_cast<long double>(i), xu = u, xs = s;
  t.Count(FromInteger, SameBits(SoftExtended(i), Soft(xi)) && SameBits(SoftExtended(u), Soft(xu)) &&
                           SameBits(SoftExtended(s), Soft(xs)),
          std::to_string(i) + " " + std::to_string(u) + " " + std::to_string(s));
  const SoftExtended a = Canonical(r.Below(2) != 0, 0x3FFF - 2 + r.Below(64), r.Next());
  volatile long double x = Hard(a);
  t.Count(ToInteger, static_cast<std::int64_t>(a) == static_cast<std::int64_t>(x) &&
                         static_cast<std::int32_t>(a) == static_cast<std::int32_t>(static_cast<std::int64_t>(x)),
          Bits(a));
}

// `rounds` rounds of every kind of case.
inline void CompareSampled(Tally& t, std::uint64_t seed, std::uint64_t rounds) {
  Random r(seed);
  for (std::uint64_t i = 0; i < rounds; ++i) {
    CompareBinary(t, Operand(r), Operand(r));
    SoftExtended a, b;
    AdditionPair(r, a, b);
    CompareBinary(t, a, b);
    MultiplicationPair(r, a, b);
    CompareBinary(t, a, b);
    DivisionPair(r, a, b);
    CompareBinary(t, a, b);
    CompareSquareRoot(t, Operand(r));
    CompareSquareRoot(t, SquareRootOperand(r));
    CompareNearest(t, Operand(r));
    CompareNearest(t, NearestOperand(r));
    CompareToBinary(t, Operand(r));
    CompareToBinary(t, RoundingOperand(r, 24, 0x3FFF - 160, 320));
    CompareToBinary(t, RoundingOperand(r, 53, 0x3FFF - 1100, 2200));
    CompareFromFloat(t, static_cast<std::uint32_t>(r.Next()));
    CompareFromDouble(t, r.Next());
    CompareIntegers(t, r);
  }
}

}  // namespace soft_extended_comparison
