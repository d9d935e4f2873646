/*
 * Explains the window's controls by what they stand for and the numbers behind them at that
 * moment, as tooltips, What's This texts, help shortcuts and descriptions for assistive programs.
 * InstallExplanations ties this to a built form: it attaches the Explainer, whose event filter
 * asks ToolTipText for a text, and installs the factory that makes the accessible interfaces.
 * ToolTipText finds a control's row by object name and passes it to the builder for that kind of
 * control, which fills the row's template. The numbers come from the shared ModelState and the
 * model's functions when asked for and are not kept.
 */
#include "explain.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QLoggingCategory>
#include <QShortcut>
#include <QToolTip>
#include <QWhatsThis>
#include <functional>
#include <map>
#include <optional>

#include "bar_encoding.h"
#include "breeding_values.h"
#include "format_fixed.h"
#include "help/tooltip_texts.h"
#include "help/whats_this_texts.h"
#include "help_window.h"
#include "histogram.h"
#include "locus_values.h"
#include "main_window.h"
#include "sample_theory.h"
#include "simulation.h"

// The default level is warnings, so the debug line in Explainer's event filter prints nothing
// until this category is enabled for debug output.
Q_LOGGING_CATEGORY(TooltipLog, "tarnwick.tooltips", QtWarningMsg)

namespace {

// Operands and intermediate results are written with 3 decimals.
constexpr int OperandDecimals = 3;

QString Num(Extended value, int decimals = OperandDecimals) { return FormatFixed(value, decimals); }

QString Utf8(const char* text) { return QString::fromUtf8(text); }

using Numbers = std::map<QString, QString>;

// The template with its {names} replaced by their numbers. A negative number
// that stands as an operand, after an operator or an opening bracket or
// before a square, is put in brackets.
QString Fill(const char* text, const Numbers& numbers) {
  const QString in = Utf8(text);
  QString out;
  for (qsizetype i = 0; i < in.size();) {
    // A "{" with no "}" after it also gives -1 and is copied like an ordinary character.
    const qsizetype end = in[i] == u'{' ? in.indexOf(u'}', i) : -1;
    if (end < 0) {
      out += in[i++];
      continue;
    }
    const QString name = in.mid(i + 1, end - i - 1);
    const auto found = numbers.find(name);
    // A name without a number stays in the text with its braces, so a template that asks for
    // something its caller did not supply shows it openly.
    QString number = found == numbers.end() ? in.mid(i, end - i + 1) : found->second;
    // What precedes the number is judged on the output so far, without trailing spaces. With a =
    // -1.000 and d = -0.500, "{a} × {d}" becomes "-1.000 × (-0.500)": nothing stands before the
    // first number, and "×" stands before the second.
    const QString before = out.trimmed();
    const bool afterOperator = !before.isEmpty() && QStringLiteral("+−×(").contains(before.back());
    // The square must follow the closing brace directly: "{d}²" becomes "(-0.500)²", as without
    // brackets the minus would seem to stand outside the square.
    const bool squared = end + 1 < in.size() && in[end + 1] == u'²';
    if (number.startsWith(u'-') && (afterOperator || squared)) number = u'(' + number + u')';
    out += number;
    i = end + 1;
  }
  return out;
}

QString GeneName(Locus L) { return L == 1 ? QStringLiteral("Gene A") : QStringLiteral("Gene B"); }

// The list counts its rows from 0 and the loci count from 1, so the first row is locus 1, Gene A.
Locus CurrentLocus(const TForm1& form) { return form.Gene->ItemIndex() + 1; }

// Every quantity of locus L that a value box's formula names, from the
// model's own functions.
std::map<QString, Extended> LocusNumbers(Locus L) {
  const TModelState& m = ModelState;
  const LocusParameters x = ParametersOf(L);
  const VarianceComponents v = LocusVariance(x);
  // The keys are the names by which the text tables ask for a quantity, as a placeholder or as a
  // box's value. ValueBoxTip looks the latter up with at(), which throws on a missing key, so a
  // key renamed here must be renamed in the tables too.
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
// prefixed by the gene they belong to. The numbers' clauses ("now: x = 1;
// y = 2.") stand one to a line, each line unbroken.
QString Paragraphs(const QString& what, const QString& formula, const QString& now,
                   const QString& subject) {
  QString html = QStringLiteral("<p><b>%1</b></p>").arg(what.toHtmlEscaped());
  if (!formula.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(formula.toHtmlEscaped());
  if (!now.isEmpty()) {
    // The first letter is cut off and replaced, so the text must begin with "now": it becomes
    // "Now: ..." without a subject and "Gene A now: ..." with one.
    const QString lead = subject.isEmpty() ? QStringLiteral("N") + now.mid(1) : subject + u' ' + now;
    // The part up to the colon is the first line, and the clauses after it are split at "; ",
    // which is dropped. "Gene A now: x = 1; y = 2." gives the lines "Gene A now:", "x = 1" and "y
    // = 2.", so a clause must not contain "; " itself.
    const qsizetype colon = lead.indexOf(QStringLiteral(": "));
    QStringList lines = {lead.left(colon + 1)};
    for (const QString& clause : lead.mid(colon + 2).split(QStringLiteral("; ")))
      lines << QStringLiteral("&nbsp;&nbsp;") + clause.toHtmlEscaped();
    html += QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(lines.join(QStringLiteral("<br>")));
  }
  return html;
}

// Digits after the decimal separator of a box's text.
int DecimalsOf(const QString& text) {
  // Counts the digits at the end of the text: "0.25" gives 2. When the whole text is digits, as in
  // "12", they are no decimals and the result is 0, as it is for an empty text.
  int n = 0;
  for (qsizetype i = text.size() - 1; i >= 0 && text[i].isDigit(); --i) ++n;
  return n == text.size() ? 0 : n;
}

// Null means that the name is not that of a value box; ToolTipText then goes on to the table of
// the other controls.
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

QString ValueBoxTip(const TForm1& form, const TEdit* box, const ValueBoxText& row) {
  // Some boxes belong to a fixed gene; the others follow the gene selected in the list.
  const Locus L = row.gene == BoxGene::A ? 1 : row.gene == BoxGene::B ? 2 : CurrentLocus(form);
  const std::map<QString, Extended> values = LocusNumbers(L);
  Numbers numbers;
  for (const auto& [name, value] : values) numbers[name] = Num(value);
  // One decimal more than the box shows lets the reader see how the box's number was rounded: a
  // box with "0.25" has its value given here with 3 decimals, such as 0.247.
  numbers["value"] = Num(values.at(Utf8(row.value)), DecimalsOf(box->Text()) + 1);
  numbers["shown"] = box->Text();
  return Paragraphs(Utf8(row.what), Utf8(row.formula), Fill(row.now, numbers), GeneName(L));
}

// ------------------------------------------------------------ bars

// What a bar's position stands for, and with how many decimals the window
// writes it. The histogram's scale is its position itself.
struct BarReading {
  const char* bar;
  const BarEncoding* encoding;  // none: the position itself
  int decimals;

  // Both directions and the step treat a missing encoding alike: position 40 of such a bar is the
  // value 40, and a value is rounded to the nearest position on the way back.
  Extended ValueAt(int position) const { return encoding ? encoding->ValueAt(position) : position; }
  int PositionOf(Extended value) const {
    return encoding ? encoding->PositionOf(static_cast<Single>(value)) : Round(value);
  }
  Extended Step() const { return encoding ? encoding->settings.step : ScaleBarSettings.step; }
};

// Bars are matched by object name. A bar without a row here gets no tooltip from BarTip, no text
// from BarValueText and no interface of its own from the factory.
constexpr BarReading BarReadings[] = {
    {"aBar", &aEncoding, aEncoding.settings.decimals},
    {"dBar", &dEncoding, dEncoding.settings.decimals},
    {"pBar", &pEncoding, pEncoding.settings.decimals},
    {"proSpecVarBar", &proSpecVarEncoding, proSpecVarEncoding.settings.decimals},
    {"TrackBar1", nullptr, ScaleBarSettings.decimals},
};

std::optional<BarReading> ReadingOf(const QWidget* bar) {
  for (const BarReading& r : BarReadings)
    if (bar->objectName() == QLatin1String(r.bar)) return r;
  return std::nullopt;
}

QString BarTip(const TForm1& form, const QAbstractSlider* bar, const ControlText& row) {
  const std::optional<BarReading> found = ReadingOf(bar);
  if (!found) return {};
  const BarReading reading = *found;
  Numbers numbers = {{"position", QString::number(bar->value())},
                     {"value", Num(reading.ValueAt(bar->value()), reading.decimals)},
                     {"gene", GeneName(CurrentLocus(form))}};
  // The histogram is computed for the bar's present position. Its limits are numbered from 0 to
  // HistClasses, one more than there are classes, so these two are the outer ends of the whole
  // scale.
  if (bar == form.TrackBar1) {
    const Histogram h = ComputeHistogram(bar->value());
    numbers["lo"] = Num(ClassLimit(h, 0));
    numbers["hi"] = Num(ClassLimit(h, HistClasses));
    numbers["width"] = Num(h.classWidth);
  }
  return Paragraphs(Utf8(row.what), Utf8(row.formula), Fill(row.now, numbers), {});
}

// ------------------------------------------------------------ list, filter

QString GeneTip(const TForm1& form, const ControlText& row) {
  const Locus L = CurrentLocus(form);
  // The decimals are those of the bars that set these parameters, so that a number reads the same
  // in this tooltip as in the bar's own.
  const Numbers numbers = {{"gene", GeneName(L)},
                           {"a", Num(ModelState.a[L], aEncoding.settings.decimals)},
                           {"d", Num(ModelState.d[L], dEncoding.settings.decimals)},
                           {"p", Num(ModelState.p[L], pEncoding.settings.decimals)}};
  return Paragraphs(Utf8(row.what), Utf8(row.formula), Fill(row.now, numbers), {});
}

std::int32_t FilterOf(const TForm1& form, const QWidget* button) {
  // A button's place in this array is its filter number, which SummariseSample, ExpectSample and
  // FilteredClass take: 0 for all individuals, 1 to 3 for Gene A and 4 to 6 for Gene B. Reordering
  // the array would explain the wrong genotype. A widget that is not in it counts as 0.
  const QWidget* buttons[] = {form.gALL, form.gA11, form.gA12, form.gA22,
                              form.gB11, form.gB12, form.gB22};
  for (std::int32_t filter = 0; filter < 7; ++filter)
    if (buttons[filter] == button) return filter;
  return 0;
}

QString FilterTip(const TForm1& form, const QWidget* button, const ControlText& row) {
  const std::int32_t filter = FilterOf(form, button);
  const SampleExpectation expected = ExpectSample(filter);
  Numbers numbers = {{"count", QString::number(SummariseSample(filter).count)},
                     {"expected", Num(expected.count, 1)}};
  // Filter 0 picks no genotype and so has no gene whose frequencies could be named. Its text must
  // do without {p} and {q}, which Fill would leave standing in braces.
  if (filter != 0) {
    const Locus L = FilteredClass(filter).L;
    numbers["p"] = Num(ModelState.p[L]);
    numbers["q"] = Num(AlleleFrequencyA2(ParametersOf(L)));
  }
  return Paragraphs(Utf8(row.what), Utf8(row.formula), Fill(row.now, numbers), {});
}

// ------------------------------------------------------------ plot

QString Cells(const QString& heading, const std::function<Extended(std::int32_t)>& value) {
  QString html = QStringLiteral("<tr><td>%1</td>").arg(heading.toHtmlEscaped());
  // The order of the columns, which must agree with the heading row that PlotTip writes: 22, 12,
  // 11.
  for (std::int32_t code : {A2A2, A1A2, A1A1})
    html += QStringLiteral("<td align=right>&nbsp;&nbsp;%1</td>").arg(Num(value(code)));
  return html + QStringLiteral("</tr>");
}

QString PlotTip(const TForm1& form, const ControlText& row) {
  const Locus L = CurrentLocus(form);
  const TModelState& m = ModelState;
  const LocusParameters x = ParametersOf(L);
  QString html = QStringLiteral("<p><b>%1</b></p>").arg(Utf8(row.what).toHtmlEscaped());
  html += QStringLiteral("<p>%1:</p><table cellspacing=0>").arg(GeneName(L));
  html += QStringLiteral("<tr><td></td><td align=right>&nbsp;&nbsp;22 (A2A2)</td>"
                         "<td align=right>&nbsp;&nbsp;12 (A1A2)</td><td align=right>&nbsp;&nbsp;11 (A1A1)</td></tr>");
  html += Cells(QStringLiteral("True value (red)"), [x](std::int32_t code) { return GenotypicValue(x, code); });
  // Genotype codes run from 1 to 3, whereas RegressionValue counts from 0: A2A2, A1A2 and A1A1 are
  // passed as 0, 1 and 2, the number of A1 alleles.
  html += Cells(QStringLiteral("Regression (blue)"),
                [](std::int32_t code) { return RegressionValue(code - 1); });
  html += Cells(QStringLiteral("Mean-centred (green)"),
                [L](std::int32_t code) { return MeanCentredValue(L, code); });
  html += Cells(QStringLiteral("Frequency"), [x](std::int32_t code) { return GenotypeFrequency(x, code); });
  html += Cells(QStringLiteral("Breeding value"), [L](std::int32_t code) { return BreedingValue(L, code); });
  html += Cells(QStringLiteral("Dominance deviation"),
                [L](std::int32_t code) { return DominanceDeviation(L, code); });
  html += QStringLiteral("</table>");
  // The three values are put in by one call, so a percent sign in the row's text is not taken for
  // a place to fill.
  html += QStringLiteral("<p>%1 Its intercept is %2, its slope %3.</p>")
              .arg(Utf8(row.formula).toHtmlEscaped(), Num(m.regIntercept), Num(m.regSlope));
  html += QStringLiteral("<p>%1</p>").arg(Fill(row.now, {{"alpha", Num(AverageEffect(x))}}).toHtmlEscaped());
  return html;
}

// ------------------------------------------------------------ histogram

// Bars stand on this row of the histogram panel's client area; bar k covers
// the columns BarLeft + 8 (k - 1) to BarLeft + 8 k.
constexpr int HistogramBaseLine = 210;
// ClassAt and the tooltip's area in Explainer both work from these measures, so they agree on
// where a bar is; the measures must match where the histogram is drawn.
constexpr int HistogramBarLeft = 26;
constexpr int HistogramBarStep = 8;

// The class (1 to 25) whose bar column holds the point of the histogram
// panel's client area, if the point lies above the base line over a bar.
std::optional<int> ClassAt(QPoint client) {
  // The height of the bar plays no part, so a class with a short bar or none can still be pointed
  // at. Column 42 gives x = 16 and 16 / 8 + 1 = class 3.
  const int x = client.x() - HistogramBarLeft;
  if (x < 0 || x > HistClasses * HistogramBarStep || client.y() < 0 || client.y() >= HistogramBaseLine)
    return std::nullopt;
  // The right edge of the last bar, x = 200, would come out as class 26; the limit keeps it in
  // class 25.
  return std::min(x / HistogramBarStep, HistClasses - 1) + 1;
}

QString FilterName(std::int32_t filter) {
  if (filter == 0) return QStringLiteral("all individuals");
  const GenotypeClass c = FilteredClass(filter);
  // The codes start at 1, so the first entry is a filler that keeps the code usable as the index.
  const char* names[] = {"", "A2A2", "A1A2", "A1A1"};
  return QStringLiteral("genotype %1 at %2").arg(QLatin1String(names[c.code]), GeneName(c.L));
}

QString ClassTip(const TForm1& form, int k) {
  // The bars share the panel with the rest of the histogram, so their text has a row of its own,
  // apart from the "Panel8" row that HistogramTip uses.
  const ControlText* explained = ControlRow(QStringLiteral("gBar"));
  if (explained == nullptr) return {};
  const ControlText& row = *explained;
  const Histogram h = ComputeHistogram(form.TrackBar1->Position());
  // Classes are counted from 1 for the reader and from 0 in the histogram's arrays.
  const auto i = static_cast<std::size_t>(k - 1);
  // Class k runs from limit k - 1 to limit k. A value on a limit between two classes is described
  // as belonging to the upper one, so that it is counted once; the last class has no class above
  // it and includes both its ends.
  const Numbers numbers = {
      {"class", QString::number(k)},
      {"from", Num(ClassLimit(h, k - 1))},
      {"fromEnd", QStringLiteral("included")},
      {"to", Num(ClassLimit(h, k))},
      {"toEnd", k == HistClasses ? QStringLiteral("included") : QStringLiteral("not included")},
      {"count", QString::number(h.selCount[i])},
      {"all", QString::number(h.allCount[i])},
      {"height", QString::number(h.barHeight[i])},
  };
  // The call of arg applies to the last literal alone, so the finished paragraphs before it are
  // not searched for places to fill.
  return Paragraphs(Utf8(row.what), Utf8(row.formula), Fill(row.now, numbers), {}) +
         QStringLiteral("<p>Shown: %1. Point beside the bars for the sample against the theory.</p>")
             .arg(FilterName(ModelState.genoFilter));
}

QString HistogramTip(const TForm1& form) {
  const ControlText* explained = ControlRow(QStringLiteral("Panel8"));
  if (explained == nullptr) return {};
  const ControlText& row = *explained;
  const std::int32_t filter = ModelState.genoFilter;
  const SampleSummary sample = SummariseSample(filter);
  const SampleExpectation expected = ExpectSample(filter);
  const Histogram h = ComputeHistogram(form.TrackBar1->Position());
  // Individuals beyond the outer limits are in the sample but in no class, so this sum can be
  // smaller than the sample's count; the difference is reported below the table.
  int inClasses = 0;
  for (int k = 0; k < HistClasses; ++k) inClasses += h.selCount[static_cast<std::size_t>(k)];

  QString html = QStringLiteral("<p><b>%1</b></p>").arg(Utf8(row.what).toHtmlEscaped());
  html += QStringLiteral("<p>Shown: %1.</p>").arg(FilterName(filter));
  html += QStringLiteral("<table cellspacing=0><tr><td></td><td align=right>&nbsp;&nbsp;this population</td>"
                         "<td align=right>&nbsp;&nbsp;expected</td></tr>");
  const auto line = [](const QString& what, const QString& sampled, const QString& theory) {
    return QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td align=right>&nbsp;&nbsp;%3</td></tr>")
        .arg(what, sampled, theory);
  };
  html += line(QStringLiteral("Individuals"), QString::number(sample.count),
               QStringLiteral("%1 ± %2").arg(Num(expected.count, 1), Num(expected.countSd, 1)));
  html += line(QStringLiteral("Mean"), Num(sample.mean),
               QStringLiteral("%1 ± %2").arg(Num(expected.mean), Num(expected.meanSe)));
  html += line(QStringLiteral("Variance"), Num(sample.variance), Num(expected.variance));
  html += QStringLiteral("</table>");

  // Where the expected numbers come from.
  const auto genetic = [](Locus L) {
    const VarianceComponents v = LocusVariance(ParametersOf(L));
    return Num(v.additive + v.dominance);
  };
  QString theory;
  if (filter == 0) {
    // With all individuals shown, both loci vary and both add their variance to that of the
    // environment.
    theory = QStringLiteral("Expected: 1000 individuals; mean 0; variance = (VA + VD of Gene A) + "
                            "(VA + VD of Gene B) + Ve = %1 + %2 + %3 = %4.")
                 .arg(genetic(1), genetic(2), Num(ModelState.proSpecVar), Num(expected.variance));
  } else {
    const GenotypeClass c = FilteredClass(filter);
    // The loci are 1 and 2, so 3 minus one of them is the other. The filter fixes the genotype at
    // its own locus, which therefore adds a constant to the mean and nothing to the variance; the
    // other locus still varies and adds to both.
    const Locus other = 3 - c.L;
    const char* frequency[] = {"", "q²", "2pq", "p²"};
    // The first call fills places %1 to %9 and the second %10 and %11. The second also searches
    // what the first put in, so those values must not contain a percent sign with a digit.
    theory = QStringLiteral("Expected: 1000 × %1 = 1000 × %2 = %3 individuals; mean = %4's "
                            "mean-centred value + %5's expected contribution = %6 + %7 = %8; "
                            "variance = (VA + VD of %5) + Ve = %9 + %10 = %11.")
                 .arg(QLatin1String(frequency[c.code]), Num(expected.frequency), Num(expected.count, 1),
                      GeneName(c.L), GeneName(other), Num(expected.genotypeValue),
                      Num(expected.otherGenes), Num(expected.mean), genetic(other))
                 .arg(Num(ModelState.proSpecVar), Num(expected.variance));
  }
  html += QStringLiteral("<p>%1 The ± give one standard deviation of the count and one standard "
                         "error of the mean, the size of the variation from one population to "
                         "the next.</p>")
              .arg(theory.toHtmlEscaped());
  // With 1000 individuals shown and 997 in the classes, the sentence speaks of 3.
  if (inClasses != sample.count)
    html += QStringLiteral("<p>%1 of them lie outside the classes and have no bar.</p>")
                .arg(sample.count - inClasses);
  html += QStringLiteral("<p>%1</p>").arg(Utf8(row.formula).toHtmlEscaped());
  return html;
}

// ------------------------------------------------------------ events

// The point `p` of `from` in the coordinates of `to`, two widgets of one
// window in any relation: either may hold the other, or neither.
QPoint MapBetween(const QWidget* from, const QWidget* to, QPoint p) {
  // The way leads over screen coordinates because QWidget's mapTo and mapFrom ask for one widget
  // to be an ancestor of the other.
  return to->mapFromGlobal(from->mapToGlobal(p));
}

// Shows the tooltip of the control it watches when one is asked for.
class Explainer : public QObject {
 public:
  // The form is the parent and deletes the filter, so nobody else may.
  explicit Explainer(TForm1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // False lets the event go on to the widget itself; true, returned once a tooltip is shown,
    // ends its handling here.
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    // The list's items lie on its viewport, a child of the list.
    QWidget* control = widget == form_.Gene->viewport() ? form_.Gene : widget;
    // ToolTipText expects the point in the control's own coordinates, while the event gives it in
    // those of the widget that received it.
    const QPoint pos = MapBetween(widget, control, help->pos());
    const QString text = ToolTipText(form_, control, pos);
    if (text.isEmpty()) return false;
    // Left empty for controls other than the histogram panel, which ties the tooltip to no
    // particular part of the widget.
    QRect area;
    if (control == form_.Panel8) {
      // The class tooltip holds while the pointer stays over its bar.
      const QWidget* client = form_.Panel8->Client();
      if (const std::optional<int> k = ClassAt(MapBetween(control, client, pos))) {
        // The last bar's right edge, shared with no neighbour, is its own.
        const int left = HistogramBarLeft + HistogramBarStep * (*k - 1);
        const int width = HistogramBarStep + (*k == HistClasses ? 1 : 0);
        area = QRect(MapBetween(client, widget, QPoint(left, 0)), QSize(width, HistogramBaseLine));
      } else {
        area = QRect(MapBetween(control, widget, QPoint(0, 0)), control->size());
      }
    }
    QToolTip::showText(help->globalPos(), text, widget, area);
    qCDebug(TooltipLog).noquote() << "tooltip of" << control->objectName();
    return true;
  }

 private:
  TForm1& form_;
};

// ------------------------------------------------------------ accessibility

// A scroll bar or track bar whose value reads as the parameter it sets.
class BarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  BarAccessible(QAbstractSlider* bar, QAccessible::Role role, BarReading reading)
      : QAccessibleWidget(bar, role), reading_(reading) {}

  // Qt receives the interface as a bare pointer, so the cast to the value interface must be made
  // here: that base does not start at the same address as the object, and without the cast calls
  // would go to the wrong base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    // The same text as BarValueText gives elsewhere, with the bar's own number of decimals,
    // instead of the raw position.
    if (t == QAccessible::Value) return BarValueText(widget());
    return QAccessibleWidget::text(t);
  }

  // Assistive programs deal in the parameter's units throughout: the value, both ends and the step
  // are converted from positions, and a value that is set is converted back.
  QVariant currentValue() const override { return Value(Bar()->value()); }
  // Moves the bar as the platform's own slider interface would: by setting
  // its position.
  void setCurrentValue(const QVariant& value) override {
    Bar()->setValue(reading_.PositionOf(value.toDouble()));
  }
  QVariant maximumValue() const override { return Value(Bar()->maximum()); }
  QVariant minimumValue() const override { return Value(Bar()->minimum()); }
  QVariant minimumStepSize() const override { return static_cast<double>(reading_.Step()); }

 private:
  // The constructor takes a QAbstractSlider and hands it to the base, so the widget is known to be
  // one.
  QAbstractSlider* Bar() const { return static_cast<QAbstractSlider*>(widget()); }
  QVariant Value(int position) const { return static_cast<double>(reading_.ValueAt(position)); }

  BarReading reading_;
};

// The plot or the histogram: its description says what it is and then what
// it shows now.
class SummaryAccessible : public QAccessibleWidget {
 public:
  SummaryAccessible(QWidget* widget, std::function<QString()> summary)
      : QAccessibleWidget(widget, QAccessible::Chart), summary_(std::move(summary)) {}

  QString text(QAccessible::Text t) const override {
    // The summary is made anew on each request, so it follows the model. The fixed part before it
    // is the description that InstallExplanations set on the widget.
    if (t == QAccessible::Description) return widget()->accessibleDescription() + u' ' + summary_();
    return QAccessibleWidget::text(t);
  }

 private:
  std::function<QString()> summary_;
};

// Qt calls this for objects of the whole application. Null means that the object is not handled
// here, and Qt goes on to look for another interface; that is the answer for widgets outside a
// TForm1, for bars without a reading and for ordinary controls.
QAccessibleInterface* ExplainedAccessible(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  auto* form = widget == nullptr ? nullptr : qobject_cast<TForm1*>(widget->window());
  if (form == nullptr) return nullptr;
  if (key == QLatin1String("TScrollBar") || key == QLatin1String("TTrackBar")) {
    auto* bar = qobject_cast<QAbstractSlider*>(widget);
    const std::optional<BarReading> reading = bar == nullptr ? std::nullopt : ReadingOf(bar);
    if (!reading) return nullptr;
    const auto role = key == QLatin1String("TScrollBar") ? QAccessible::ScrollBar : QAccessible::Slider;
    return new BarAccessible(bar, role, *reading);
  }
  if (widget == form->GenoBox) return new SummaryAccessible(widget, [form] { return PlotSummary(*form); });
  if (widget == form->Panel8)
    return new SummaryAccessible(widget, [form] { return HistogramSummary(*form); });
  return nullptr;
}

}  // namespace

// An empty text means no tooltip. The point matters for the histogram panel alone, where it
// decides between the tooltip of one class and that of the whole sample. Value boxes are looked up
// first, and the controls with a builder of their own come before the general tests for sliders
// and radio buttons.
QString ToolTipText(const TForm1& form, const QWidget* control, QPoint pos) {
  const QString name = control->objectName();
  if (const ValueBoxText* row = ValueBoxRow(name)) {
    if (const auto* box = qobject_cast<const TEdit*>(control)) return ValueBoxTip(form, box, *row);
    return {};
  }
  const ControlText* row = ControlRow(name);
  if (row == nullptr) return {};
  if (control == form.Gene) return GeneTip(form, *row);
  if (control == form.GenoBox) return PlotTip(form, *row);
  if (control == form.Panel8) {
    if (const std::optional<int> k = ClassAt(MapBetween(control, form.Panel8->Client(), pos)))
      return ClassTip(form, *k);
    return HistogramTip(form);
  }
  if (const auto* bar = qobject_cast<const QAbstractSlider*>(control)) return BarTip(form, bar, *row);
  if (qobject_cast<const TRadioButton*>(control) != nullptr) return FilterTip(form, control, *row);
  return {};
}

QString BarValueText(const QWidget* widget) {
  const auto* bar = qobject_cast<const QAbstractSlider*>(widget);
  const std::optional<BarReading> reading = bar == nullptr ? std::nullopt : ReadingOf(bar);
  // Covers both a widget that is no slider, null included, and a slider without a row in
  // BarReadings.
  if (!reading) return {};
  return Num(reading->ValueAt(bar->value()), reading->decimals);
}

QString PlotSummary(const TForm1& form) {
  const Locus L = CurrentLocus(form);
  // Writes one quantity for the three genotypes in the order of the columns in PlotTip.
  const auto three = [](const std::function<Extended(std::int32_t)>& value) {
    return QStringLiteral("22: %1, 12: %2, 11: %3").arg(Num(value(A2A2)), Num(value(A1A2)), Num(value(A1A1)));
  };
  return QStringLiteral("%1. True values %2. Regression values %3. Mean-centred values %4.")
      .arg(GeneName(L), three([L](std::int32_t code) { return GenotypicValue(ParametersOf(L), code); }),
           three([](std::int32_t code) { return RegressionValue(code - A2A2); }),
           three([L](std::int32_t code) { return MeanCentredValue(L, code); }));
}

QString HistogramSummary(const TForm1& form) {
  const Histogram h = ComputeHistogram(form.TrackBar1->Position());
  const SampleSummary sample = SummariseSample(ModelState.genoFilter);
  std::size_t fullest = 0;
  // A later class must have more individuals to replace an earlier one, so the lowest class wins a
  // tie: counts of 4, 9 and 9 give index 1, class 2. When no individual is counted, class 1 is
  // named with a count of 0.
  for (std::size_t i = 1; i < h.selCount.size(); ++i)
    if (h.selCount[i] > h.selCount[fullest]) fullest = i;
  const int k = static_cast<int>(fullest) + 1;
  return QStringLiteral("%1 individuals shown, %2. Most in class %3 of 25, from %4 to %5: %6. "
                        "Sample mean %7.")
      .arg(QString::number(sample.count), FilterName(ModelState.genoFilter), QString::number(k),
           Num(ClassLimit(h, k - 1)), Num(ClassLimit(h, k)), QString::number(h.selCount[fullest]),
           Num(sample.mean));
}

// Needs a form whose controls already exist and bear their object names, since the rows of the
// tables are matched to them with findChild; a row that finds no control is passed over.
void InstallExplanations(TForm1& form) {
  auto* explainer = new Explainer(form);
  const auto explain = [&](QWidget* control, const char* what) {
    control->setAccessibleDescription(Utf8(what));
    control->installEventFilter(explainer);
  };
  for (const ValueBoxText& row : ValueBoxTexts())
    if (auto* box = form.findChild<QWidget*>(Utf8(row.box))) explain(box, row.what);
  for (const ControlText& row : ControlTexts())
    if (auto* control = form.findChild<QWidget*>(Utf8(row.control))) explain(control, row.what);
  // The pointer over the list's items is over the viewport, which is not named in the tables and
  // so needs the filter separately; the filter then treats it as the list.
  form.Gene->viewport()->installEventFilter(explainer);

  for (const WhatsThisText& row : WhatsThisTexts())
    if (auto* control = form.findChild<QWidget*>(Utf8(row.control)))
      control->setWhatsThis(Utf8(row.text));

  // The factory serves the whole application, not one window, so the flag is shared by all calls.
  static bool factoryInstalled = false;
  if (!factoryInstalled) {
    QAccessible::installFactory(ExplainedAccessible);
    factoryInstalled = true;
  }
  // Giving a control its accessible name while the window was built made
  // Qt's own interface for it; those of the bars, the plot and the
  // histogram are made afresh, by the factory, when next asked for.
  for (QWidget* control : std::initializer_list<QWidget*>{form.aBar, form.dBar, form.pBar, form.proSpecVarBar,
                                                          form.TrackBar1, form.GenoBox, form.Panel8})
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));

  TForm1* f = &form;
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &form);
  // The focus is looked up when the key is pressed, so the help opens for the control in use then.
  // It may be null, when no widget has the focus.
  QObject::connect(help, &QShortcut::activated, &form, [f] { ShowHelp(*f, HelpSectionOf(*f, QApplication::focusWidget())); });
  auto* whatsThis = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), &form);
  // In this mode a click on a control shows the text given to it by setWhatsThis above.
  QObject::connect(whatsThis, &QShortcut::activated, &form, [] { QWhatsThis::enterWhatsThisMode(); });
}
