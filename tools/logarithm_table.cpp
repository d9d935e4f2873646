// Writes the entries of src/model/logarithm_table.h from libquadmath's
// 113-bit logq (x86 Linux):
//   logarithm_table > rows.txt
// For i = 0 .. 256 and c = 1 + i/256: F = 1/c rounded to 24 bits, and
// T = -ln F, less ln 2 from i = 128 on, split into a multiple of 2^-49 and
// the rest rounded to 64 bits.
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void PrintExtended(const char* separator, bool negative, unsigned long long significand, int exponent) {
  std::printf("%s%sExtendedOf(0x%llX, %d)", separator, negative ? "-" : "", significand, exponent);
}

}  // namespace

int main() {
  const __float128 ln2 = logq(2);
  const __float128 twoTo49 = static_cast<__float128>(std::uint64_t{1} << 49);
  for (int i = 0; i <= 256; ++i) {
    const __float128 c = 1 + static_cast<__float128>(i) / 256;
    const float factor = static_cast<float>(1 / c);
    const __float128 t = -logq(factor) - (i >= 128 ? ln2 : 0);
    const auto hi = static_cast<long long>(roundq(t * twoTo49));
    const auto lo = static_cast<long double>(t - static_cast<__float128>(hi) / twoTo49);

    int factorExponent = 0;
    const float factorFraction = std::frexp(factor, &factorExponent);
    std::printf("    {");
    // F * 2^-31, the factor of the high 32 bits of a significand.
    PrintExtended("", false, static_cast<unsigned long long>(std::ldexp(factorFraction, 24)), factorExponent - 24 - 31);
    PrintExtended(", ", hi < 0, static_cast<unsigned long long>(hi < 0 ? -hi : hi), -49);
    int loExponent = 0;
    const long double loFraction = lo == 0 ? 0 : std::frexp(std::fabs(lo), &loExponent);
    PrintExtended(", ", lo < 0, static_cast<unsigned long long>(std::ldexp(loFraction, 64)), lo == 0 ? 0 : loExponent - 64);
    std::printf("},\n");
  }
}
