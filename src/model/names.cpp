/*
 * Turns genotype codes and filter numbers into names. Codes index fixed tables without a range
 * check, so they must be 0 to 3.
 */
#include "names.h"

const char* GenotypeText(std::int32_t code) {
  static constexpr std::array<const char*, 4> Texts = {"", "A2A2", "A1A2", "A1A1"};
  return Texts[static_cast<std::size_t>(code)];
}

const char* GenotypeDigits(std::int32_t code) {
  static constexpr std::array<const char*, 4> Digits = {"", "22", "12", "11"};
  return Digits[static_cast<std::size_t>(code)];
}

Message FilterName(std::int32_t filter) {
  if (filter == 0) return Say(QT_TRANSLATE_NOOP("Model", "All"));
  const GenotypeClass c = FilteredClass(filter);
  // The gene name is a message of its own and can be translated; the genotype is a value and stays
  // as written.
  return Say(QT_TRANSLATE_NOOP("Model", "%1: %2"), {Say(GeneName(c.L)), Value(GenotypeText(c.code))});
}

const std::array<std::string, GenotypeFilters>& FilterNames() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::array<std::string, GenotypeFilters> names = [] {
    std::array<std::string, GenotypeFilters> n;
    for (std::int32_t filter = 0; filter < GenotypeFilters; ++filter)
      n[static_cast<std::size_t>(filter)] = Text(FilterName(filter));
    return n;
  }();
  return names;
}
