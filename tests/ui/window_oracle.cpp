#include "window_oracle.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model_state.h"
#include "qstring_in_tests.h"
#include "random_source.h"
#include "window/main_window.h"

// Every figure below is worked out afresh from the formulas, in long double,
// which in every build that runs the window's tests is the x87's 80-bit
// format: each operation rounded to 64 bits, to nearest with ties to even.
// A figure that the model stores is rounded to float where it is stored,
// and later figures use the float; a figure that is only shown is written
// from its long double.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the oracle works in the x87's extended format");

namespace {

using Real = long double;

// The constants of the bars: the long doubles nearest 0.01 and 0.02.
constexpr Real Hundredth = 0.01L, TwoHundredths = 0.02L;

// ------------------------------------------------------------ the numbers

// The figures of one gene from its stored parameters.
struct GeneFigures {
  float a, d, p;
  // Shown only: never rounded to float.
  Real q, freqA2A2, freqA1A2, freqA1A1, minusa, totval, gfmina, gfd, gfplusa, VA, VD;
  // Stored by the model.
  float meanminusa, meand, meanplusa, GPop, PPop, GPPop;
};

GeneFigures Work(float a, float d, float p) {
  GeneFigures g{};
  g.a = a, g.d = d, g.p = p;
  const Real A = a, D = d, P = p;
  g.q = 1 - P;
  g.freqA2A2 = (1 - P) * (1 - P);
  g.freqA1A2 = (2 * P) * (1 - P);
  g.freqA1A1 = P * P;
  const Real M = ((P - (1 - P)) * A) + (((2 * P) * (1 - P)) * D);
  g.meanminusa = static_cast<float>((-A) - M);
  g.meand = static_cast<float>(D - M);
  g.meanplusa = static_cast<float>(A - M);
  g.GPop = static_cast<float>((Real{g.meanminusa} + Real{g.meand}) + Real{g.meanplusa});
  g.PPop = static_cast<float>(((1 - P) * (1 - P)) + ((P * P) + ((2 * P) * (1 - P))));
  g.gfmina = ((1 - P) * (1 - P)) * Real{g.meanminusa};
  g.gfd = ((2 * P) * (1 - P)) * Real{g.meand};
  g.gfplusa = (P * P) * Real{g.meanplusa};
  g.GPPop = static_cast<float>((g.gfmina + g.gfd) + g.gfplusa);
  g.minusa = -A;
  g.totval = ((-A) + D) + A;
  const Real alpha = ((1 - P) - P) * D + A;
  g.VA = alpha * alpha * ((2 * P) * (1 - P));
  const Real h = (2 * P) * (1 - P) * D;
  g.VD = h * h;
  return g;
}

// ------------------------------------------------------------ the texts

// `value` in fixed notation with `decimals` digits after the separator, as
// the window writes a number: a magnitude below 10^-(decimals + 1) or zero
// is an unsigned zero; otherwise the exact digits are rounded to 18
// significant ones (ties to even), and these are cut to min(E + decimals, 6)
// digits, E the digits before the point, the first digit dropped deciding
// (5 or more goes up, so halves go away from zero). The sign stays when the
// cut leaves zero. Every value here is far below 10^6.
QString FixedText(Real value, int decimals) {
  const QString point = QLocale().decimalPoint();
  const QChar separator = point.isEmpty() ? QLatin1Char('.') : point.front();
  const QString zero = QLatin1String("0") + separator + QString(decimals, QLatin1Char('0'));
  if (value == 0) return zero;

  // The exact digits: no value here has as many as 120 significant ones.
  char text[160];
  std::snprintf(text, sizeof text, "%.119Le", std::fabs(value));
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 119);
  int E = std::atoi(text + 2 + 119 + 1) + 1;
  if (E - 1 < -(decimals + 1)) return zero;

  // 18 significant digits, ties to even.
  const std::string rest = digits.substr(18);
  digits.resize(18);
  const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
  const bool up = rest[0] > '5' || (rest[0] == '5' && (beyondHalf || (digits.back() - '0') % 2 == 1));
  auto carry = [&](std::string& kept) {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.assign(std::max<std::size_t>(kept.size(), 1), '0');
      kept[0] = '1';
      ++E;
    }
  };
  if (up) carry(digits);

  // The cut.
  const int N = std::min(E + decimals, 6);
  std::string kept = digits.substr(0, static_cast<std::size_t>(N));
  if (digits[static_cast<std::size_t>(N)] >= '5') carry(kept);

  QString out = std::signbit(value) ? QStringLiteral("-") : QString();
  std::string whole = E <= 0 ? "0" : kept.substr(0, static_cast<std::size_t>(std::min<int>(E, kept.size())));
  if (E > 0) whole.resize(static_cast<std::size_t>(E), '0');
  std::string fraction = E < 0 ? std::string(static_cast<std::size_t>(-E), '0') : std::string();
  if (static_cast<int>(kept.size()) > std::max(E, 0)) fraction += kept.substr(static_cast<std::size_t>(std::max(E, 0)));
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  return out + QString::fromStdString(whole) + separator + QString::fromStdString(fraction);
}

// ------------------------------------------------------------ the population

// The generator's step, and the step back: the inverse of the multiplier
// modulo 2^32 by Newton's iteration.
constexpr std::uint32_t Multiplier = 134775813;
constexpr std::uint32_t Inverse = [] {
  std::uint32_t x = Multiplier;
  for (int i = 0; i < 5; ++i) x *= 2 - Multiplier * x;
  return x;
}();
static_assert(Multiplier * Inverse == 1);

// The genotype that a uniform draw gives at a gene of allele frequency p:
// A1A1 when the draw is at most p^2, A2A2 from p^2 + 2p(1 - p) on, A1A2
// between; at fixation always the fixed genotype.
std::int32_t GenotypeOf(float U, float p) {
  if (p == 1) return 3;
  if (p == 0) return 1;
  const Real P = p, low = P * P, high = P * P + (2 * P) * (1 - P);
  if (low >= Real{U}) return 3;
  if (high > Real{U}) return 2;
  return 1;
}

// The 25 bar heights for the scale s and the filter, from the stored
// population: classes L(k-1) <= x < L(k), the last one closed; heights
// Round(selected / fullest * 200), halves to even, or 0 with no one counted.
std::array<int, 25> BarHeights(const TModelState& m, int s) {
  const float lo = static_cast<float>(-s), hi = static_cast<float>(s);
  const float margin = static_cast<float>((Real{hi} - Real{lo}) * 0.05L);
  const float histLo = static_cast<float>(Real{lo} - Real{margin});
  const float histHi = static_cast<float>(Real{hi} + Real{margin});
  const float width = static_cast<float>((Real{histHi} - Real{histLo}) / 25);
  std::array<Real, 26> limit;
  for (int j = 0; j <= 25; ++j) limit[static_cast<std::size_t>(j)] = j * Real{width} + Real{histLo};

  std::array<int, 25> all{}, selected{};
  for (int i = 0; i < PopSize; ++i) {
    const Real x = m.indPhen[static_cast<std::size_t>(i)];
    const PerLocus<std::int32_t>& geno = m.indGeno[static_cast<std::size_t>(i)];
    const bool matches = m.genoFilter == 0 || (m.genoFilter <= 3 ? geno[1] == m.genoFilter : geno[2] == m.genoFilter - 3);
    for (std::size_t k = 0; k < 25; ++k) {
      if (limit[k] <= x && (x < limit[k + 1] || (k == 24 && x == limit[25]))) {
        ++all[k];
        selected[k] += matches;
        break;
      }
    }
  }
  int fullest = 0;
  for (int n : all) fullest = std::max(fullest, n);
  std::array<int, 25> heights{};
  for (std::size_t k = 0; k < 25; ++k)
    if (fullest > 0) heights[k] = static_cast<int>(std::nearbyint((Real(selected[k]) / Real(fullest)) * 200));
  return heights;
}

}  // namespace

int ExpectedPosition(float value, int scale, int offset) {
  return static_cast<int>(std::nearbyint(Real{value} * scale + offset));
}

void ExpectWindowShowsTheModel(const TForm1& f) {
  const TModelState& m = ModelState;

  // The parameters of the current gene, as its bars stand for them.
  const Locus L = f.Gene->ItemIndex() + 1;
  ASSERT_EQ(m.curGene, L);
  ASSERT_EQ(m.a[L], static_cast<float>(f.aBar->Position() * Hundredth));
  ASSERT_EQ(m.d[L], static_cast<float>((f.dBar->Position() - 50) * TwoHundredths));
  ASSERT_EQ(m.p[L], static_cast<float>(f.pBar->Position() * Hundredth));
  // The other gene's are values its bars can stand for too.
  for (Locus g : {1, 2}) {
    ASSERT_EQ(m.a[g], static_cast<float>(ExpectedPosition(m.a[g], 100, 0) * Hundredth)) << "gene " << g;
    ASSERT_EQ(m.d[g], static_cast<float>((ExpectedPosition(m.d[g], 50, 50) - 50) * TwoHundredths)) << "gene " << g;
    ASSERT_EQ(m.p[g], static_cast<float>(ExpectedPosition(m.p[g], 100, 0) * Hundredth)) << "gene " << g;
  }

  // The stored values of both genes, each belonging to that gene's present
  // parameters; the totals of the current one.
  const std::array<GeneFigures, 2> genes = {Work(m.a[1], m.d[1], m.p[1]), Work(m.a[2], m.d[2], m.p[2])};
  for (Locus g : {1, 2}) {
    const GeneFigures& w = genes[static_cast<std::size_t>(g - 1)];
    ASSERT_EQ(m.meanminusa[g], w.meanminusa) << "gene " << g;
    ASSERT_EQ(m.meand[g], w.meand) << "gene " << g;
    ASSERT_EQ(m.meanplusa[g], w.meanplusa) << "gene " << g;
  }
  const GeneFigures& x = genes[static_cast<std::size_t>(L - 1)];
  ASSERT_EQ(m.GPop, x.GPop);
  ASSERT_EQ(m.PPop, x.PPop);
  ASSERT_EQ(m.GPPop, x.GPPop);

  // Every value box.
  const GeneFigures &A = genes[0], &B = genes[1];
  const struct {
    const TEdit* box;
    Real value;
    int decimals;
  } boxes[] = {
      {f.alabel, x.a, 2},
      {f.dlabel, x.d, 2},
      {f.p1Box, x.p, 3},
      {f.p2Box, x.q, 3},
      {f.a2a2Box, x.freqA2A2, 3},
      {f.a1a2Box, x.freqA1A2, 3},
      {f.a1a1Box, x.freqA1A1, 3},
      {f.PPopBox, x.PPop, 3},
      {f.minusaBox, x.minusa, 3},
      {f.dBox, x.d, 3},
      {f.plusaBox, x.a, 3},
      {f.totvalBox, x.totval, 3},
      {f.meanminusaBox, x.meanminusa, 3},
      {f.meandBox, x.meand, 3},
      {f.meanplusaBox, x.meanplusa, 3},
      {f.GPopBox, x.GPop, 3},
      {f.gfminaBox, x.gfmina, 3},
      {f.gfdBox, x.gfd, 3},
      {f.gfplusaBox, x.gfplusa, 3},
      {f.GPPopBox, x.GPPop, 3},
      {f.qtlVarA, A.VA, 2},
      {f.qtlVarB, B.VA, 2},
      {f.qtlDVarA, A.VD, 2},
      {f.qtlDVarB, B.VD, 2},
  };
  for (const auto& b : boxes) ASSERT_EQ(b.box->Text(), FixedText(b.value, b.decimals)) << b.box->objectName().toStdString();

  // The residual variance and its label.
  ASSERT_EQ(m.proSpecVar, static_cast<float>(f.proSpecVarBar->Position() * TwoHundredths));
  ASSERT_EQ(f.proSpecVarlabel->Caption(), FixedText(m.proSpecVar, 2));

  // The model's filter: its button alone checked.
  const TRadioButton* const filters[] = {f.gALL, f.gA11, f.gA12, f.gA22, f.gB11, f.gB12, f.gB22};
  for (std::int32_t filter = 0; filter < 7; ++filter)
    ASSERT_EQ(filters[filter]->Checked(), filter == m.genoFilter) << filters[filter]->objectName().toStdString();

  // The last population, drawn by the last 4000 steps of the generator:
  // two draws for each individual's genotypes, then two for each one's
  // environmental deviate. Each phenotype is the float sum of the stored
  // values of its genotypes and its deviate.
  std::uint32_t state = genState;
  for (long n = 0; n < 4 * PopSize; ++n) state = (state - 1) * Inverse;
  for (std::size_t i = 0; i < PopSize; ++i) {
    float phenotype = 0;
    for (Locus g : {1, 2}) {
      state = state * Multiplier + 1;
      const float U = static_cast<float>(state * 0x1p-32L);
      const std::int32_t code = GenotypeOf(U, m.p[g]);
      ASSERT_EQ(m.indGeno[i][g], code) << "individual " << i + 1 << ", gene " << g;
      const GeneFigures& w = genes[static_cast<std::size_t>(g - 1)];
      phenotype = static_cast<float>(Real{phenotype} + (code == 3 ? w.meanplusa : code == 2 ? w.meand : w.meanminusa));
    }
    phenotype = static_cast<float>(Real{phenotype} + Real{m.indEnv[i]});
    ASSERT_EQ(m.indPhen[i], phenotype) << "individual " << i + 1;
  }

  // The axis labels and the 25 bars, at the present scale and filter, each
  // standing on the base line 210.
  const int s = f.TrackBar1->Position();
  ASSERT_EQ(f.minLabel->Caption(), QStringLiteral("-%1").arg(s));
  ASSERT_EQ(f.maxLabel->Caption(), QStringLiteral("+%1").arg(s));
  const std::array<int, 25> heights = BarHeights(m, s);
  for (std::size_t k = 0; k < 25; ++k) {
    const TShape* bar = f.gBar[k];
    ASSERT_EQ(bar->Height(), heights[k]) << "bar " << k + 1;
    ASSERT_EQ(bar->Top(), 210 - heights[k]) << "bar " << k + 1;
  }
}
