#pragma once
// The x87 80-bit format in integer arithmetic: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent and a sign, every operation
// rounded to nearest with ties to even at the full 64 bits, exactly as the
// x87 unit rounds at extended precision. Subnormals, signed zeros,
// infinities and NaNs behave as on the x87: an invalid operation gives the
// x87's "real indefinite" NaN, a NaN operand comes out quiet, and of two NaN
// operands the one with the larger significand wins (the positive one
// where the significands are equal).
//
// Only canonical encodings are made or expected: the integer bit is set
// exactly when the exponent field is not zero (and for infinities and NaNs).

#include <bit>
#include <concepts>
#include <cstdint>

#include "bit_cast.h"

class SoftExtended {
 public:
  SoftExtended() = default;
  template <std::integral T>
  constexpr SoftExtended(T value) {
    if constexpr (std::is_signed_v<T>) {
      const bool negative = value < 0;
      const std::uint64_t magnitude =
          negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
      *this = FromInteger(negative, magnitude);
    } else {
      *this = FromInteger(false, static_cast<std::uint64_t>(value));
    }
  }
  constexpr SoftExtended(float value) : SoftExtended(FromBinary<23, 8>(BitCast<std::uint32_t>(value))) {}
  constexpr SoftExtended(double value) : SoftExtended(FromBinary<52, 11>(BitCast<std::uint64_t>(value))) {}

  // The value with this sign-and-exponent field (sign in bit 15, biased
  // exponent below it) and this significand.
  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    SoftExtended x;
    x.se_ = signExponent;
    x.sig_ = significand;
    return x;
  }
  constexpr std::uint16_t SignExponent() const { return se_; }
  constexpr std::uint64_t Significand() const { return sig_; }

  // significand * 2^exponent, rounded once where it does not fit.
  static constexpr SoftExtended Scaled(std::uint64_t significand, int exponent) {
    if (significand == 0) return FromBits(0, 0);
    return RoundPack(false, exponent + 63, {significand, 0});
  }

  explicit constexpr operator float() const {
    return BitCast<float>(static_cast<std::uint32_t>(ToBinary<23, 8>()));
  }
  explicit constexpr operator double() const { return BitCast<double>(ToBinary<52, 11>()); }
  // Towards zero; a value out of the type's range gives its smallest value,
  // as the x87 stores an invalid integer.
  template <std::integral T>
  explicit constexpr operator T() const {
    return static_cast<T>(TruncatedInteger());
  }

  friend constexpr SoftExtended operator-(SoftExtended x) {
    x.se_ ^= SignBit;
    return x;
  }
  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNan() || b.IsNan()) return false;
    if (a.IsZero() && b.IsZero()) return true;
    return a.se_ == b.se_ && a.sig_ == b.sig_;
  }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Less(a, b); }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Less(b, a); }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return Less(a, b) || a == b; }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return Less(b, a) || a == b; }

  friend constexpr SoftExtended SquareRoot(SoftExtended x) { return SquareRootOf(x); }
  friend constexpr SoftExtended Abs(SoftExtended x) {
    x.se_ &= ~SignBit;
    return x;
  }
  // The nearest integer, halves to the even neighbour; the sign of a zero
  // result is that of x.
  friend constexpr SoftExtended NearestInteger(SoftExtended x) { return NearestIntegerOf(x); }
  friend constexpr bool IsNan(SoftExtended x) { return x.IsNan(); }
  friend constexpr bool IsInfinite(SoftExtended x) {
    return (x.se_ & ExponentMask) == ExponentMask && x.sig_ == IntegerBit;
  }
  friend constexpr bool SignBitOf(SoftExtended x) { return (x.se_ & SignBit) != 0; }
  // The exponent of x's leading bit (x finite and not zero).
  friend constexpr int ExponentOf(SoftExtended x) { return Unpack(x).exponent; }
  // x * 2^n, rounded once.
  friend constexpr SoftExtended ScaleByPowerOfTwo(SoftExtended x, int n) {
    if (x.IsNan()) return Quiet(x);
    if (x.IsZero() || IsInfinite(x)) return x;
    const Unpacked u = Unpack(x);
    return RoundPack(u.negative, u.exponent + n, {u.significand, 0});
  }

 private:
  // Division and the square root take their exact quotients and roots in
  // the compiler's 128-bit integers.
  using U128 = unsigned __int128;

  // The intermediate results of the other operations: a 128-bit number as
  // two halves, with the few operations they need written in 64-bit
  // arithmetic. Where there are no 128-bit registers, WebAssembly among
  // them, every shift and product of a U128 is a call to a library routine,
  // and a browser draws each population with some hundred thousand of these
  // operations. The helpers below are inlined into the operations for the
  // same reason: a call passes its arguments through memory there.
  struct Wide {
    std::uint64_t hi;
    std::uint64_t lo;
  };
  static constexpr std::uint16_t SignBit = 0x8000;
  static constexpr std::uint16_t ExponentMask = 0x7fff;
  static constexpr int Bias = 16383;
  static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
  static constexpr std::uint64_t Half = IntegerBit;

  std::uint64_t sig_;
  std::uint16_t se_;

  // A finite value other than zero as significand * 2^(exponent - 63), the
  // significand's top bit set.
  struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
  };

  constexpr bool IsNan() const { return (se_ & ExponentMask) == ExponentMask && sig_ != IntegerBit; }
  constexpr bool IsZero() const { return sig_ == 0; }
  // Neither zero, subnormal, infinite nor a NaN: stored as it unpacks.
  constexpr bool IsNormal() const { return static_cast<unsigned>((se_ & ExponentMask) - 1) < ExponentMask - 1u; }
  constexpr bool IsFinite() const { return (se_ & ExponentMask) != ExponentMask; }
  constexpr bool Negative() const { return (se_ & SignBit) != 0; }

  static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? SignBit : 0, 0); }
  static constexpr SoftExtended Infinity(bool negative) {
    return FromBits(static_cast<std::uint16_t>((negative ? SignBit : 0) | ExponentMask), IntegerBit);
  }
  // The x87's answer to an invalid operation.
  static constexpr SoftExtended Indefinite() { return FromBits(static_cast<std::uint16_t>(SignBit | ExponentMask), IntegerBit | QuietBit); }
  static constexpr SoftExtended Quiet(SoftExtended x) {
    x.sig_ |= QuietBit;
    return x;
  }
  // The result of an operation with at least one NaN operand. (A quiet NaN
  // beats a signalling one, which its larger significand already says.)
  static constexpr SoftExtended PropagateNan(SoftExtended a, SoftExtended b) {
    if (!a.IsNan()) return Quiet(b);
    if (!b.IsNan()) return Quiet(a);
    if (a.sig_ != b.sig_) return Quiet(a.sig_ > b.sig_ ? a : b);
    return Quiet(a.Negative() ? b : a);
  }

  [[gnu::always_inline]] static constexpr Unpacked UnpackNormal(SoftExtended x) {
    return {x.Negative(), (x.se_ & ExponentMask) - Bias, x.sig_};
  }
  [[gnu::always_inline]] static constexpr Unpacked Unpack(SoftExtended x) {
    const int field = x.se_ & ExponentMask;
    if (field != 0) return {x.Negative(), field - Bias, x.sig_};
    const int shift = std::countl_zero(x.sig_);
    return {x.Negative(), 1 - Bias - shift, x.sig_ << shift};
  }

  static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return Zero(negative);
    const int shift = std::countl_zero(magnitude);
    return FromBits(static_cast<std::uint16_t>((negative ? SignBit : 0) | (63 - shift + Bias)),
                    magnitude << shift);
  }

  [[gnu::always_inline]] static constexpr int LeadingZeros(Wide m) {
    return m.hi != 0 ? std::countl_zero(m.hi) : 64 + std::countl_zero(m.lo);
  }

  // m shifted left by 0 to 127 bits.
  [[gnu::always_inline]] static constexpr Wide ShiftLeft(Wide m, int shift) {
    if (shift == 0) return m;
    if (shift >= 64) return {m.lo << (shift - 64), 0};
    return {(m.hi << shift) | (m.lo >> (64 - shift)), m.lo << shift};
  }

  // m shifted right, any bit shifted out kept in the lowest bit.
  [[gnu::always_inline]] static constexpr Wide ShiftRightJamming(Wide m, int shift) {
    if (shift <= 0) return m;
    if (shift >= 128) return {0, (m.hi | m.lo) != 0};
    if (shift == 64) return {0, m.hi | (m.lo != 0)};
    if (shift > 64) {
      const int s = shift - 64;
      return {0, (m.hi >> s) | (((m.hi << (64 - s)) | m.lo) != 0)};
    }
    return {m.hi >> shift, (m.hi << (64 - shift)) | (m.lo >> shift) | ((m.lo << (64 - shift)) != 0)};
  }

  // The exact product of two 64-bit numbers, from four of 32 bits.
  [[gnu::always_inline]] static constexpr Wide Product(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t low = aLo * bLo;
    const std::uint64_t cross1 = aHi * bLo + (low >> 32);  // below 2^64
    const std::uint64_t cross2 = aLo * bHi + (cross1 & 0xFFFFFFFFu);
    return {aHi * bHi + (cross1 >> 32) + (cross2 >> 32), (cross2 << 32) | (low & 0xFFFFFFFFu)};
  }

  // The value m * 2^(exponent - 127), m not zero, rounded to the format.
  [[gnu::always_inline]] static constexpr SoftExtended RoundPack(bool negative, int exponent, Wide m) {
    const int shift = LeadingZeros(m);
    m = ShiftLeft(m, shift);
    exponent -= shift;
    int field = exponent + Bias;
    if (field <= 0) {
      m = ShiftRightJamming(m, 1 - field);
      field = 0;
    }
    std::uint64_t hi = m.hi;
    const std::uint64_t lo = m.lo;
    if (lo > Half || (lo == Half && (hi & 1) != 0)) {
      if (++hi == 0) {
        hi = IntegerBit;
        ++field;
      } else if (field == 0 && (hi & IntegerBit) != 0) {
        field = 1;
      }
    }
    if (field >= ExponentMask) return Infinity(negative);
    return FromBits(static_cast<std::uint16_t>((negative ? SignBit : 0) | field), hi);
  }

  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
    if (a.IsNormal() && b.IsNormal()) {
      Unpacked y = UnpackNormal(b);
      y.negative = y.negative != subtract;
      return AddUnpacked(UnpackNormal(a), y);
    }
    if (a.IsNan() || b.IsNan()) return PropagateNan(a, b);
    if (subtract) b.se_ ^= SignBit;
    if (!a.IsFinite() || !b.IsFinite()) {
      if (a.IsFinite()) return b;
      if (b.IsFinite() || a.Negative() == b.Negative()) return a;
      return Indefinite();
    }
    if (b.IsZero()) return a.IsZero() ? Zero(a.Negative() && b.Negative()) : a;
    if (a.IsZero()) return b;
    return AddUnpacked(Unpack(a), Unpack(b));
  }

  // x + y for finite values other than zero.
  [[gnu::always_inline]] static constexpr SoftExtended AddUnpacked(Unpacked x, Unpacked y) {
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
      const Unpacked t = x;
      x = y;
      y = t;
    }
    // x's significand in the upper half, y's aligned below it.
    const Wide my = ShiftRightJamming({y.significand, 0}, x.exponent - y.exponent);
    if (x.negative == y.negative) {
      const std::uint64_t hi = x.significand + my.hi;
      if (hi < x.significand)  // carried out: one place to the right
        return RoundPack(x.negative, x.exponent + 1,
                         {(hi >> 1) | IntegerBit, (hi << 63) | (my.lo >> 1) | (my.lo & 1)});
      return RoundPack(x.negative, x.exponent, {hi, my.lo});
    }
    const Wide difference = {x.significand - my.hi - (my.lo != 0 ? 1 : 0), 0 - my.lo};
    if ((difference.hi | difference.lo) == 0) return Zero(false);
    return RoundPack(x.negative, x.exponent, difference);
  }

  static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    const bool negative = a.Negative() != b.Negative();
    if (a.IsNormal() && b.IsNormal())
      return RoundPack(negative, UnpackNormal(a).exponent + UnpackNormal(b).exponent + 1, Product(a.sig_, b.sig_));
    if (a.IsNan() || b.IsNan()) return PropagateNan(a, b);
    if (!a.IsFinite() || !b.IsFinite()) {
      if (a.IsZero() || b.IsZero()) return Indefinite();
      return Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    return RoundPack(negative, x.exponent + y.exponent + 1, Product(x.significand, y.significand));
  }

  // The rounding information of a quotient or root that an exact remainder
  // decides: below, at or above half a unit, and whether exact.
  static constexpr std::uint64_t RoundingBits(int comparedWithHalf, bool exact) {
    if (exact) return 0;
    return comparedWithHalf < 0 ? 1 : comparedWithHalf == 0 ? Half : Half | 1;
  }

  static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) {
    if (a.IsNan() || b.IsNan()) return PropagateNan(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (!a.IsFinite()) return b.IsFinite() ? Infinity(negative) : Indefinite();
    if (!b.IsFinite()) return Zero(negative);
    if (b.IsZero()) return a.IsZero() ? Indefinite() : Infinity(negative);
    if (a.IsZero()) return Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    // A quotient of exactly 64 bits, from a numerator shifted by 63 or 64.
    const bool shiftLess = x.significand >= y.significand;
    const U128 numerator = static_cast<U128>(x.significand) << (shiftLess ? 63 : 64);
    const auto quotient = static_cast<std::uint64_t>(numerator / y.significand);
    const auto remainder = static_cast<std::uint64_t>(numerator - static_cast<U128>(quotient) * y.significand);
    const std::uint64_t rest = y.significand - remainder;
    const int compared = remainder < rest ? -1 : remainder == rest ? 0 : 1;
    return RoundPack(negative, x.exponent - y.exponent - (shiftLess ? 0 : 1),
                     {quotient, RoundingBits(compared, remainder == 0)});
  }

  // floor(sqrt(n)) of a 64-bit n.
  static constexpr std::uint64_t IntegerSquareRoot(std::uint64_t n) {
    if (n == 0) return 0;
    std::uint64_t x = std::uint64_t{1} << ((64 - std::countl_zero(n) + 1) / 2);
    for (;;) {
      const std::uint64_t y = (x + n / x) / 2;
      if (y >= x) return x;
      x = y;
    }
  }

  static constexpr SoftExtended SquareRootOf(SoftExtended x) {
    if (x.IsNan()) return Quiet(x);
    if (x.IsZero()) return x;
    if (x.Negative()) return Indefinite();
    if (!x.IsFinite()) return x;
    const Unpacked u = Unpack(x);
    // x = n * 2^(2k) with n in [2^126, 2^128).
    const bool odd = (u.exponent & 1) != 0;
    const U128 n = static_cast<U128>(u.significand) << (odd ? 64 : 63);
    const int k = (u.exponent - (odd ? 127 : 126)) / 2;
    // One Newton step from the root of the upper half gives at most two
    // too many.
    U128 r = static_cast<U128>(IntegerSquareRoot(static_cast<std::uint64_t>(n >> 64))) << 32;
    r = (r + n / r) / 2;
    if (r > ~std::uint64_t{0}) r = ~std::uint64_t{0};
    while (r * r > n) --r;
    const U128 remainder = n - r * r;
    // sqrt(n) lies above r + 1/2 exactly when the remainder exceeds r.
    return RoundPack(false, k + 63,
                     {static_cast<std::uint64_t>(r), RoundingBits(remainder > r ? 1 : -1, remainder == 0)});
  }

  static constexpr SoftExtended NearestIntegerOf(SoftExtended x) {
    if (x.IsNan()) return Quiet(x);
    if (x.IsZero() || !x.IsFinite()) return x;
    const Unpacked u = Unpack(x);
    if (u.exponent >= 63) return x;
    if (u.exponent < -1) return Zero(u.negative);
    const int fractionBits = 63 - u.exponent;  // 1 to 64
    std::uint64_t integer = fractionBits == 64 ? 0 : u.significand >> fractionBits;
    const std::uint64_t fraction =
        fractionBits == 64 ? u.significand : u.significand & ((std::uint64_t{1} << fractionBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
    return FromInteger(u.negative, integer);
  }

  constexpr std::int64_t TruncatedInteger() const {
    constexpr auto Invalid = static_cast<std::int64_t>(IntegerBit);
    if (!IsFinite()) return Invalid;
    if (IsZero()) return 0;
    const Unpacked u = Unpack(*this);
    if (u.exponent < 0) return 0;
    if (u.exponent >= 63) return Invalid;  // also -2^63 itself, which is Invalid's value
    const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
    return u.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  }

  // From an IEEE binary format with this many fraction and exponent bits.
  template <int FractionBits, int ExponentBits, class Bits>
  static constexpr SoftExtended FromBinary(Bits bits) {
    constexpr int TotalBits = FractionBits + ExponentBits + 1;
    constexpr int MaxField = (1 << ExponentBits) - 1;
    constexpr int BinaryBias = MaxField / 2;
    const bool negative = ((bits >> (TotalBits - 1)) & 1) != 0;
    const int field = static_cast<int>((bits >> FractionBits) & MaxField);
    const auto fraction = static_cast<std::uint64_t>(bits & ((Bits{1} << FractionBits) - 1));
    const std::uint16_t sign = negative ? SignBit : 0;
    if (field == MaxField) {
      if (fraction == 0) return Infinity(negative);
      return FromBits(static_cast<std::uint16_t>(sign | ExponentMask),
                      IntegerBit | QuietBit | (fraction << (63 - FractionBits)));
    }
    if (field == 0) {
      if (fraction == 0) return Zero(negative);
      const int shift = std::countl_zero(fraction);
      return FromBits(static_cast<std::uint16_t>(sign | (Bias - BinaryBias + 1 - (shift - (63 - FractionBits)))),
                      fraction << shift);
    }
    return FromBits(static_cast<std::uint16_t>(sign | (field - BinaryBias + Bias)),
                    IntegerBit | (fraction << (63 - FractionBits)));
  }

  // To an IEEE binary format, rounded once; the bits in the low end.
  template <int FractionBits, int ExponentBits>
  constexpr std::uint64_t ToBinary() const {
    constexpr int MaxField = (1 << ExponentBits) - 1;
    constexpr int BinaryBias = MaxField / 2;
    const std::uint64_t sign = static_cast<std::uint64_t>(Negative()) << (FractionBits + ExponentBits);
    const std::uint64_t infinity = sign | (static_cast<std::uint64_t>(MaxField) << FractionBits);
    if (IsNan()) return infinity | (std::uint64_t{1} << (FractionBits - 1)) | ((sig_ & ~IntegerBit) >> (63 - FractionBits));
    if (!IsFinite()) return infinity;
    if (IsZero()) return sign;
    const Unpacked u = Unpack(*this);
    int field = u.exponent + BinaryBias;
    const int shift = (63 - FractionBits) + (field < 1 ? 1 - field : 0);
    const Wide m = ShiftRightJamming({u.significand, 0}, shift);
    std::uint64_t hi = m.hi;
    const std::uint64_t lo = m.lo;
    if (lo > Half || (lo == Half && (hi & 1) != 0)) ++hi;
    if (field < 1) {
      field = (hi >> FractionBits) != 0 ? 1 : 0;
    } else if ((hi >> (FractionBits + 1)) != 0) {
      hi >>= 1;
      ++field;
    }
    if (field >= MaxField) return infinity;
    return sign | (static_cast<std::uint64_t>(field) << FractionBits) | (hi & ((std::uint64_t{1} << FractionBits) - 1));
  }

  static constexpr bool Less(SoftExtended a, SoftExtended b) {
    if (a.IsNan() || b.IsNan()) return false;
    if (a.IsZero() && b.IsZero()) return false;
    if (a.Negative() != b.Negative()) return a.Negative();
    const int ea = a.se_ & ExponentMask, eb = b.se_ & ExponentMask;
    const bool magnitudeLess = ea < eb || (ea == eb && a.sig_ < b.sig_);
    const bool magnitudeGreater = ea > eb || (ea == eb && a.sig_ > b.sig_);
    return a.Negative() ? magnitudeGreater : magnitudeLess;
  }
};
