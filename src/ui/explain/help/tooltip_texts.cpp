/*
 * Holds the source texts of the tooltips in two tables, one for the boxes that show a number and
 * one for the other controls, and turns a single text into what the user reads. Both tables are
 * built on first use and keep plain untranslated strings, so the program's language plays no part
 * until ToolTipTr is called. ToolTipTr translates a text and puts in the model's numbers. Names
 * that belong to the present state, such as {value} or {count}, pass through it unchanged and are
 * left for the window to fill. A row is tied to its control by the name in its first field.
 */
#include "explain/help/tooltip_texts.h"

#include <QCoreApplication>

#include "explain/help/text_numbers.h"

// Numbers in {braces}. In the value table's boxes: {a}, {d}, {p}, {q}, the
// frequencies {fA2A2}, {fA1A2}, {fA1A1}, the mean {M}, the mean-centred
// values {mm}, {md}, {mp}, the weighted values {gfm}, {gfd}, {gfp}, the
// totals {totval}, {GPop}, {PPop}, {GPPop}, the average effect {alpha},
// {VA} and {VD}, all of the box's gene.

const std::vector<ValueBoxText>& ValueBoxTexts() {
  using enum BoxGene;
  // Built once, on the first call, and shared afterwards. QT_TRANSLATE_NOOP only marks a literal
  // for extraction and leaves it as it is, so each row keeps the English text that later serves as
  // the lookup key. Changing one character of a text, even a space where two literals join, makes
  // a new key, and its old translation is no longer found. Rows with the same text, such as the
  // formulas of qtlVarA and qtlVarB, share one translation. {value} is the number named in the
  // third field; minusaBox uses a name of its own, minus_a, because it shows −a, while its
  // sentence also needs {a}.
  static const std::vector<ValueBoxText> texts = {
      // box, gene, value: what / formula / now
      {"alabel", Current, "a",
       QT_TRANSLATE_NOOP("ToolTip", "Additive genotypic value a of the current gene: A1A1 has +a, A2A2 has −a."),
       QT_TRANSLATE_NOOP("ToolTip", "a = position of the scroll bar a × {a.step}."),
       QT_TRANSLATE_NOOP("ToolTip", "now: a = {value}; shown as {shown}.")},
      {"dlabel", Current, "d",
       QT_TRANSLATE_NOOP("ToolTip", "Dominance deviation d of the current gene: the genotypic value of A1A2."),
       QT_TRANSLATE_NOOP("ToolTip", "d = (position of the scroll bar d − {d.offset}) × {d.step}."),
       QT_TRANSLATE_NOOP("ToolTip", "now: d = {value}; shown as {shown}.")},
      {"p1Box", Current, "p",
       QT_TRANSLATE_NOOP("ToolTip", "Frequency p of allele A1 (red) in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "p = position of the scroll bar p × {p.step}."),
       QT_TRANSLATE_NOOP("ToolTip", "now: p = {value}; shown as {shown}.")},
      {"p2Box", Current, "q",
       QT_TRANSLATE_NOOP("ToolTip", "Frequency q of allele A2 (white) in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "q = 1 − p."),
       QT_TRANSLATE_NOOP("ToolTip", "now: q = 1 − {p} = {value}; shown as {shown}.")},

      {"a2a2Box", Current, "fA2A2",
       QT_TRANSLATE_NOOP("ToolTip", "Frequency of genotype A2A2 in the current gene (Hardy–Weinberg)."),
       QT_TRANSLATE_NOOP("ToolTip", "f(A2A2) = q²."),
       QT_TRANSLATE_NOOP("ToolTip", "now: q² = {q}² = {value}; shown as {shown}.")},
      {"a1a2Box", Current, "fA1A2",
       QT_TRANSLATE_NOOP("ToolTip", "Frequency of genotype A1A2 in the current gene (Hardy–Weinberg)."),
       QT_TRANSLATE_NOOP("ToolTip", "f(A1A2) = 2pq."),
       QT_TRANSLATE_NOOP("ToolTip", "now: 2pq = 2 × {p} × {q} = {value}; shown as {shown}.")},
      {"a1a1Box", Current, "fA1A1",
       QT_TRANSLATE_NOOP("ToolTip", "Frequency of genotype A1A1 in the current gene (Hardy–Weinberg)."),
       QT_TRANSLATE_NOOP("ToolTip", "f(A1A1) = p²."),
       QT_TRANSLATE_NOOP("ToolTip", "now: p² = {p}² = {value}; shown as {shown}.")},
      {"PPopBox", Current, "PPop",
       QT_TRANSLATE_NOOP("ToolTip", "Total of the three genotype frequencies of the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "q² + 2pq + p² = (q + p)² = 1."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {fA2A2} + {fA1A2} + {fA1A1} = {value}; shown as {shown}.")},

      {"minusaBox", Current, "minus_a",
       QT_TRANSLATE_NOOP("ToolTip", "Genotypic value of A2A2 in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "G(A2A2) = −a."),
       QT_TRANSLATE_NOOP("ToolTip", "now: −a = −{a} = {value}; shown as {shown}.")},
      {"dBox", Current, "d",
       QT_TRANSLATE_NOOP("ToolTip", "Genotypic value of A1A2 in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "G(A1A2) = d."),
       QT_TRANSLATE_NOOP("ToolTip", "now: d = {value}; shown as {shown}.")},
      {"plusaBox", Current, "a",
       QT_TRANSLATE_NOOP("ToolTip", "Genotypic value of A1A1 in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "G(A1A1) = +a."),
       QT_TRANSLATE_NOOP("ToolTip", "now: +a = {value}; shown as {shown}.")},
      {"totvalBox", Current, "totval",
       QT_TRANSLATE_NOOP("ToolTip", "Total of the three genotypic values of the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "(−a) + d + a = d."),
       QT_TRANSLATE_NOOP("ToolTip", "now: −{a} + {d} + {a} = {value}; shown as {shown}.")},

      {"meanminusaBox", Current, "mm",
       QT_TRANSLATE_NOOP("ToolTip",
           "Mean-centred value of A2A2 in the current gene: its genotypic value minus the mean M."),
       QT_TRANSLATE_NOOP("ToolTip", "−a − M, with the population mean M = a(p − q) + 2pqd."),
       QT_TRANSLATE_NOOP("ToolTip",
           "now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; "
           "−a − M = −{a} − {M} = {value}; shown as {shown}.")},
      {"meandBox", Current, "md",
       QT_TRANSLATE_NOOP("ToolTip",
           "Mean-centred value of A1A2 in the current gene: its genotypic value minus the mean M."),
       QT_TRANSLATE_NOOP("ToolTip", "d − M, with the population mean M = a(p − q) + 2pqd."),
       QT_TRANSLATE_NOOP("ToolTip",
           "now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; "
           "d − M = {d} − {M} = {value}; shown as {shown}.")},
      {"meanplusaBox", Current, "mp",
       QT_TRANSLATE_NOOP("ToolTip",
           "Mean-centred value of A1A1 in the current gene: its genotypic value minus the mean M."),
       QT_TRANSLATE_NOOP("ToolTip", "a − M, with the population mean M = a(p − q) + 2pqd."),
       QT_TRANSLATE_NOOP("ToolTip",
           "now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; "
           "a − M = {a} − {M} = {value}; shown as {shown}.")},
      {"GPopBox", Current, "GPop",
       QT_TRANSLATE_NOOP("ToolTip", "Total of the three mean-centred values of the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "(−a − M) + (d − M) + (a − M) = d − 3M."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {mm} + {md} + {mp} = {value}; shown as {shown}.")},

      {"gfminaBox", Current, "gfm",
       QT_TRANSLATE_NOOP("ToolTip", "Mean-centred value of A2A2 times its frequency, in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "q² × (−a − M)."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {fA2A2} × {mm} = {value}; shown as {shown}.")},
      {"gfdBox", Current, "gfd",
       QT_TRANSLATE_NOOP("ToolTip", "Mean-centred value of A1A2 times its frequency, in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "2pq × (d − M)."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {fA1A2} × {md} = {value}; shown as {shown}.")},
      {"gfplusaBox", Current, "gfp",
       QT_TRANSLATE_NOOP("ToolTip", "Mean-centred value of A1A1 times its frequency, in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "p² × (a − M)."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {fA1A1} × {mp} = {value}; shown as {shown}.")},
      {"GPPopBox", Current, "GPPop",
       QT_TRANSLATE_NOOP("ToolTip",
           "Total of the mean-centred values times their frequencies: their mean, which is 0."),
       QT_TRANSLATE_NOOP("ToolTip", "q²(−a − M) + 2pq(d − M) + p²(a − M) = 0."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {gfm} + {gfd} + {gfp} = {value}; shown as {shown}.")},

      {"qtlVarA", A, "VA",
       QT_TRANSLATE_NOOP("ToolTip", "Additive variance of Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "VA = 2pqα² with α = a + d(q − p)."),
       QT_TRANSLATE_NOOP("ToolTip",
           "now: α = {a} + {d} × ({q} − {p}) = {alpha}; "
           "VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}.")},
      {"qtlVarB", B, "VA",
       QT_TRANSLATE_NOOP("ToolTip", "Additive variance of Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "VA = 2pqα² with α = a + d(q − p)."),
       QT_TRANSLATE_NOOP("ToolTip",
           "now: α = {a} + {d} × ({q} − {p}) = {alpha}; "
           "VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}.")},
      {"qtlDVarA", A, "VD",
       QT_TRANSLATE_NOOP("ToolTip", "Dominance variance of Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "VD = (2pqd)²."),
       QT_TRANSLATE_NOOP("ToolTip", "now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}.")},
      {"qtlDVarB", B, "VD",
       QT_TRANSLATE_NOOP("ToolTip", "Dominance variance of Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "VD = (2pqd)²."),
       QT_TRANSLATE_NOOP("ToolTip", "now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}.")},
  };
  // The rows can be checked against each other with a = 1, d = 0.5, p = 0.6, q = 0.4. M = 1 × 0.2
  // + 2 × 0.6 × 0.4 × 0.5 = 0.44, so the mean-centred values are −1.44, 0.06 and 0.56, and their
  // total −0.82 equals d − 3M. Times the frequencies 0.16, 0.48 and 0.36 they give −0.2304, 0.0288
  // and 0.2016, which add up to 0. α = 1 + 0.5 × (−0.2) = 0.9, VA = 0.48 × 0.81 = 0.3888 and VD =
  // 0.24² = 0.0576. VA + VD = 0.4464 is also the sum of frequency times squared mean-centred
  // value.
  return texts;
}

// Numbers in {braces}: for a scroll bar or track bar its {position} and
// {value}; for the list the current gene's {a}, {d}, {p}; for a filter
// button the {p} and {q} of its gene, the {expected} and the sampled
// {count} of its individuals; for the scale the classes' {lo}, {hi} and
// {width}. {gene} is "Gene A" or "Gene B".
const std::vector<ControlText>& ControlTexts() {
  // The digits in the filter buttons' names run against the allele numbers: gA11 and gB11 stand
  // for A2A2 and use q², gA22 and gB22 stand for A1A1 and use p². The plot's labels go the other
  // way, with 11 for A1A1, so a row must not be matched to a genotype by its digits. With q = 0.4,
  // the button gA11 expects 0.16 of the population, 160 out of every 1000. Besides the names
  // listed above, GenoBox takes {alpha}, and gBar takes {class}, {from}, {to}, {fromEnd}, {toEnd},
  // {count}, {all} and {height}.
  static const std::vector<ControlText> texts = {
      {"Gene",
       QT_TRANSLATE_NOOP("ToolTip", "Choice of the current gene, whose parameters, values and plot are shown."),
       QT_TRANSLATE_NOOP("ToolTip",
           "A phenotype = mean-centred value of Gene A + that of Gene B + environmental deviation."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {gene}, with a = {a}, d = {d}, p = {p}.")},
      {"aBar",
       QT_TRANSLATE_NOOP("ToolTip", "Scroll bar for a, the additive genotypic value of the current gene."),
       QT_TRANSLATE_NOOP("ToolTip", "a = position × {a.step}: from {a.min} to {a.max} in steps of {a.step}."),
       QT_TRANSLATE_NOOP("ToolTip", "now: position {position}, a = {value} ({gene}).")},
      {"dBar",
       QT_TRANSLATE_NOOP("ToolTip", "Scroll bar for d, the dominance deviation of the current gene."),
       QT_TRANSLATE_NOOP("ToolTip",
           "d = (position − {d.offset}) × {d.step}: from {d.min} to {d.max} in steps of {d.step}."),
       QT_TRANSLATE_NOOP("ToolTip", "now: position {position}, d = {value} ({gene}).")},
      {"pBar",
       QT_TRANSLATE_NOOP("ToolTip", "Scroll bar for p, the frequency of allele A1 in the current gene."),
       QT_TRANSLATE_NOOP("ToolTip",
           "p = position × {p.step}: from {p.min} to {p.max} in steps of {p.step}; q = 1 − p."),
       QT_TRANSLATE_NOOP("ToolTip", "now: position {position}, p = {value} ({gene}).")},
      {"proSpecVarBar",
       QT_TRANSLATE_NOOP("ToolTip", "Track bar for the residual (environmental) variance Ve of the phenotypes."),
       QT_TRANSLATE_NOOP("ToolTip", "Ve = position × {Ve.step}: from {Ve.min} to {Ve.max} in steps of {Ve.step}."),
       QT_TRANSLATE_NOOP("ToolTip", "now: position {position}, Ve = {value}.")},
      {"TrackBar1",
       QT_TRANSLATE_NOOP("ToolTip", "Track bar for the scale s of the histogram's x-axis, which runs from −s to +s."),
       QT_TRANSLATE_NOOP("ToolTip",
           "s = position: from {s.min} to {s.max} in steps of {s.step}; the {classes} classes cover "
           "−1.1 × s to +1.1 × s."),
       QT_TRANSLATE_NOOP("ToolTip", "now: s = {position}; the classes run from {lo} to {hi}, each {width} wide.")},

      {"gALL",
       QT_TRANSLATE_NOOP("ToolTip", "Shows every individual in the histogram."),
       QT_TRANSLATE_NOOP("ToolTip", "All {population} individuals, whatever their genotypes."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {count} individuals.")},
      {"gA11",
       QT_TRANSLATE_NOOP("ToolTip", "Shows in the histogram only the individuals with genotype A2A2 at Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "Expected number: {population} × q² (Hardy–Weinberg), with q of Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {population} × {q}² = {expected}; this population has {count}.")},
      {"gA12",
       QT_TRANSLATE_NOOP("ToolTip", "Shows in the histogram only the individuals with genotype A1A2 at Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {population} × 2 × {p} × {q} = {expected}; this population has {count}.")},
      {"gA22",
       QT_TRANSLATE_NOOP("ToolTip", "Shows in the histogram only the individuals with genotype A1A1 at Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "Expected number: {population} × p² (Hardy–Weinberg), with p of Gene A."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {population} × {p}² = {expected}; this population has {count}.")},
      {"gB11",
       QT_TRANSLATE_NOOP("ToolTip", "Shows in the histogram only the individuals with genotype A2A2 at Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "Expected number: {population} × q² (Hardy–Weinberg), with q of Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {population} × {q}² = {expected}; this population has {count}.")},
      {"gB12",
       QT_TRANSLATE_NOOP("ToolTip", "Shows in the histogram only the individuals with genotype A1A2 at Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {population} × 2 × {p} × {q} = {expected}; this population has {count}.")},
      {"gB22",
       QT_TRANSLATE_NOOP("ToolTip", "Shows in the histogram only the individuals with genotype A1A1 at Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "Expected number: {population} × p² (Hardy–Weinberg), with p of Gene B."),
       QT_TRANSLATE_NOOP("ToolTip", "now: {population} × {p}² = {expected}; this population has {count}.")},

      {"GenoBox",
       QT_TRANSLATE_NOOP("ToolTip",
           "Plot of the true (red), regression (blue) and mean-centred (green) genotypic values "
           "of the current gene, for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1)."),
       QT_TRANSLATE_NOOP("ToolTip",
           "The blue line is the ordinary least-squares line through the three true values −a, d, "
           "+a against the number of A1 alleles (0, 1, 2), each genotype with equal weight, so its "
           "slope is a at every p."),
       QT_TRANSLATE_NOOP("ToolTip",
           "Weighted by the genotype frequencies q², 2pq, p², as quantitative genetics does, the "
           "slope is the average effect α = a + d(q − p) = {alpha}; the breeding values are "
           "−2pα, (q − p)α, 2qα and the dominance deviations −2p²d, 2pqd, −2q²d; mean-centred "
           "value = breeding value + dominance deviation.")},
      {"Panel8",
       QT_TRANSLATE_NOOP("ToolTip",
           "Histogram of the phenotypes of the {population} simulated individuals, in {classes} classes."),
       QT_TRANSLATE_NOOP("ToolTip",
           "Phenotype = mean-centred value of Gene A + that of Gene B + a normal deviation with "
           "variance Ve. All individuals: expected mean 0, expected variance VA + VD of both genes "
           "+ Ve. One genotype class: that gene's mean-centred value + the other gene's expected "
           "contribution, variance VA + VD of the other gene + Ve."),
       ""},
      {"gBar",
       QT_TRANSLATE_NOOP("ToolTip", "One class of the histogram and its bar."),
       QT_TRANSLATE_NOOP("ToolTip",
           "A bar's height is {fullBar} pixels × (individuals shown in the class) ÷ (individuals in the "
           "fullest class, counting all of them)."),
       QT_TRANSLATE_NOOP("ToolTip",
           "now: class {class} of {classes}, from {from} ({fromEnd}) to {to} ({toEnd}); {count} of the "
           "individuals shown fall in it ({all} of all individuals); the bar is {height} pixels high.")},
  };
  // GenoBox describes two different lines. With equal weights the slope through −a, d, +a at 0, 1,
  // 2 is (a − (−a)) ÷ 2 = a: the middle point lies at the mean of the allele counts, so d drops
  // out. With the genotype frequencies as weights the slope is α. For a = 1, d = 0.5, p = 0.6 and
  // α = 0.9 the breeding values are −1.08, −0.18 and 0.72 and the dominance deviations −0.36, 0.24
  // and −0.16. Added in pairs they give −1.44, 0.06 and 0.56, the same mean-centred values as in
  // the value table, so both tables have to keep the same formulas.
  return texts;
}

// Translation has to come before filling: the lookup key is the table's text with its {names}
// still in it, and a text with numbers already in place would match no entry. Where no translation
// exists, translate returns the source text, so the tooltip appears in English with its numbers.
// The context "ToolTip" must stay the same as in the QT_TRANSLATE_NOOP marks above, or no text is
// found. The source text is read as UTF-8, which signs such as "−", "²" and "α" depend on. Names
// that ModelNumbers does not hold, {value} for example, are still in the result.
QString ToolTipTr(const char* text) { return Fill(QCoreApplication::translate("ToolTip", text), ModelNumbers()); }
