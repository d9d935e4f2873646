#include "names.h"

const char* GenotypeText(std::int32_t code) {
  static constexpr std::array<const char*, 4> Texts = {"", "A2A2", "A1A2", "A1A1"};
  return Texts[static_cast<std::size_t>(code)];
}

const char* GenotypeDigits(std::int32_t code) {
  static constexpr std::array<const char*, 4> Digits = {"", "22", "12", "11"};
  return Digits[static_cast<std::size_t>(code)];
}

const std::array<std::string, GenotypeFilters>& FilterNames() {
  static const std::array<std::string, GenotypeFilters> names = [] {
    std::array<std::string, GenotypeFilters> n;
    n[0] = "All";
    for (std::int32_t filter = 1; filter < GenotypeFilters; ++filter) {
      const GenotypeClass c = FilteredClass(filter);
      n[static_cast<std::size_t>(filter)] = std::string(GeneName(c.L)) + ": " + GenotypeText(c.code);
    }
    return n;
  }();
  return names;
}
