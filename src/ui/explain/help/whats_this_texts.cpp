/*
 * Supplies the longer rich text that explains each control, and turns it into the user's language
 * with the model's numbers in place. Controls that belong to one group share a text, defined once
 * as a constant and pointed to by several rows. The table is built on the first call and stays
 * untranslated; WhatsThisTr does the translation each time a text is needed. These texts name only
 * the model's fixed numbers, not the present state, so unlike the tooltips' texts they need no
 * second filling.
 */
#include "explain/help/whats_this_texts.h"

#include <QCoreApplication>

#include "explain/help/text_numbers.h"

namespace {

// Texts that several controls share.
constexpr const char* Frequencies = QT_TRANSLATE_NOOP("WhatsThis",
    "<p><b>Genotype frequencies.</b> With random mating the two alleles of an individual are "
    "drawn independently, so the genotypes occur with the Hardy–Weinberg frequencies "
    "q² (A2A2), 2pq (A1A2) and p² (A1A1), which add up to 1.</p>"
    "<p>The histogram's genotype buttons show how many individuals of each genotype the present "
    "population holds, against {population} times these frequencies.</p>");

// The total is d because −a and +a cancel. With a = 1 and d = 1 the heterozygote has the same
// value as A1A1, which is what dominance of A1 means here; with d = 1.5 it lies above both
// homozygotes.
constexpr const char* Values = QT_TRANSLATE_NOOP("WhatsThis",
    "<p><b>Genotypic values.</b> What each genotype adds to the trait, measured from the "
    "midpoint of the two homozygotes: −a for A2A2, d for A1A2, +a for A1A1. Their total is "
    "always d.</p><p>d = 0: the alleles act additively; d = a: A1 is dominant; d = −a: A2 is "
    "dominant; beyond ±a: overdominance.</p>");

// With a = 1, d = 1 and p = q = 0.5, M = 0 + 0.5 = 0.5. The three values are then −1.5, 0.5 and
// 0.5, and their total −0.5 equals d − 3M = 1 − 1.5.
constexpr const char* MeanCentred = QT_TRANSLATE_NOOP("WhatsThis",
    "<p><b>Mean-centred values.</b> Each genotypic value minus the population mean "
    "M = a(p − q) + 2pqd. They are what a genotype of this gene adds to a phenotype in the "
    "simulation, so the phenotypes centre on 0.</p>"
    "<p>Each is the genotype's breeding value plus its dominance deviation (see the plot's "
    "tooltip). Their total is d − 3M.</p>");

// For a = d = 1 and p = 0.5 the products are −0.375, 0.25 and 0.125, which cancel. The "0.000" is
// written out in the sentence and not filled in, so it has to follow the number of decimals that
// the box shows.
constexpr const char* Weighted = QT_TRANSLATE_NOOP("WhatsThis",
    "<p><b>Mean-centred values times genotype frequency.</b> Each mean-centred value weighted by "
    "how often its genotype occurs. Their total is the mean of the mean-centred values, which is "
    "0 by construction: the window shows 0.000 whatever the parameters.</p>");

// With a = d = 1 and p = 0.5, α = 1 and the variance is 0.5. A p of 0 or 1 is not the only way to
// reach 0: α itself vanishes for a = 1, d = 2, p = 0.75, since 1 + 2 × (0.25 − 0.75) = 0.
constexpr const char* Additive = QT_TRANSLATE_NOOP("WhatsThis",
    "<p><b>Additive variance</b> V<sub>A</sub> = 2pqα² of the gene, with the average effect "
    "α = a + d(q − p).</p><p>It is the variance of the breeding values, the part of the "
    "genetic variance that parents pass on to their offspring and on which selection acts. It is "
    "computed from a, d and p, not from the sampled individuals, and is 0 when p is 0 or 1.</p>");

// The square makes the sign of d irrelevant: d = 1 and d = −1 at p = 0.5 both give 0.5² = 0.25.
// The product is 0 only if p, q or d is 0, so the last sentence covers every case.
constexpr const char* Dominance = QT_TRANSLATE_NOOP("WhatsThis",
    "<p><b>Dominance variance</b> V<sub>D</sub> = (2pqd)² of the gene: the variance of the "
    "dominance deviations, the part of the genetic variance that is not passed on from parent "
    "to offspring. It is 0 when d = 0 or when p is 0 or 1.</p>");

// One text serves six buttons, so it names neither a gene nor a genotype and points to the circles
// and the columns instead. It therefore depends on the window's layout: Gene A on the left, Gene B
// on the right.
constexpr const char* FilterButton = QT_TRANSLATE_NOOP("WhatsThis",
    "<p><b>Genotype filter.</b> Shows in the histogram only the individuals with the genotype "
    "that the circles beside the button show (white: allele A2, red: allele A1), at Gene A "
    "(left column) or Gene B (right column).</p><p>The bars keep the scale of the whole "
    "population, so a class with few individuals of the genotype has a low bar. The tooltip "
    "compares their number with {population} times the Hardy–Weinberg frequency; the histogram's "
    "tooltip compares their mean and variance with the theory. Choosing a button draws no new "
    "population.</p>");

}  // namespace

const std::vector<WhatsThisText>& WhatsThisTexts() {
  // The shared constants carry their own translation marks, so the rows that use them need none,
  // and one translation serves the whole group. The histogram's single bars (gBar in the tooltips'
  // table) have no row here; the text of Panel8 explains them. The "at most nine values" under
  // proSpecVarBar is 3 genotypes of Gene A × 3 of Gene B, fewer when two sums coincide. For
  // TrackBar1, s = 10 makes the classes reach from −11 to +11.
  static const std::vector<WhatsThisText> texts = {
      {"Gene",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>Current gene.</b> The model has two genes, Gene A and Gene B, each with two "
           "alleles. Choose here which gene's parameters the scroll bars set and which gene the "
           "table and the plot show.</p><p>Both genes always act on the phenotypes: each individual "
           "has a genotype at both, and its phenotype adds up the mean-centred values of the two "
           "genotypes and an environmental deviation.</p>")},
      {"aBar",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>a, the additive genotypic value</b> of the current gene: A1A1 has the value +a and "
           "A2A2 the value −a, measured from their midpoint. From {a.min} to {a.max} in steps of {a.step}; the "
           "arrow keys and the scroll bar's arrows move one step.</p><p>Every step draws a new "
           "population.</p>")},
      {"dBar",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>d, the dominance deviation</b> of the current gene: the value of the heterozygote "
           "A1A2, measured from the midpoint of the homozygotes. From {d.min} to {d.max} in steps of {d.step}. "
           "d = 0 means no dominance, d = a complete dominance of A1.</p><p>Every step draws a new "
           "population.</p>")},
      {"pBar",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>p, the frequency of allele A1</b> (red) in the current gene; allele A2 (white) has "
           "q = 1 − p. From {p.min} to {p.max} in steps of {p.step}.</p><p>p changes the genotype frequencies, "
           "the mean, the mean-centred values and the variances, but not the genotypic values "
           "themselves: watch the green marks of the plot move while the red ones stay.</p>")},
      {"p1Box",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>p, the frequency of allele A1</b> (the red circle) in the current gene, as "
           "set with the scroll bar p.</p>")},
      {"p2Box",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>q = 1 − p, the frequency of allele A2</b> (the white circle) in the "
           "current gene.</p>")},
      {"alabel",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>a</b> of the current gene, as set with the scroll bar a: A1A1 has +a, "
           "A2A2 has −a.</p>")},
      {"dlabel",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>d</b> of the current gene, as set with the scroll bar d: the value of "
           "A1A2.</p>")},

      {"a2a2Box", Frequencies}, {"a1a2Box", Frequencies}, {"a1a1Box", Frequencies},
      {"PPopBox", Frequencies},
      {"minusaBox", Values}, {"dBox", Values}, {"plusaBox", Values}, {"totvalBox", Values},
      {"meanminusaBox", MeanCentred}, {"meandBox", MeanCentred}, {"meanplusaBox", MeanCentred},
      {"GPopBox", MeanCentred},
      {"gfminaBox", Weighted}, {"gfdBox", Weighted}, {"gfplusaBox", Weighted},
      {"GPPopBox", Weighted},

      {"qtlVarA", Additive}, {"qtlVarB", Additive},
      {"qtlDVarA", Dominance}, {"qtlDVarB", Dominance},
      {"proSpecVarBar",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>Residual variance</b> V<sub>e</sub>: the variance of the environmental deviations "
           "that the simulation adds to every individual's genetic value. From {Ve.min} to {Ve.max} in steps "
           "of {Ve.step}; the value stands above the track bar.</p><p>With V<sub>e</sub> = 0 the "
           "phenotypes take at most nine values, one for each pair of genotypes; the larger "
           "V<sub>e</sub>, the more the genotypes' phenotypes overlap.</p>")},
      {"TrackBar1",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>Scale of the histogram.</b> The x-axis runs from −s to +s, s from {s.min} to {s.max}; "
           "the {classes} classes cover −1.1 s to +1.1 s. A phenotype beyond them is counted in no class.</p>"
           "<p>Moving the scale also draws a new population.</p>")},

      {"gALL",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>All individuals.</b> Shows the phenotypes of all {population} individuals. Their mean is 0 "
           "in theory and their variance the sum of the four variance components and the residual "
           "variance; the histogram's tooltip compares this with the population drawn.</p>")},
      {"gA11", FilterButton}, {"gA12", FilterButton}, {"gA22", FilterButton},
      {"gB11", FilterButton}, {"gB12", FilterButton}, {"gB22", FilterButton},

      {"GenoBox",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>Genotypic values of the current gene</b> for the genotypes 22 (A2A2), 12 (A1A2) and "
           "11 (A1A1): red the true values −a, d, +a; blue the least-squares line through them, each "
           "genotype with equal weight, whose slope is a; green the mean-centred values.</p>"
           "<p>Weighted by the genotype frequencies the line's slope would be the average effect "
           "α = a + d(q − p): the tooltip gives it, with the breeding values and dominance deviations "
           "of the three genotypes.</p>")},
      {"Panel8",
       QT_TRANSLATE_NOOP("WhatsThis",
           "<p><b>Histogram of the phenotypes</b> of the {population} simulated individuals in {classes} classes. "
           "Every change of a, d, p, the residual variance or the scale draws a new population; the "
           "genotype buttons only choose which individuals are shown.</p><p>Point at a bar for its "
           "class and count; point beside the bars for the mean and variance of the individuals "
           "shown against what the theory expects. The difference is sampling variation: it changes "
           "from one population to the next.</p>")},
  };
  return texts;
}

// Translates first and fills afterwards, because the text with its {names} is the key of the
// translation. The context must remain "WhatsThis", as in the marks above; the same sentence
// marked under "ToolTip" is a separate entry.
QString WhatsThisTr(const char* text) { return Fill(QCoreApplication::translate("WhatsThis", text), ModelNumbers()); }
