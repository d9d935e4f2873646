#pragma once
// The text std::to_chars writes for a float without a format, for a standard
// library that has no floating-point std::to_chars (emscripten's libc++):
// the fewest significant digits that read back as the same float, of those
// the nearest to it (on a tie the even last digit), in fixed or scientific
// notation, whichever is shorter (fixed on a tie).
//
// The digits are cut from the exact decimal expansion that the C library's
// printf writes; each candidate is read back with strtof. Emscripten's C
// library (musl) writes and reads "." as the decimal point in every locale.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace shortest_single_text {

// digits (no leading zero) times 10^(exponent - digits.size() + 1): the
// first digit stands for 10^exponent.
struct Decimal {
  std::string digits;
  int exponent;
};

inline bool ReadsBackAs(const Decimal& d, float magnitude) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  return std::strtof(text.c_str(), nullptr) == magnitude;
}

// The next larger decimal with as many digits; 99 becomes 1 with the
// exponent one up.
inline Decimal NextUp(Decimal d) {
  std::size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) return {"1", d.exponent + 1};
  ++d.digits[i - 1];
  return d;
}

inline std::string Fixed(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (exponent >= count - 1) return digits + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

inline std::string Scientific(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int magnitude = std::abs(exponent);
  return text + (exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

}  // namespace shortest_single_text

inline std::string ShortestSingleText(float value) {
  using namespace shortest_single_text;
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const float magnitude = std::fabs(value);

  // Every float is exact in 112 digits after the first (the smallest
  // subnormal, 2^-149, has 105 significant digits).
  char exact[128];
  std::snprintf(exact, sizeof exact, "%.112e", static_cast<double>(magnitude));
  const std::string expansion = exact[0] + std::string(exact + 2, 112);
  const int exponent = std::atoi(exact + 2 + 112 + 1);

  // With p digits, the decimals next to the value are its expansion cut
  // after p digits and the next one up; if any p-digit decimal reads back,
  // one of these two does, and the nearer of them that does is the answer.
  // Nine digits always read back.
  for (std::size_t p = 1;; ++p) {
    const Decimal below{expansion.substr(0, p), exponent};
    const std::string rest = expansion.substr(p);
    const std::size_t restNonZero = rest.find_first_not_of('0');
    Decimal chosen;
    if (restNonZero == std::string::npos) {
      chosen = below;  // the value itself
    } else {
      const Decimal above = NextUp(below);
      const bool belowReads = ReadsBackAs(below, magnitude);
      const bool aboveReads = ReadsBackAs(above, magnitude);
      if (!belowReads && !aboveReads) continue;
      // How the rest compares with half a unit of the p-th digit.
      const int half = rest[0] != '5' ? rest[0] - '5' : rest.find_first_not_of('0', 1) != std::string::npos;
      const bool belowIsNearer = half < 0 || (half == 0 && (below.digits.back() - '0') % 2 == 0);
      chosen = belowReads && (!aboveReads || belowIsNearer) ? below : above;
    }
    chosen.digits.erase(chosen.digits.find_last_not_of('0') + 1);
    const std::string fixed = Fixed(chosen.digits, chosen.exponent);
    const std::string scientific = Scientific(chosen.digits, chosen.exponent);
    if (scientific.size() < fixed.size()) return sign + scientific;
    // A whole number in fixed notation is written with all its digits, as
    // printf writes it, not the shortest digits filled up with zeros.
    if (chosen.exponent >= static_cast<int>(chosen.digits.size()) - 1)
      return sign + expansion.substr(0, static_cast<std::size_t>(exponent + 1));
    return sign + fixed;
  }
}
