// The long comparison of SoftExtended with the x87 unit (x86 only):
// ROUNDS rounds of the sampled cases of every operation (see
// tests/support/soft_extended_comparison.h), then every one of the 2^32
// floats converted to Extended and back, both ways. Prints how many operand
// pairs each operation compared and every difference found; exits with 1
// if there was one.
//   soft_extended_check [ROUNDS]        (default 10,000,000)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "soft_extended_comparison.h"

using namespace soft_extended_comparison;

int main(int argc, char** argv) {
  const std::uint64_t rounds = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000u;
  Tally t;
  CompareSampled(t, 1, rounds);
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; ++bits) {
    CompareFromFloat(t, static_cast<std::uint32_t>(bits));
    float f;
    const auto b = static_cast<std::uint32_t>(bits);
    std::memcpy(&f, &b, sizeof f);
    CompareToBinary(t, SoftExtended(f));
  }
  std::uint64_t differences = 0;
  for (int op = 0; op < OperationCount; ++op) {
    std::printf("%-16s %14llu compared, %llu differed\n", OperationNames[op],
                static_cast<unsigned long long>(t.compared[op]), static_cast<unsigned long long>(t.differed[op]));
    differences += t.differed[op];
  }
  for (const std::string& d : t.firstDifferences) std::printf("  %s\n", d.c_str());
  return differences == 0 ? 0 : 1;
}
