/*
 * Holds the explanations of the window's value boxes and controls as two constant tables, each
 * built on the first call of its function and then returned by reference. Nothing is computed
 * here: the numbers named in braces are returned unfilled. Items and numbers are named by plain
 * strings, so the compiler cannot notice a misspelt one. The formulas restate the model in words,
 * so a changed step, range or class count must be changed here too. The texts hold characters
 * outside ASCII, such as − and α, and would be garbled by a change of the file's encoding.
 */
#include "tooltip_texts.h"

// Numbers in {braces}. In the value table's boxes: {a}, {d}, {p}, {q}, the
// frequencies {fA2A2}, {fA1A2}, {fA1A1}, the mean {M}, the mean-centred
// values {mm}, {md}, {mp}, the weighted values {gfm}, {gfd}, {gfp}, the
// totals {totval}, {GPop}, {PPop}, {GPPop}, the average effect {alpha},
// {VA} and {VD}, all of the box's gene.

const std::vector<ValueBoxText>& ValueBoxTexts() {
  using enum BoxGene;
  // The box name tells the rows apart; the value name does not, since "a", "d", "VA" and "VD" each
  // stand in two rows. The gene decides whose numbers the braces mean: Current follows the user's
  // choice, while the variance boxes are tied to A or B, so each variance needs a row for either
  // gene with the same wording. In the last text {value} is the number that the third field names,
  // and {shown} stands beside it because a box may show fewer digits. The fields are filled by
  // position, so a new row must keep this order.
  static const std::vector<ValueBoxText> texts = {
      // box, gene, value: what / formula / now
      {"alabel", Current, "a",
       "Additive genotypic value a of the current gene: A1A1 has +a, A2A2 has −a.",
       "a = position of the scroll bar a × 0.01.",
       "now: a = {value}; shown as {shown}."},
      {"dlabel", Current, "d",
       "Dominance deviation d of the current gene: the genotypic value of A1A2.",
       "d = (position of the scroll bar d − 50) × 0.02.",
       "now: d = {value}; shown as {shown}."},
      {"p1Box", Current, "p",
       "Frequency p of allele A1 (red) in the current gene.",
       "p = position of the scroll bar p × 0.01.",
       "now: p = {value}; shown as {shown}."},
      {"p2Box", Current, "q",
       "Frequency q of allele A2 (white) in the current gene.",
       "q = 1 − p.",
       "now: q = 1 − {p} = {value}; shown as {shown}."},

      {"a2a2Box", Current, "fA2A2",
       "Frequency of genotype A2A2 in the current gene (Hardy–Weinberg).",
       "f(A2A2) = q².",
       "now: q² = {q}² = {value}; shown as {shown}."},
      {"a1a2Box", Current, "fA1A2",
       "Frequency of genotype A1A2 in the current gene (Hardy–Weinberg).",
       "f(A1A2) = 2pq.",
       "now: 2pq = 2 × {p} × {q} = {value}; shown as {shown}."},
      {"a1a1Box", Current, "fA1A1",
       "Frequency of genotype A1A1 in the current gene (Hardy–Weinberg).",
       "f(A1A1) = p².",
       "now: p² = {p}² = {value}; shown as {shown}."},
      {"PPopBox", Current, "PPop",
       "Total of the three genotype frequencies of the current gene.",
       "q² + 2pq + p² = (q + p)² = 1.",
       "now: {fA2A2} + {fA1A2} + {fA1A1} = {value}; shown as {shown}."},

      {"minusaBox", Current, "minus_a",
       "Genotypic value of A2A2 in the current gene.",
       "G(A2A2) = −a.",
       "now: −a = −{a} = {value}; shown as {shown}."},
      {"dBox", Current, "d",
       "Genotypic value of A1A2 in the current gene.",
       "G(A1A2) = d.",
       "now: d = {value}; shown as {shown}."},
      {"plusaBox", Current, "a",
       "Genotypic value of A1A1 in the current gene.",
       "G(A1A1) = +a.",
       "now: +a = {value}; shown as {shown}."},
      {"totvalBox", Current, "totval",
       "Total of the three genotypic values of the current gene.",
       "(−a) + d + a = d.",
       "now: −{a} + {d} + {a} = {value}; shown as {shown}."},

      {"meanminusaBox", Current, "mm",
       "Mean-centred value of A2A2 in the current gene: its genotypic value minus the mean M.",
       "−a − M, with the population mean M = a(p − q) + 2pqd.",
       "now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; "
       "−a − M = −{a} − {M} = {value}; shown as {shown}."},
      {"meandBox", Current, "md",
       "Mean-centred value of A1A2 in the current gene: its genotypic value minus the mean M.",
       "d − M, with the population mean M = a(p − q) + 2pqd.",
       "now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; "
       "d − M = {d} − {M} = {value}; shown as {shown}."},
      {"meanplusaBox", Current, "mp",
       "Mean-centred value of A1A1 in the current gene: its genotypic value minus the mean M.",
       "a − M, with the population mean M = a(p − q) + 2pqd.",
       "now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; "
       "a − M = {a} − {M} = {value}; shown as {shown}."},
      {"GPopBox", Current, "GPop",
       "Total of the three mean-centred values of the current gene.",
       "(−a − M) + (d − M) + (a − M) = d − 3M.",
       "now: {mm} + {md} + {mp} = {value}; shown as {shown}."},

      {"gfminaBox", Current, "gfm",
       "Mean-centred value of A2A2 times its frequency, in the current gene.",
       "q² × (−a − M).",
       "now: {fA2A2} × {mm} = {value}; shown as {shown}."},
      {"gfdBox", Current, "gfd",
       "Mean-centred value of A1A2 times its frequency, in the current gene.",
       "2pq × (d − M).",
       "now: {fA1A2} × {md} = {value}; shown as {shown}."},
      {"gfplusaBox", Current, "gfp",
       "Mean-centred value of A1A1 times its frequency, in the current gene.",
       "p² × (a − M).",
       "now: {fA1A1} × {mp} = {value}; shown as {shown}."},
      {"GPPopBox", Current, "GPPop",
       "Total of the mean-centred values times their frequencies: their mean, which is 0.",
       "q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.",
       "now: {gfm} + {gfd} + {gfp} = {value}; shown as {shown}."},

      {"qtlVarA", A, "VA",
       "Additive variance of Gene A.",
       "VA = 2pqα² with α = a + d(q − p).",
       "now: α = {a} + {d} × ({q} − {p}) = {alpha}; "
       "VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}."},
      {"qtlVarB", B, "VA",
       "Additive variance of Gene B.",
       "VA = 2pqα² with α = a + d(q − p).",
       "now: α = {a} + {d} × ({q} − {p}) = {alpha}; "
       "VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}."},
      {"qtlDVarA", A, "VD",
       "Dominance variance of Gene A.",
       "VD = (2pqd)².",
       "now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}."},
      {"qtlDVarB", B, "VD",
       "Dominance variance of Gene B.",
       "VD = (2pqd)².",
       "now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}."},
  };
  // Numbers to check the formulas with: scroll bar positions 50, 60 and 60 for a, d and p give a =
  // 0.5, d = 0.2, p = 0.6 and q = 0.4. Then M = 0.5 × 0.2 + 0.48 × 0.2 = 0.196, and the
  // mean-centred values are −0.696, 0.004 and 0.304, with the total −0.388 = d − 3M. Times the
  // frequencies 0.16, 0.48 and 0.36 they become −0.11136, 0.00192 and 0.10944, whose sum is 0. For
  // the variances, α = 0.5 + 0.2 × (0.4 − 0.6) = 0.46, so VA = 0.48 × 0.46² = 0.101568 and VD =
  // 0.096² = 0.009216.
  return texts;
}

// Numbers in {braces}: for a scroll bar or track bar its {position} and
// {value}; for the list the current gene's {a}, {d}, {p}; for a filter
// button the {p} and {q} of its gene, the {expected} and the sampled
// {count} of its individuals; for the scale the classes' {lo}, {hi} and
// {width}. {gene} is "Gene A" or "Gene B".
const std::vector<ControlText>& ControlTexts() {
  // The digits in the filter buttons' names run against the allele numbers: gA11 and gB11 are the
  // genotype A2A2, with q², and gA22 and gB22 are A1A1, with p². Swapping the texts to match the
  // names would describe the wrong individuals. With p = 0.6 the expected numbers are 160, 480 and
  // 360, which add up to 1000; {count} differs from them because the population is sampled. For
  // TrackBar1, s = 5 gives classes from −5.5 to 5.5, each 11 ÷ 25 = 0.44 wide, so they reach a
  // little beyond the axis at both ends.
  static const std::vector<ControlText> texts = {
      {"Gene",
       "Choice of the current gene, whose parameters, values and plot are shown.",
       "A phenotype = mean-centred value of Gene A + that of Gene B + environmental deviation.",
       "now: {gene}, with a = {a}, d = {d}, p = {p}."},
      {"aBar",
       "Scroll bar for a, the additive genotypic value of the current gene.",
       "a = position × 0.01: from 0.00 to 1.00 in steps of 0.01.",
       "now: position {position}, a = {value} ({gene})."},
      {"dBar",
       "Scroll bar for d, the dominance deviation of the current gene.",
       "d = (position − 50) × 0.02: from −1.00 to 1.00 in steps of 0.02.",
       "now: position {position}, d = {value} ({gene})."},
      {"pBar",
       "Scroll bar for p, the frequency of allele A1 in the current gene.",
       "p = position × 0.01: from 0.00 to 1.00 in steps of 0.01; q = 1 − p.",
       "now: position {position}, p = {value} ({gene})."},
      {"proSpecVarBar",
       "Track bar for the residual (environmental) variance Ve of the phenotypes.",
       "Ve = position × 0.02: from 0.00 to 0.40 in steps of 0.02.",
       "now: position {position}, Ve = {value}."},
      {"TrackBar1",
       "Track bar for the scale s of the histogram's x-axis, which runs from −s to +s.",
       "s = position: from 1 to 10 in steps of 1; the 25 classes cover −1.1 × s to +1.1 × s.",
       "now: s = {position}; the classes run from {lo} to {hi}, each {width} wide."},

      {"gALL",
       "Shows every individual in the histogram.",
       "All 1000 individuals, whatever their genotypes.",
       "now: {count} individuals."},
      {"gA11",
       "Shows in the histogram only the individuals with genotype A2A2 at Gene A.",
       "Expected number: 1000 × q² (Hardy–Weinberg), with q of Gene A.",
       "now: 1000 × {q}² = {expected}; this population has {count}."},
      {"gA12",
       "Shows in the histogram only the individuals with genotype A1A2 at Gene A.",
       "Expected number: 1000 × 2pq (Hardy–Weinberg), with p and q of Gene A.",
       "now: 1000 × 2 × {p} × {q} = {expected}; this population has {count}."},
      {"gA22",
       "Shows in the histogram only the individuals with genotype A1A1 at Gene A.",
       "Expected number: 1000 × p² (Hardy–Weinberg), with p of Gene A.",
       "now: 1000 × {p}² = {expected}; this population has {count}."},
      {"gB11",
       "Shows in the histogram only the individuals with genotype A2A2 at Gene B.",
       "Expected number: 1000 × q² (Hardy–Weinberg), with q of Gene B.",
       "now: 1000 × {q}² = {expected}; this population has {count}."},
      {"gB12",
       "Shows in the histogram only the individuals with genotype A1A2 at Gene B.",
       "Expected number: 1000 × 2pq (Hardy–Weinberg), with p and q of Gene B.",
       "now: 1000 × 2 × {p} × {q} = {expected}; this population has {count}."},
      {"gB22",
       "Shows in the histogram only the individuals with genotype A1A1 at Gene B.",
       "Expected number: 1000 × p² (Hardy–Weinberg), with p of Gene B.",
       "now: 1000 × {p}² = {expected}; this population has {count}."},

      {"GenoBox",
       "Plot of the true (red), regression (blue) and mean-centred (green) genotypic values "
       "of the current gene, for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1).",
       "The blue line is the ordinary least-squares line through the three true values −a, d, "
       "+a against the number of A1 alleles (0, 1, 2), each genotype with equal weight, so its "
       "slope is a at every p.",
       "Weighted by the genotype frequencies q², 2pq, p², as quantitative genetics does, the "
       "slope is the average effect α = a + d(q − p) = {alpha}; the breeding values are "
       "−2pα, (q − p)α, 2qα and the dominance deviations −2p²d, 2pqd, −2q²d; mean-centred "
       "value = breeding value + dominance deviation."},
      {"Panel8",
       "Histogram of the phenotypes of the 1000 simulated individuals, in 25 classes.",
       "Phenotype = mean-centred value of Gene A + that of Gene B + a normal deviation with "
       "variance Ve. All individuals: expected mean 0, expected variance VA + VD of both genes "
       "+ Ve. One genotype class: that gene's mean-centred value + the other gene's expected "
       "contribution, variance VA + VD of the other gene + Ve.",
       ""},
      {"gBar",
       "One class of the histogram and its bar.",
       "A bar's height is 200 pixels × (individuals shown in the class) ÷ (individuals in the "
       "fullest class, counting all of them).",
       "now: class {class} of 25, from {from} ({fromEnd}) to {to} ({toEnd}); {count} of the "
       "individuals shown fall in it ({all} of all individuals); the bar is {height} pixels high."},
  };
  // The two slopes in the GenoBox text differ on purpose. With a = 0.5, d = 0.2 and p = 0.6 the
  // unweighted line has the slope (a − (−a)) ÷ 2 = 0.5, in which d cancels out, while the weighted
  // slope α is 0.46. The breeding values are then −0.552, −0.092 and 0.368 and the dominance
  // deviations −0.144, 0.096 and −0.064; their sums are the mean-centred values −0.696, 0.004 and
  // 0.304. In the gBar text the divisor counts all individuals, so a filter shortens the bars
  // instead of rescaling them: 50 shown where the fullest class has 125 gives 80 pixels.
  return texts;
}
