/*
 * Converts a binary floating-point magnitude to decimal with integer arithmetic alone.
 * ExactDecimal folds the binary exponent into a multi-limb integer and reads its digits off by
 * repeated division; RoundedDecimal then works on that digit string, so rounding happens once,
 * from the exact value.
 */
#include "decimal_expansion.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A natural number in base 2^32, least significant limb first.
using Natural = std::vector<std::uint32_t>;

// The carry cannot overflow: the largest limb times the largest factor plus a full 32-bit carry
// still fits in 64 bits.
void MultiplyBy(Natural& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) n.push_back(static_cast<std::uint32_t>(carry));
}

// n divided by the divisor; returns the remainder.
std::uint32_t DivideBy(Natural& n, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  // Long division from the top limb down. The remainder stays below the divisor, so each partial
  // quotient fits in one limb.
  for (std::size_t i = n.size(); i-- > 0;) {
    const std::uint64_t part = (remainder << 32) | n[i];
    n[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  while (!n.empty() && n.back() == 0) n.pop_back();
  return static_cast<std::uint32_t>(remainder);
}

std::string DecimalText(Natural n) {
  std::string reversed;
  while (!n.empty()) {
    std::uint32_t chunk = DivideBy(n, 1000000000u);
    // Each chunk yields nine digits, zeros included, because inner chunks need theirs; the surplus
    // of the topmost chunk is stripped afterwards.
    for (int i = 0; i < 9; ++i, chunk /= 10) reversed.push_back(static_cast<char>('0' + chunk % 10));
  }
  while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

DecimalExpansion ExactDecimal(Extended magnitude) {
  // magnitude = significand * 2^shift with a 64-bit integer significand.
  const int shift = ExponentOf(magnitude) - 63;
  const std::uint64_t significand = IntegerSignificand(magnitude);
  Natural n = {static_cast<std::uint32_t>(significand), static_cast<std::uint32_t>(significand >> 32)};

  // significand * 2^shift = (significand * 5^-shift) * 10^shift for a
  // negative shift.
  long long decimalShift = 0;
  if (shift >= 0) {
    n.insert(n.begin(), static_cast<std::size_t>(shift / 32), 0);
    for (int i = 0; i < shift % 32; ++i) MultiplyBy(n, 2);
  } else {
    // 5^13 is the largest power of five that fits in one limb, which keeps the number of passes
    // low.
    constexpr std::uint32_t FivePower13 = 1220703125u;
    int fives = -shift;
    for (; fives >= 13; fives -= 13) MultiplyBy(n, FivePower13);
    for (; fives > 0; --fives) MultiplyBy(n, 5);
    decimalShift = shift;
  }
  while (!n.empty() && n.back() == 0) n.pop_back();

  std::string text = DecimalText(std::move(n));
  // The exponent needs the length before trailing zeros go. For instance, 3 * 2^-3 becomes 375 *
  // 10^-3, and 3 - 1 - 3 gives -1, that is 3.75 * 10^-1.
  const long long exponent = static_cast<long long>(text.size()) - 1 + decimalShift;
  text.erase(text.find_last_not_of('0') + 1);
  return {std::move(text), exponent};
}

// The count must be at least 1, since a tie is settled by the last digit kept.
DecimalExpansion RoundedDecimal(const DecimalExpansion& exact, std::size_t count) {
  DecimalExpansion r{exact.digits.substr(0, count), exact.exponent};
  if (exact.digits.size() > count) {
    const char first = exact.digits[count];
    // The expansion has no trailing zeros: a dropped 5 is a tie only when
    // it is the last digit.
    const bool tie = first == '5' && exact.digits.size() == count + 1;
    const bool up = first > '5' || (first == '5' && (!tie || (r.digits.back() - '0') % 2 != 0));
    if (up) {
      std::size_t i = count;
      while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
      // Every kept digit was 9: 995 to two digits becomes 00, then 100, cut to 10 with the
      // exponent one higher.
      if (i == 0) {
        r.digits.insert(r.digits.begin(), '1');
        r.digits.pop_back();
        ++r.exponent;
      } else {
        ++r.digits[i - 1];
      }
    }
  }
  r.digits.resize(count, '0');
  return r;
}
