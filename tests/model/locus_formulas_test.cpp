#include "locus_formulas.h"

#include <gtest/gtest.h>

#include "bar_encoding.h"
#include "extended_in_tests.h"

namespace {

// Hand-worked cases whose parameters and results are all exact binary
// fractions, so every result is compared exactly. The expected figures come
// from the definitions, not from the formulas under test (python3,
// fractions.Fraction): M is the sum of the frequencies times -a, d, +a;
// alpha the slope of the frequency-weighted least-squares line of the
// genotypic value on the number of A1 alleles (a + d (q - p) at fixation,
// where the line has no slope); VA the weighted sum of squares of the
// breeding values alpha (k - 2p); VD that of what they leave of the
// mean-centred values.
TEST(LocusFormulasTest, HandWorkedCases) {
  struct Case {
    Extended a, d, p;
    Extended q, fA2A2, fA1A2, fA1A1;
    Extended sumOfValues, M, alpha, VA, VD;
    Extended weighted124;  // the frequency-weighted sum of 1, 2, 4
  };
  const Case cases[] = {
      {1.0, 0.5, 0.25, 0.75, 0.5625, 0.375, 0.0625, 0.5, -0.3125, 1.25, 0.5859375, 0.03515625, 1.5625},
      {0.5, 0.0, 0.5, 0.5, 0.25, 0.5, 0.25, 0.0, 0.0, 0.5, 0.125, 0.0, 2.25},  // start-up, Gene A
      {0.0, -1.0, 0.25, 0.75, 0.5625, 0.375, 0.0625, -1.0, -0.375, -0.5, 0.09375, 0.140625, 1.5625},
      {0.75, -0.5, 1.0, 0.0, 0.0, 0.0, 1.0, -0.5, 0.75, 1.25, 0.0, 0.0, 4.0},  // A1 fixed
      {0.25, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, -0.25, 1.25, 0.0, 0.0, 1.0},   // A2 fixed
      {1.0, 1.0, 0.75, 0.25, 0.0625, 0.375, 0.5625, 1.0, 0.875, 0.5, 0.09375, 0.140625, 3.0625},
      {0.625, -0.375, 0.875, 0.125, 0.015625, 0.21875, 0.765625, -0.375, 0.38671875, 0.90625,
       0.179656982421875, 0.0067291259765625, 3.515625},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << AsDouble(c.a) << " d " << AsDouble(c.d) << " p " << AsDouble(c.p));
    const LocusParameters x{c.a, c.d, c.p};
    EXPECT_EQ(AlleleFrequencyA2(x), c.q);
    EXPECT_EQ(GenotypeFrequency(x, A2A2), c.fA2A2);
    EXPECT_EQ(GenotypeFrequency(x, A1A2), c.fA1A2);
    EXPECT_EQ(GenotypeFrequency(x, A1A1), c.fA1A1);
    EXPECT_EQ(SumOfGenotypeFrequencies(x), 1);
    EXPECT_EQ(GenotypicValue(x, A2A2), -c.a);
    EXPECT_EQ(GenotypicValue(x, A1A2), c.d);
    EXPECT_EQ(GenotypicValue(x, A1A1), c.a);
    EXPECT_EQ(SumOfGenotypicValues(x), c.sumOfValues);
    EXPECT_EQ(PopulationMean(x), c.M);
    EXPECT_EQ(AverageEffect(x), c.alpha);
    const VarianceComponents v = LocusVariance(x);
    EXPECT_EQ(v.additive, c.VA);
    EXPECT_EQ(v.dominance, c.VD);
    EXPECT_EQ(FrequencyWeightedSum(x, 1, 2, 4), c.weighted124);
    // The genotypic values weighted by their frequencies average to M.
    EXPECT_EQ(FrequencyWeightedSum(x, -c.a, c.d, c.a), c.M);
  }
}

// A genotype code that is no genotype (nothing drawn yet) has neither a
// frequency nor a value.
TEST(LocusFormulasTest, NoGenotypeHasNoFrequencyAndNoValue) {
  const LocusParameters x{0.5, 0.25, 0.25};
  for (std::int32_t code : {static_cast<std::int32_t>(NoGenotype), std::int32_t{4}}) {
    EXPECT_EQ(GenotypeFrequency(x, code), 0) << code;
    EXPECT_EQ(GenotypicValue(x, code), 0) << code;
  }
}

// For every p the scroll bar can set, the three frequencies of the Single p
// are exact and sum to exactly 1.
TEST(LocusFormulasTest, FrequenciesSumToOneAtEveryBarPosition) {
  for (int position = 0; position <= ParameterBarMax; ++position) {
    const LocusParameters x{0, 0, pEncoding.ValueAt(position)};
    ASSERT_EQ(SumOfGenotypeFrequencies(x), 1) << position;
  }
}

// The variance components at window settings, against figures worked by
// hand for the decimal parameters; the Single parameters are within 1e-7.
TEST(LocusFormulasTest, VarianceComponentsOfWindowSettings) {
  struct Case {
    int aPos, dPos, pPos;
    double additive, dominance;
  };
  const Case cases[] = {
      {50, 50, 50, 0.125, 0.0},      // start-up, Gene A
      {0, 50, 50, 0.0, 0.0},         // start-up, Gene B
      {100, 100, 50, 0.5, 0.25},
      {0, 100, 50, 0.0, 0.25},
      {0, 0, 20, 0.1152, 0.1024},
      {100, 100, 25, 0.84375, 0.140625},  // the largest additive variance
      {100, 0, 75, 0.84375, 0.140625},
      {100, 100, 0, 0.0, 0.0},       // fixed loci carry no variance
      {70, 0, 100, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.aPos << " d " << c.dPos << " p " << c.pPos);
    const LocusParameters x{aEncoding.ValueAt(c.aPos), dEncoding.ValueAt(c.dPos), pEncoding.ValueAt(c.pPos)};
    const VarianceComponents v = LocusVariance(x);
    EXPECT_NEAR(AsDouble(v.additive), c.additive, 1e-7);
    EXPECT_NEAR(AsDouble(v.dominance), c.dominance, 1e-7);
  }
}

}  // namespace
