/*
 * Turns the present state of the model into explanations: tooltips as HTML, and two summaries as
 * plain text. A simple tooltip finds its row of fixed texts by name, gathers its numbers as
 * strings, and goes through Explained, which translates and fills the texts, to Paragraphs, which
 * escapes and wraps them. The plot and the histogram lay out tables of their own, because their
 * numbers form a grid. A tooltip whose row is not found is an empty string, which the callers take
 * as no tooltip. The functions share ModelState, which they only read, and keep no result between
 * calls.
 */
#include "explain/explanation_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <map>

#include "bar_encoding.h"
#include "breeding_values.h"
#include "explain/bar_reading.h"
#include "explain/help/text_numbers.h"
#include "explain/help/tooltip_texts.h"
#include "histogram.h"
#include "locus_values.h"
#include "names.h"
#include "sample_theory.h"
#include "simulation.h"
#include "text/format_fixed.h"
#include "text/model_texts.h"
#include "text/value_box_format.h"

namespace {

// The texts built here, translated in the context "Explanation".
struct Explanation {
  // The macro's argument is the context under which the translator looks these texts up, so
  // changing it would detach the translations already made for them.
  Q_DECLARE_TR_FUNCTIONS(Explanation)
};

// Operands and intermediate results are written with 3 decimals.
constexpr int OperandDecimals = 3;

QString Num(Extended value, int decimals = OperandDecimals) { return FormatFixed(value, decimals); }

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Every quantity of locus L that a value box's formula names, from the
// model's own functions.
std::map<QString, Extended> LocusNumbers(Locus L) {
  // The keys are the names that the tables write in braces and in a row's `value`, so renaming one
  // means changing the tables too. The values stay unrounded, which lets the caller choose the
  // decimals. GPop, PPop and GPPop are not indexed by locus and are the same for both genes.
  const TModelState& m = ModelState;
  const LocusParameters x = ParametersOf(L);
  const VarianceComponents v = LocusVariance(x);
  return {
      {"a", m.a[L]},          {"d", m.d[L]},          {"p", m.p[L]},
      {"q", AlleleFrequencyA2(x)}, {"minus_a", GenotypicValue(x, A2A2)},
      {"fA2A2", GenotypeFrequency(x, A2A2)}, {"fA1A2", GenotypeFrequency(x, A1A2)},
      {"fA1A1", GenotypeFrequency(x, A1A1)}, {"M", PopulationMean(x)},
      {"mm", m.meanminusa[L]}, {"md", m.meand[L]},    {"mp", m.meanplusa[L]},
      {"gfm", WeightedMeanCentredValue(L, A2A2)}, {"gfd", WeightedMeanCentredValue(L, A1A2)},
      {"gfp", WeightedMeanCentredValue(L, A1A1)},
      {"totval", SumOfGenotypicValues(x)}, {"GPop", m.GPop}, {"PPop", m.PPop},
      {"GPPop", m.GPPop},     {"alpha", AverageEffect(x)},
      {"VA", v.additive},     {"VD", v.dominance},
  };
}

// The three paragraphs of a tooltip: what, formula, and the numbers now,
// prefixed by the gene they belong to ("Gene A now: …"); without a gene,
// `now` begins the paragraph, with a capital ("Now: …"). The numbers' clauses
// ("now: x = 1; y = 2.") stand one to a line, each line unbroken.
QString Paragraphs(const QString& what, const QString& formula, const QString& now,
                   const QString& subject) {
  // The arguments are plain text and are escaped here, so a "<" in a formula is shown as written
  // and markup in the tables would appear literally.
  QString html = QStringLiteral("<p><b>%1</b></p>").arg(what.toHtmlEscaped());
  if (!formula.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(formula.toHtmlEscaped());
  if (!now.isEmpty()) {
    const QString lead = subject.isEmpty() ? now.front().toUpper() + now.mid(1) : subject + u' ' + now;
    // The text must contain ": ", since the first one divides the lead from the clauses. "Gene A
    // now: x = 1; y = 2." gives the lines "Gene A now:", "x = 1" and "y = 2."; the colon stays on
    // the first line, while the space after it and the "; " separators are dropped.
    const qsizetype colon = lead.indexOf(QStringLiteral(": "));
    QStringList lines = {lead.left(colon + 1)};
    for (const QString& clause : lead.mid(colon + 2).split(QStringLiteral("; ")))
      lines << QStringLiteral("&nbsp;&nbsp;") + clause.toHtmlEscaped();
    html += QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(lines.join(QStringLiteral("<br>")));
  }
  return html;
}

// The three paragraphs of a row of the tooltip tables, its `now` filled in
// with `numbers`.
template <class Row>
QString Explained(const Row& row, const Numbers& numbers, const QString& subject = {}) {
  // Translation comes before filling, because the translator knows the text with its braces and
  // not with today's numbers. Only `now` is filled, so a name in braces in `what` or `formula`
  // would be shown as it stands. Fill leaves a name missing from `numbers` in its braces and
  // ignores entries the text does not use.
  return Paragraphs(ToolTipTr(row.what), ToolTipTr(row.formula), Fill(ToolTipTr(row.now), numbers), subject);
}

// The result points into the table itself, so this relies on ValueBoxTexts() giving access to
// lasting rows and not to a temporary copy. An unknown name gives null, which the caller must
// test.
const ValueBoxText* ValueBoxRow(const QString& name) {
  for (const ValueBoxText& row : ValueBoxTexts())
    if (name == Utf8(row.box)) return &row;
  return nullptr;
}

const ControlText* ControlRow(const QString& name) {
  for (const ControlText& row : ControlTexts())
    if (name == Utf8(row.control)) return &row;
  return nullptr;
}

// ------------------------------------------------------------ plot

QString Cells(const QString& heading, const std::function<Extended(std::int32_t)>& value) {
  // Builds one table row by calling `value` once for each genotype. The order of the codes must
  // match the heading loop in PlotToolTip, or the numbers would stand under the wrong genotype.
  QString html = QStringLiteral("<tr><td>%1</td>").arg(heading.toHtmlEscaped());
  for (std::int32_t code : {A2A2, A1A2, A1A1})
    html += QStringLiteral("<td align=right>&nbsp;&nbsp;%1</td>").arg(Num(value(code)));
  return html + QStringLiteral("</tr>");
}

}  // namespace

// ------------------------------------------------------------ value boxes

QString ValueBoxToolTip(const QString& box, Locus gene, const QString& shown) {
  const ValueBoxText* row = ValueBoxRow(box);
  if (row == nullptr) return {};
  // A box tied to one gene describes that gene whichever is current; the others follow `gene`. The
  // paragraph's subject is taken from L too, so the name and the numbers agree.
  const Locus L = row->gene == BoxGene::A ? 1 : row->gene == BoxGene::B ? 2 : gene;
  // Each row's `value` must be a key of this map, because the lookup with at() below throws for a
  // name it does not hold. The extra decimal shows what the box rounds away: a box with 2 decimals
  // gets its value with 3 here.
  const std::map<QString, Extended> values = LocusNumbers(L);
  Numbers numbers;
  for (const auto& [name, value] : values) numbers[name] = Num(value);
  // The value with one decimal more than the box shows.
  numbers["value"] = Num(values.at(Utf8(row->value)), ValueBoxDecimals(box) + 1);
  numbers["shown"] = shown;
  return Explained(*row, numbers, GeneText(L));
}

// ------------------------------------------------------------ bars

QString BarToolTip(const QString& bar, int position, Locus gene) {
  const std::optional<BarReading> reading = BarReadingOf(bar);
  const ControlText* row = ControlRow(bar);
  // Both lookups must succeed: a bar needs a reading for its number and a row for its words.
  if (!reading || row == nullptr) return {};
  Numbers numbers = {{"position", QString::number(position)},
                     {"value", Num(reading->ValueAt(position), reading->decimals)},
                     {"gene", GeneText(gene)}};
  // The scale's tooltip gives the classes it makes.
  if (reading->encoding == nullptr) {
    // Without an encoding the position is the histogram's scale, so the classes are worked out for
    // the position passed in. Limit 0 is the lower end of the first class and limit HistClasses
    // the upper end of the last, so `lo` and `hi` span the whole axis.
    const Histogram h = ComputeHistogram(position);
    numbers["lo"] = Num(ClassLimit(h, 0));
    numbers["hi"] = Num(ClassLimit(h, HistClasses));
    numbers["width"] = Num(h.classWidth);
  }
  return Explained(*row, numbers);
}

// ------------------------------------------------------------ list, filter

QString GeneListToolTip(Locus gene) {
  const ControlText* row = ControlRow(QStringLiteral("Gene"));
  if (row == nullptr) return {};
  // The decimals come from each bar's own settings, so the list writes a, d and p with the same
  // precision as the tooltips of the bars that set them.
  return Explained(*row, {{"gene", GeneText(gene)},
                                  {"a", Num(ModelState.a[gene], aEncoding.settings.decimals)},
                                  {"d", Num(ModelState.d[gene], dEncoding.settings.decimals)},
                                  {"p", Num(ModelState.p[gene], pEncoding.settings.decimals)}});
}

QString FilterButtonToolTip(const QString& button, std::int32_t filter) {
  const ControlText* row = ControlRow(button);
  if (row == nullptr) return {};
  const SampleExpectation expected = ExpectSample(filter);
  Numbers numbers = {{"count", QString::number(SummariseSample(filter).count)},
                     {"expected", Num(expected.count, 1)}};
  // Filter 0 shows all individuals and belongs to no single gene, so p and q are left out and its
  // text must not name them.
  if (filter != 0) {
    const Locus L = FilteredClass(filter).L;
    numbers["p"] = Num(ModelState.p[L]);
    numbers["q"] = Num(AlleleFrequencyA2(ParametersOf(L)));
  }
  return Explained(*row, numbers);
}

// ------------------------------------------------------------ plot

QString PlotToolTip(Locus L) {
  const ControlText* row = ControlRow(QStringLiteral("GenoBox"));
  if (row == nullptr) return {};
  const TModelState& m = ModelState;
  const LocusParameters x = ParametersOf(L);
  QString html = QStringLiteral("<p><b>%1</b></p>").arg(ToolTipTr(row->what).toHtmlEscaped());
  html += QStringLiteral("<p>%1:</p><table cellspacing=0>").arg(GeneText(L));
  html += QStringLiteral("<tr><td></td>");
  for (std::int32_t code : {A2A2, A1A2, A1A1})
    html += QStringLiteral("<td align=right>&nbsp;&nbsp;%1 (%2)</td>")
                .arg(QLatin1String(GenotypeDigits(code)), QLatin1String(GenotypeText(code)));
  html += QStringLiteral("</tr>");
  html += Cells(Explanation::tr("True value (red)"), [x](std::int32_t code) { return GenotypicValue(x, code); });
  // Codes 1 to 3 become 0 to 2 here, the same argument PlotSummary passes as code - A2A2. The call
  // takes no locus, and neither do regIntercept and regSlope below, so this row fits the others
  // only when L is the gene that the stored regression describes.
  html += Cells(Explanation::tr("Regression (blue)"),
                [](std::int32_t code) { return RegressionValue(code - 1); });
  html += Cells(Explanation::tr("Mean-centred (green)"),
                [L](std::int32_t code) { return MeanCentredValue(L, code); });
  html += Cells(Explanation::tr("Frequency"), [x](std::int32_t code) { return GenotypeFrequency(x, code); });
  html += Cells(Explanation::tr("Breeding value"), [L](std::int32_t code) { return BreedingValue(L, code); });
  html += Cells(Explanation::tr("Dominance deviation"),
                [L](std::int32_t code) { return DominanceDeviation(L, code); });
  html += QStringLiteral("</table>");
  // The formula is inserted before escaping, so the whole sentence is escaped once.
  html += QStringLiteral("<p>%1</p>").arg(Explanation::tr("%1 Its intercept is %2, its slope %3.")
                                              .arg(ToolTipTr(row->formula), Num(m.regIntercept), Num(m.regSlope))
                                              .toHtmlEscaped());
  html += QStringLiteral("<p>%1</p>").arg(Fill(ToolTipTr(row->now), {{"alpha", Num(AverageEffect(x))}}).toHtmlEscaped());
  return html;
}

QString PlotSummary(Locus L) {
  // Joins the three values as "digits: value" pairs, naming the genotype each time, since a
  // description read aloud has no column headings.
  const auto three = [](const std::function<Extended(std::int32_t)>& value) {
    QStringList cells;
    for (std::int32_t code : {A2A2, A1A2, A1A1})
      cells << QStringLiteral("%1: %2").arg(QLatin1String(GenotypeDigits(code)), Num(value(code)));
    return cells.join(QStringLiteral(", "));
  };
  return Explanation::tr("%1. True values %2. Regression values %3. Mean-centred values %4.")
      .arg(GeneText(L), three([L](std::int32_t code) { return GenotypicValue(ParametersOf(L), code); }),
           three([](std::int32_t code) { return RegressionValue(code - A2A2); }),
           three([L](std::int32_t code) { return MeanCentredValue(L, code); }));
}

// ------------------------------------------------------------ histogram

QString HistogramClassToolTip(int k, int scale) {
  const ControlText* row = ControlRow(QStringLiteral("gBar"));
  if (row == nullptr) return {};
  const Histogram h = ComputeHistogram(scale);
  // Classes count from 1 and the arrays from 0, so class 1 reads element 0 and lies between limits
  // 0 and 1. Nothing here checks k, which must be from 1 to HistClasses. Only the last class
  // includes its upper limit, as there is no next class to take it.
  const auto i = static_cast<std::size_t>(k - 1);
  const QString included = Explanation::tr("included");
  const Numbers numbers = {
      {"class", QString::number(k)},
      {"from", Num(ClassLimit(h, k - 1))},
      {"fromEnd", included},
      {"to", Num(ClassLimit(h, k))},
      {"toEnd", k == HistClasses ? included : Explanation::tr("not included")},
      {"count", QString::number(h.selCount[i])},
      {"all", QString::number(h.allCount[i])},
      {"height", QString::number(h.barHeight[i])},
  };
  return Explained(*row, numbers) +
         QStringLiteral("<p>%1</p>")
             .arg(Explanation::tr("Shown: %1. Point beside the bars for the sample against the theory.")
                      .arg(FilterDescription(ModelState.genoFilter)));
}

QString HistogramToolTip(int scale) {
  const ControlText* row = ControlRow(QStringLiteral("Panel8"));
  if (row == nullptr) return {};
  const std::int32_t filter = ModelState.genoFilter;
  const SampleSummary sample = SummariseSample(filter);
  const SampleExpectation expected = ExpectSample(filter);
  const Histogram h = ComputeHistogram(scale);
  int inClasses = 0;
  // The classes are summed to compare with the sample's own count further down: with 200
  // individuals shown and 197 in classes, the tooltip adds that 3 have no bar.
  for (int k = 0; k < HistClasses; ++k) inClasses += h.selCount[static_cast<std::size_t>(k)];

  QString html = QStringLiteral("<p><b>%1</b></p>").arg(ToolTipTr(row->what).toHtmlEscaped());
  html += QStringLiteral("<p>%1</p>").arg(Explanation::tr("Shown: %1.").arg(FilterDescription(filter)));
  html += QStringLiteral("<table cellspacing=0><tr><td></td><td align=right>&nbsp;&nbsp;%1</td>"
                         "<td align=right>&nbsp;&nbsp;%2</td></tr>")
              .arg(Explanation::tr("this population"), Explanation::tr("expected"));
  const auto line = [](const QString& what, const QString& sampled, const QString& theory) {
    return QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td align=right>&nbsp;&nbsp;%3</td></tr>")
        .arg(what, sampled, theory);
  };
  html += line(Explanation::tr("Individuals"), QString::number(sample.count),
               QStringLiteral("%1 ± %2").arg(Num(expected.count, 1), Num(expected.countSd, 1)));
  html += line(Explanation::tr("Mean"), Num(sample.mean),
               QStringLiteral("%1 ± %2").arg(Num(expected.mean), Num(expected.meanSe)));
  html += line(Explanation::tr("Variance"), Num(sample.variance), Num(expected.variance));
  html += QStringLiteral("</table>");

  // Where the expected numbers come from.
  const auto genetic = [](Locus L) {
    // The sum is formatted, not its parts: 0.1006 and 0.2006 give 0.301, where adding the two
    // rounded parts would give 0.302. For the same reason the printed terms of a formula can
    // differ from its printed total in the last digit.
    const VarianceComponents v = LocusVariance(ParametersOf(L));
    return Num(v.additive + v.dominance);
  };
  QString theory;
  if (filter == 0) {
    theory = Explanation::tr("Expected: %1 individuals; mean 0; variance = (VA + VD of %2) + "
                             "(VA + VD of %3) + Ve = %4 + %5 + %6 = %7.")
                 .arg(QString::number(PopSize), GeneText(1), GeneText(2), genetic(1), genetic(2),
                      Num(ModelState.proSpecVar), Num(expected.variance));
  } else {
    // A filter on a genotype class fixes one gene, which then adds a constant to the mean and
    // nothing to the variance, so only the other gene's variance and Ve remain. The loci are 1 and
    // 2, so 3 - c.L turns either into the other.
    const GenotypeClass c = FilteredClass(filter);
    const Locus other = 3 - c.L;
    // Indexed by genotype code, which starts at 1; the empty first entry keeps q², 2pq and p² at
    // 1, 2 and 3.
    const char* frequency[] = {"", "q²", "2pq", "p²"};
    // The first arg call fills %1 to %9 in one pass, with %1 used twice, and the second fills %10
    // to %12. Arguments go to the lowest markers left, so their order across both calls must
    // follow the numbering.
    theory = Explanation::tr("Expected: %1 × %2 = %1 × %3 = %4 individuals; mean = %5's "
                             "mean-centred value + %6's expected contribution = %7 + %8 = %9; "
                             "variance = (VA + VD of %6) + Ve = %10 + %11 = %12.")
                 .arg(QString::number(PopSize), QString::fromUtf8(frequency[c.code]), Num(expected.frequency),
                      Num(expected.count, 1), GeneText(c.L), GeneText(other), Num(expected.genotypeValue),
                      Num(expected.otherGenes), Num(expected.mean))
                 .arg(genetic(other), Num(ModelState.proSpecVar), Num(expected.variance));
  }
  html += QStringLiteral("<p>%1</p>")
              .arg(Explanation::tr("%1 The ± give one standard deviation of the count and one standard "
                                   "error of the mean, the size of the variation from one population to "
                                   "the next.")
                       .arg(theory)
                       .toHtmlEscaped());
  if (inClasses != sample.count)
    html += QStringLiteral("<p>%1</p>")
                .arg(Explanation::tr("%1 of them lie outside the classes and have no bar.").arg(sample.count - inClasses));
  html += QStringLiteral("<p>%1</p>").arg(ToolTipTr(row->formula).toHtmlEscaped());
  return html;
}

QString HistogramSummary(int scale) {
  const Histogram h = ComputeHistogram(scale);
  const SampleSummary sample = SummariseSample(ModelState.genoFilter);
  // The strict comparison keeps the first of equally full classes: counts 4, 9, 9 give index 1,
  // reported as class 2. When no class holds anyone, it stays at class 1 with a count of 0.
  std::size_t fullest = 0;
  for (std::size_t i = 1; i < h.selCount.size(); ++i)
    if (h.selCount[i] > h.selCount[fullest]) fullest = i;
  const int k = static_cast<int>(fullest) + 1;
  return Explanation::tr("%1 individuals shown, %2. Most in class %3 of %4, from %5 to %6: %7. "
                         "Sample mean %8.")
      .arg(QString::number(sample.count), FilterDescription(ModelState.genoFilter), QString::number(k),
           QString::number(HistClasses), Num(ClassLimit(h, k - 1)), Num(ClassLimit(h, k)),
           QString::number(h.selCount[fullest]), Num(sample.mean));
}
