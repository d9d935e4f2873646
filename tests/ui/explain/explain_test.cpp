// The window explaining itself, asked as a user asks: tooltips through the
// tooltip event, What's This? through Shift+F1 and a click, the help window
// through F1 and the context menu, and what a screen reader reads.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <QWhatsThis>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "explain/explain.h"
#include "explain/help_window.h"
#include "extended_in_tests.h"
#include "fresh_window.h"
#include "histogram.h"
#include "marking_translator.h"
#include "menu_action.h"
#include "model_state.h"
#include "qstring_in_tests.h"
#include "random_source.h"
#include "text/language.h"
#include "window/filter_buttons.h"
#include "window/histogram_bars.h"
#include "window/main_window.h"
#include "window/window_layout.h"

namespace {

// ------------------------------------------------------------ reading texts

QString PlainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText().replace(QChar::Nbsp, u' ');
}

// A number as the window writes it, with either decimal separator.
std::optional<long double> ParseNumber(QString text) {
  text = text.trimmed().replace(u',', u'.');
  static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  return std::stold(text.toStdString());
}

// Evaluates an expression of numbers, +, − (U+2212), ×, ² and brackets, as a
// tooltip writes its formulas with the numbers filled in; nothing when the
// text holds anything else (a name like "α" or "2pq").
class Expression {
 public:
  static std::optional<long double> Evaluate(const QString& text) {
    Expression e(text);
    const std::optional<long double> value = e.Sum();
    e.Skip();
    if (!value || e.at_ != e.text_.size()) return std::nullopt;
    return value;
  }

 private:
  explicit Expression(const QString& text) : text_(text) {}

  void Skip() {
    while (at_ < text_.size() && text_[at_].isSpace()) ++at_;
  }
  bool Take(QChar c) {
    Skip();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  std::optional<long double> Sum() {
    std::optional<long double> value = Product();
    while (value) {
      if (Take(u'+')) {
        const auto right = Product();
        value = right ? std::optional(*value + *right) : std::nullopt;
      } else if (Take(u'−')) {
        const auto right = Product();
        value = right ? std::optional(*value - *right) : std::nullopt;
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<long double> Product() {
    std::optional<long double> value = Factor();
    while (value && Take(u'×')) {
      const auto right = Factor();
      value = right ? std::optional(*value * *right) : std::nullopt;
    }
    return value;
  }
  std::optional<long double> Factor() {
    if (Take(u'−')) {
      const auto value = Factor();
      return value ? std::optional(-*value) : std::nullopt;
    }
    std::optional<long double> value;
    if (Take(u'(')) {
      value = Sum();
      if (!Take(u')')) return std::nullopt;
    } else {
      Skip();
      static const QRegularExpression number(QStringLiteral("-?\\d+([.,]\\d+)?"));
      const QRegularExpressionMatch m =
          number.match(text_, at_, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
      if (!m.hasMatch()) return std::nullopt;
      value = ParseNumber(m.captured());
      at_ += m.capturedLength();
    }
    if (value && Take(u'²')) *value *= *value;
    return value;
  }

  QString text_;
  qsizetype at_ = 0;
};

// ------------------------------------------------------------ fixture

class Explain : public ActiveWindow {
 protected:
  void TearDown() override {
    QToolTip::hideText();
    QWhatsThis::hideText();
    if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
    ActiveWindow::TearDown();
  }

  // The tooltip that the window shows when one is asked for over `control`
  // at `at` (its centre by default), as the user reads it.
  QString ToolTip(QWidget* control, std::optional<QPoint> at = std::nullopt) {
    QToolTip::hideText();
    const QPoint pos = at.value_or(control->rect().center());
    QHelpEvent event(QEvent::ToolTip, pos, control->mapToGlobal(pos));
    QApplication::sendEvent(control, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  // A point in the histogram panel over the bar of class k, `column` (1 to
  // 7) pixels right of the column it shares with the bar to its left.
  QPoint OverBar(int k, int column = 4) const {
    return form->Panel8->Client()->mapTo(form->Panel8, QPoint(HistogramBars::Left(k) + column, 120));
  }

  // Every control with a tooltip, at one point each; the histogram at every
  // bar and beside them.
  std::vector<std::pair<QWidget*, QPoint>> EveryToolTipPlace() const {
    std::vector<std::pair<QWidget*, QPoint>> places;
    const QList<QWidget*> all = form->findChildren<QWidget*>();
    for (QWidget* w : all)
      if (!w->accessibleDescription().isEmpty()) places.emplace_back(w, w->rect().center());
    for (int k = 1; k <= HistClasses; ++k) places.emplace_back(form->Panel8, OverBar(k));
    places.emplace_back(form->Panel8, QPoint(8, 100));
    return places;
  }
};

// ------------------------------------------------------------ value boxes

// A value box, its gene (0: the current one), its decimals, and its
// quantity, computed here from ModelState on its own.
struct BoxCase {
  TEdit* TForm1::*box;
  int gene;
  int decimals;
  std::function<long double(int L)> value;
};

long double A(int L) { return ModelState.a[L]; }
long double D(int L) { return ModelState.d[L]; }
long double P(int L) { return ModelState.p[L]; }
long double Q(int L) { return 1 - P(L); }
long double Mean(int L) { return A(L) * (P(L) - Q(L)) + 2 * P(L) * Q(L) * D(L); }
long double Alpha(int L) { return A(L) + D(L) * (Q(L) - P(L)); }

std::vector<BoxCase> BoxCases() {
  return {
      {&TForm1::alabel, 0, 2, A},
      {&TForm1::dlabel, 0, 2, D},
      {&TForm1::p1Box, 0, 3, P},
      {&TForm1::p2Box, 0, 3, Q},
      {&TForm1::a2a2Box, 0, 3, [](int L) { return Q(L) * Q(L); }},
      {&TForm1::a1a2Box, 0, 3, [](int L) { return 2 * P(L) * Q(L); }},
      {&TForm1::a1a1Box, 0, 3, [](int L) { return P(L) * P(L); }},
      {&TForm1::PPopBox, 0, 3, [](int L) { return Q(L) * Q(L) + 2 * P(L) * Q(L) + P(L) * P(L); }},
      {&TForm1::minusaBox, 0, 3, [](int L) { return -A(L); }},
      {&TForm1::dBox, 0, 3, D},
      {&TForm1::plusaBox, 0, 3, A},
      {&TForm1::totvalBox, 0, 3, [](int L) { return -A(L) + D(L) + A(L); }},
      {&TForm1::meanminusaBox, 0, 3, [](int L) { return -A(L) - Mean(L); }},
      {&TForm1::meandBox, 0, 3, [](int L) { return D(L) - Mean(L); }},
      {&TForm1::meanplusaBox, 0, 3, [](int L) { return A(L) - Mean(L); }},
      {&TForm1::GPopBox, 0, 3, [](int L) { return D(L) - 3 * Mean(L); }},
      {&TForm1::gfminaBox, 0, 3, [](int L) { return Q(L) * Q(L) * ModelState.meanminusa[L]; }},
      {&TForm1::gfdBox, 0, 3, [](int L) { return 2 * P(L) * Q(L) * ModelState.meand[L]; }},
      {&TForm1::gfplusaBox, 0, 3, [](int L) { return P(L) * P(L) * ModelState.meanplusa[L]; }},
      {&TForm1::GPPopBox, 0, 3, [](int) { return 0.0L; }},
      {&TForm1::qtlVarA, 1, 2, [](int) { return 2 * P(1) * Q(1) * Alpha(1) * Alpha(1); }},
      {&TForm1::qtlVarB, 2, 2, [](int) { return 2 * P(2) * Q(2) * Alpha(2) * Alpha(2); }},
      {&TForm1::qtlDVarA, 1, 2, [](int) { return std::pow(2 * P(1) * Q(1) * D(1), 2.0L); }},
      {&TForm1::qtlDVarB, 2, 2, [](int) { return std::pow(2 * P(2) * Q(2) * D(2), 2.0L); }},
  };
}

// Every value box's tooltip, for several parameter sets of both genes and
// both decimal separators: it shows the box's text; every formula in it,
// evaluated here from the numbers it shows, gives the result it states; and
// the result is the box's quantity, computed here from ModelState, with one
// decimal more than the box, whose text it rounds to.
TEST_F(Explain, ValueBoxToolTipsFillTheirFormulasWithThePresentNumbers) {
  const struct {
    int gene, aPos, dPos, pPos;
  } sets[] = {
      {1, 50, 50, 50},   // start-up
      {1, 3, 30, 30},    // M = -0.18; gfmina just above 0.0735
      {2, 100, 100, 25}, // largest additive variance
      {2, 1, 50, 51},    // tiny negative mean-centred values
      {1, 0, 0, 20},     // a = 0, d = -1
  };
  for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
    SetDecimalSeparator(separator);
    for (const auto& set : sets) {
      ChooseGene(set.gene);
      SetBars(set.aPos, set.dPos, set.pPos);
      for (const BoxCase& c : BoxCases()) {
        TEdit* box = (*form).*c.box;
        const int L = c.gene == 0 ? set.gene : c.gene;
        SCOPED_TRACE(testing::Message() << box->objectName().toStdString() << " gene " << set.gene << " a "
                                        << set.aPos << " d " << set.dPos << " p " << set.pPos << " '"
                                        << separator.toLatin1() << "'");
        const QString tip = PlainText(ToolTip(box));
        ASSERT_FALSE(tip.isEmpty());
        EXPECT_FALSE(tip.contains(u'{')) << tip.toStdString();
        const QStringList lines = tip.split(u'\n');
        EXPECT_EQ(lines.first(), box->accessibleDescription());
        EXPECT_EQ(lines.last().trimmed(), "shown as " + box->Text() + ".");
        EXPECT_TRUE(lines.contains(L == 1 ? "Gene A now:" : "Gene B now:"));

        const long double expected = c.value(L);
        EXPECT_EQ(box->Text(), FormatFixed(FromLongDouble(expected), c.decimals));

        // The clauses after "now:", each "name = expression = result".
        const qsizetype now = lines.indexOf(QRegularExpression(QStringLiteral("Gene [AB] now:")));
        ASSERT_GE(now, 0);
        // The intermediate results that a clause names, computed here.
        const std::map<QString, long double> intermediate = {{"M", Mean(L)}, {"α", Alpha(L)}};
        std::optional<long double> result;
        QString resultText;
        for (qsizetype i = now + 1; i < lines.size() - 1; ++i) {
          const QStringList parts = lines[i].trimmed().split(QStringLiteral(" = "));
          resultText = parts.last();
          result = ParseNumber(resultText);
          ASSERT_TRUE(result) << lines[i].toStdString();
          if (const auto named = intermediate.find(parts.first()); named != intermediate.end() && i < lines.size() - 2) {
            EXPECT_EQ(resultText, FormatFixed(FromLongDouble(named->second), 3)) << lines[i].toStdString();
          }
          // A formula filled in with rounded numbers gives its result within
          // what their rounding allows.
          for (const QString& part : parts.mid(0, parts.size() - 1)) {
            if (const std::optional<long double> value = Expression::Evaluate(part)) {
              EXPECT_NEAR(*value, *result, 0.0025L) << lines[i].toStdString();
            }
          }
        }
        // The last clause's result is the box's quantity, with one decimal
        // more than the box.
        ASSERT_TRUE(result);
        EXPECT_EQ(resultText, FormatFixed(FromLongDouble(expected), c.decimals + 1));
      }
    }
  }
}

// The numbers as a reader reads them, worked by hand for Gene A with
// a = 0.03, d = −0.4, p = 0.3 (q = 0.7, M = −0.18, α = −0.13) and Gene B
// with p = 0.8: a negative number after an operator or squared stands in
// brackets, and each filter button multiplies its own gene's frequencies.
TEST_F(Explain, FilledFormulasShowEachNumberInItsPlace) {
  ChooseGene(2);
  SetBars(50, 50, 80);
  ChooseGene(1);
  SetBars(3, 30, 30);
  const struct {
    QWidget* control;
    QStringList lines;
  } cases[] = {
      {form->meandBox,
       {"M = 0.030 × (0.300 − 0.700) + 2 × 0.300 × 0.700 × (-0.400) = -0.180",
        "d − M = -0.400 − (-0.180) = -0.2200"}},
      {form->qtlVarA,
       {"α = 0.030 + (-0.400) × (0.700 − 0.300) = -0.130", "VA = 2 × 0.300 × 0.700 × (-0.130)² = 0.007"}},
      {form->qtlDVarA, {"VD = (2 × 0.300 × 0.700 × (-0.400))² = 0.028"}},
      {form->gA11, {"1000 × 0.700² = 490.0"}},
      {form->gA12, {"1000 × 2 × 0.300 × 0.700 = 420.0"}},
      {form->gA22, {"1000 × 0.300² = 90.0"}},
      {form->gB11, {"1000 × 0.200² = 40.0"}},
      {form->gB12, {"1000 × 2 × 0.800 × 0.200 = 320.0"}},
      {form->gB22, {"1000 × 0.800² = 640.0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    QStringList lines = PlainText(ToolTip(c.control)).split(u'\n');
    for (QString& line : lines) line = line.trimmed();
    for (const QString& line : c.lines)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
  }
}

// ------------------------------------------------------------ histogram

TEST_F(Explain, HistogramToolTipsShowTheSampleAgainstTheTheory) {
  SetBars(70, 80, 30);  // Gene A: a = 0.7, d = 0.6, p = 0.3
  ChooseGene(2);
  SetBars(40, 30, 60);  // Gene B: a = 0.4, d = -0.4, p = 0.6
  // The variance expected of the individuals shown, worked by hand with the
  // residual variance of 0.2: Gene A has α = 0.7 + 0.6 × 0.4 = 0.94,
  // VA = 2 × 0.3 × 0.7 × 0.94² = 0.371112 and VD = (2 × 0.3 × 0.7 × 0.6)² =
  // 0.063504; Gene B has α = 0.4 − 0.4 × (−0.2) = 0.48, VA = 2 × 0.6 × 0.4 ×
  // 0.48² = 0.110592 and VD = (2 × 0.6 × 0.4 × 0.4)² = 0.036864. A genotype
  // of one gene leaves the other gene's variance and the residual.
  const char* const expectedVariance[] = {"0.782", "0.347", "0.347", "0.347", "0.635", "0.635", "0.635"};
  for (int filter = 0; filter <= 6; ++filter) {
    SCOPED_TRACE(filter);
    QTest::mouseClick(FilterButton(*form, filter), Qt::LeftButton);
    ASSERT_EQ(ModelState.genoFilter, filter);

    // The individuals shown and their phenotypes, directly.
    int n = 0;
    long double sum = 0;
    for (int i = 0; i < PopSize; ++i) {
      const bool shown = filter == 0 || ModelState.indGeno[i][filter <= 3 ? 1 : 2] == (filter - 1) % 3 + 1;
      if (!shown) continue;
      ++n;
      sum += ModelState.indPhen[i];
    }
    const long double mean = sum / n;
    long double squares = 0;
    for (int i = 0; i < PopSize; ++i) {
      const bool shown = filter == 0 || ModelState.indGeno[i][filter <= 3 ? 1 : 2] == (filter - 1) % 3 + 1;
      if (shown) squares += (ModelState.indPhen[i] - mean) * (ModelState.indPhen[i] - mean);
    }
    const long double variance = squares / (n - 1);

    // What the model expects: 1000 times the Hardy-Weinberg frequency.
    long double frequency = 1;
    if (filter != 0) {
      const long double p = ModelState.p[filter <= 3 ? 1 : 2];
      const long double f[] = {(1 - p) * (1 - p), 2 * p * (1 - p), p * p};
      frequency = f[(filter - 1) % 3];
    }

    const QString panel = PlainText(ToolTip(form->Panel8, QPoint(8, 100)));
    EXPECT_TRUE(panel.contains(QRegularExpression(
        QStringLiteral("Individuals\\s+%1\\s+%2 ± ").arg(n).arg(QRegularExpression::escape(FormatFixed(FromLongDouble(1000 * frequency), 1))))))
        << panel.toStdString();
    EXPECT_TRUE(panel.contains(QRegularExpression(QStringLiteral("Mean\\s+%1\\s").arg(QRegularExpression::escape(FormatFixed(FromLongDouble(mean), 3))))))
        << panel.toStdString();
    EXPECT_TRUE(panel.contains(QRegularExpression(QStringLiteral("Variance\\s+%1\\s+%2\\s").arg(
        QRegularExpression::escape(FormatFixed(FromLongDouble(variance), 3)), QLatin1String(expectedVariance[filter])))))
        << panel.toStdString();

    // The theory names the Hardy-Weinberg frequency of the genotype shown.
    const char* const frequencyName[] = {"", "q²", "2pq", "p²"};
    if (filter != 0) {
      EXPECT_TRUE(panel.contains(
          QStringLiteral("Expected: 1000 × %1 = ").arg(QString::fromUtf8(frequencyName[(filter - 1) % 3 + 1]))))
          << panel.toStdString();
    }

    // The filter button says the same numbers.
    const QString button = PlainText(ToolTip(FilterButton(*form, filter)));
    if (filter == 0) {
      EXPECT_TRUE(button.contains(QStringLiteral("%1 individuals").arg(n))) << button.toStdString();
    } else {
      EXPECT_TRUE(button.contains(
          QStringLiteral("= %1\n  this population has %2.").arg(FormatFixed(FromLongDouble(1000 * frequency), 1)).arg(n)))
          << button.toStdString();
    }

    // Every bar: its class and the model's counts in it.
    const Histogram h = ComputeHistogram(form->TrackBar1->Position());
    for (int k = 1; k <= HistClasses; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      const QString tip = PlainText(ToolTip(form->Panel8, OverBar(k, k % 2 == 0 ? 1 : 7)));
      EXPECT_TRUE(tip.contains(QStringLiteral("class %1 of 25, from %2 (included) to %3 (%4)")
                                   .arg(k)
                                   .arg(FormatFixed(ClassLimit(h, k - 1), 3), FormatFixed(ClassLimit(h, k), 3),
                                        k == HistClasses ? "included" : "not included")))
          << k << tip.toStdString();
      EXPECT_TRUE(tip.contains(QStringLiteral("%1 of the individuals shown fall in it (%2 of all individuals)")
                                   .arg(h.selCount[i])
                                   .arg(h.allCount[i])))
          << k << tip.toStdString();
      EXPECT_TRUE(tip.contains(QStringLiteral("the bar is %1 pixels high").arg(form->gBar[i]->Height())));
    }
  }
}

// A class's tooltip stays while the pointer moves over its bar, to the last
// column of the last bar, which has no neighbour to share it with, and goes
// when the pointer leaves the bar.
TEST_F(Explain, AClassToolTipStaysOverItsWholeBar) {
  const struct {
    int k, from, to;
    bool stays;
  } moves[] = {
      {25, 0, 8, true}, {25, 0, 9, false}, {24, 0, 7, true}, {24, 0, 8, false}, {1, 7, 0, true}, {1, 0, -1, false},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(testing::Message() << "class " << m.k << " from column " << m.from << " to " << m.to);
    const QString tip = ToolTip(form->Panel8, OverBar(m.k, m.from));
    ASSERT_TRUE(tip.contains(QStringLiteral("class %1 of 25").arg(m.k)));
    const QPoint to = OverBar(m.k, m.to);
    QMouseEvent move(QEvent::MouseMove, to, form->Panel8->mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->Panel8, &move);
    QTest::qWait(500);  // a tooltip told to go fades out after 300 ms
    EXPECT_EQ(QToolTip::isVisible(), m.stays);
    if (m.stays) EXPECT_EQ(QToolTip::text(), tip);
  }
}

// ------------------------------------------------------------ plot

// The plot's tooltip: a table of the current gene's values under their
// genotypes 22, 12 and 11, and the regression line, worked by hand. The
// regression is the least-squares line through the three true values
// −a, d and a: slope a, and d / 3 at the heterozygote.
TEST_F(Explain, PlotToolTipShowsEachValueUnderItsGenotype) {
  const struct {
    int gene, aPos, dPos, pPos;
    QStringList rows;
  } cases[] = {
      // a = 0.7, d = 0.6, p = 0.3: M = −0.28 + 0.252 = −0.028, α = 0.94.
      {1, 70, 80, 30,
       {"True value (red) -0.700 0.600 0.700", "Regression (blue) -0.500 0.200 0.900",
        "Mean-centred (green) -0.672 0.628 0.728", "Frequency 0.490 0.420 0.090",
        "Breeding value -0.564 0.376 1.316", "Dominance deviation -0.108 0.252 -0.588",
        "Its intercept is -0.500, its slope 0.700.", "α = a + d(q − p) = 0.940;"}},
      // a = 0.4, d = −0.4, p = 0.6: M = 0.08 − 0.192 = −0.112, α = 0.48.
      {2, 40, 30, 60,
       {"True value (red) -0.400 -0.400 0.400", "Regression (blue) -0.533 -0.133 0.267",
        "Mean-centred (green) -0.288 -0.288 0.512", "Frequency 0.160 0.480 0.360",
        "Breeding value -0.576 -0.096 0.384", "Dominance deviation 0.288 -0.192 0.128",
        "Its intercept is -0.533, its slope 0.400.", "α = a + d(q − p) = 0.480;"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gene);
    ChooseGene(c.gene);
    SetBars(c.aPos, c.dPos, c.pPos);
    const QString tip = PlainText(ToolTip(form->GenoBox)).simplified();
    EXPECT_TRUE(tip.contains(c.gene == 1 ? "Gene A:" : "Gene B:")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("22 (A2A2) 12 (A1A2) 11 (A1A1)")) << tip.toStdString();
    for (const QString& row : c.rows) EXPECT_TRUE(tip.contains(row)) << row.toStdString() << "\n" << tip.toStdString();
  }
}

// ------------------------------------------------------------ bars

// A bar's tooltip and What's This text give its parameter's range and step
// as the user reads them, and the tooltip the value that its present
// position stands for. The range and step are written with "." and "−"
// whatever the window's separator; the present value takes the separator.
TEST_F(Explain, BarsExplainTheirRangeStepAndPresentValue) {
  const struct {
    QAbstractSlider* bar;
    int position;
    const char* formula;    // a line of the tooltip
    const char* whatsThis;  // in the What's This text
    const char* now;        // in the tooltip, with "." for the separator
  } bars[] = {
      {form->aBar, 37, "a = position × 0.01: from 0.00 to 1.00 in steps of 0.01.",
       "From 0.00 to 1.00 in steps of 0.01; the arrow keys", "position 37, a = 0.37 (Gene A)"},
      {form->dBar, 13, "d = (position − 50) × 0.02: from −1.00 to 1.00 in steps of 0.02.",
       "From −1.00 to 1.00 in steps of 0.02. d = 0 means", "position 13, d = -0.74 (Gene A)"},
      {form->pBar, 3, "p = position × 0.01: from 0.00 to 1.00 in steps of 0.01; q = 1 − p.",
       "q = 1 − p. From 0.00 to 1.00 in steps of 0.01.", "position 3, p = 0.030 (Gene A)"},
      {form->proSpecVarBar, 7, "Ve = position × 0.02: from 0.00 to 0.40 in steps of 0.02.",
       "From 0.00 to 0.40 in steps of 0.02; the value", "position 7, Ve = 0.14"},
      {form->TrackBar1, 10, "s = position: from 1 to 10 in steps of 1; the 25 classes cover −1.1 × s to +1.1 × s.",
       "s from 1 to 10; the 25 classes cover", "s = 10\n  the classes run from -11.000 to 11.000, each 0.880 wide"},
  };
  for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
    SetDecimalSeparator(separator);
    for (const auto& b : bars) {
      SCOPED_TRACE(b.bar->objectName().toStdString() + " with " + QString(separator).toStdString());
      b.bar->setValue(b.position);
      const QString tip = PlainText(ToolTip(b.bar));
      EXPECT_TRUE(tip.split(u'\n').contains(QString::fromUtf8(b.formula))) << tip.toStdString();
      EXPECT_TRUE(tip.contains(QString::fromUtf8(b.now).replace(u'.', separator))) << tip.toStdString();
      const QString whatsThis = PlainText(b.bar->whatsThis()).simplified();
      EXPECT_TRUE(whatsThis.contains(QString::fromUtf8(b.whatsThis))) << whatsThis.toStdString();
    }
  }
  SetDecimalSeparator(u'.');
}

// The texts that name how many individuals the population has, how many
// classes the histogram and how high its fullest bar is, in English and in
// a translation, which writes the same numbers.
TEST_F(Explain, TextsGiveThePopulationTheClassesAndTheFullBar) {
  const QString whatsThis = QStringLiteral("What's This");
  const QPoint besideTheBars(8, 100);
  const struct {
    QWidget* control;
    QString where;  // the tooltip, else the What's This text
    const char* text;
    QPoint at = {-1, -1};  // where the tooltip is asked for: the control's centre
  } texts[] = {
      {form->gALL, {}, "All 1000 individuals, whatever their genotypes."},
      {form->gA11, {}, "Expected number: 1000 × q² (Hardy–Weinberg), with q of Gene A."},
      {form->gB12, {}, "Now: 1000 × 2 × 0.500 × 0.500 = 500.0"},
      {form->Panel8, {}, "Histogram of the phenotypes of the 1000 simulated individuals, in 25 classes.", besideTheBars},
      {form->Panel8, {}, "A bar's height is 200 pixels × (individuals shown in the class)", OverBar(3)},
      {form->Panel8, {}, "Now: class 3 of 25, from", OverBar(3)},
      {form->gALL, whatsThis, "Shows the phenotypes of all 1000 individuals."},
      {form->a2a2Box, whatsThis, "against 1000 times these frequencies."},
      {form->gA12, whatsThis, "compares their number with 1000 times the Hardy–Weinberg frequency"},
      {form->Panel8, whatsThis, "of the 1000 simulated individuals in 25 classes."},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.control->objectName().toStdString() + " " + t.where.toStdString());
    const std::optional<QPoint> at = t.at == QPoint(-1, -1) ? std::nullopt : std::optional(t.at);
    const QString shown = PlainText(t.where.isEmpty() ? ToolTip(t.control, at) : t.control->whatsThis()).simplified();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(t.text))) << shown.toStdString();
  }

  // German, with the window's decimal comma: the numbers of the sentences
  // stay as the translation writes them.
  UseLanguage(QStringLiteral("de"), Numbers::System);
  SetDecimalSeparator(u',');
  const QString d = PlainText(ToolTip(form->dBar));
  const QString filter = PlainText(ToolTip(form->gA22));
  UseLanguage(QStringLiteral("en"), Numbers::System);
  SetDecimalSeparator(u'.');
  EXPECT_TRUE(d.contains(QString::fromUtf8("d = (Position − 50) × 0.02: von −1.00 bis 1.00 in Schritten von 0.02.")))
      << d.toStdString();
  EXPECT_TRUE(filter.contains(QString::fromUtf8("Erwartete Anzahl: 1000 × p² (Hardy-Weinberg), mit p von Gen A.")))
      << filter.toStdString();
}

// ------------------------------------------------------------ nothing changes

// Everything that explains the window only reads it: asking for every
// tooltip, every What's This text, the help and what a screen reader reads
// draws no population, writes nothing into the model and changes no pixel.
TEST_F(Explain, AskingForEveryExplanationChangesNothing) {
  const QImage before = form->grab().toImage();
  const TModelState model = ModelState;
  const std::uint32_t generator = genState;
  const std::int64_t populations = form->PopulationsDrawn();

  for (const auto& [control, at] : EveryToolTipPlace())
    EXPECT_FALSE(ToolTip(control, at).isEmpty()) << control->objectName().toStdString();
  QToolTip::hideText();

  // Every control with a tooltip also has a What's This text.
  for (const auto& [control, at] : EveryToolTipPlace()) {
    ASSERT_FALSE(control->whatsThis().isEmpty()) << control->objectName().toStdString();
    QHelpEvent event(QEvent::WhatsThis, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    QWhatsThis::hideText();
  }

  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
      a->text(QAccessible::Description);
      a->text(QAccessible::Value);
    }
  }
  ShowHelp(*form, QStringLiteral("model"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(HelpWindow(*form)));
  HelpWindow(*form)->close();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();

  EXPECT_EQ(genState, generator);
  EXPECT_EQ(form->PopulationsDrawn(), populations);
  EXPECT_EQ(std::memcmp(&ModelState, &model, sizeof model), 0);
  EXPECT_EQ(form->grab().toImage(), before);
}

// ------------------------------------------------------------ translation

// Every text that explains the window goes through the translator: with one
// that marks what it translates, no word of a tooltip, a What's This text or
// a description stands outside a mark. All individuals and one genotype class
// shown; at scale 1, where some individuals lie outside the classes.
TEST_F(Explain, EveryExplanationGoesThroughTheTranslator) {
  const MarkingTranslator marking;
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  form->TrackBar1->SetPosition(1);
  for (TRadioButton* filter : {form->gALL, form->gB12}) {
    QTest::mouseClick(filter, Qt::LeftButton);
    for (const auto& [control, at] : EveryToolTipPlace()) {
      SCOPED_TRACE(filter->objectName().toStdString() + " " + control->objectName().toStdString());
      const QString tip = PlainText(ToolTip(control, at));
      ASSERT_FALSE(tip.isEmpty());
      EXPECT_EQ(WordsOutsideMarks(tip), QStringList()) << tip.toStdString();
      EXPECT_EQ(WordsOutsideMarks(PlainText(control->whatsThis())), QStringList());
      const QString description = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
      EXPECT_EQ(WordsOutsideMarks(description), QStringList()) << description.toStdString();
    }
  }
}

// Every text of the window itself goes through the translator: built afresh
// with one that marks what it translates, no word of its title, a caption, a
// button's or a list item's text, a tooltip, What's This text, accessible
// name or description, nor of anything a screen reader reads in the window,
// stands outside a mark.
TEST_F(Explain, EveryTextOfTheWindowGoesThroughTheTranslator) {
  const MarkingTranslator marking;
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  ASSERT_EQ(form->windowTitle(), "«Ostrelle»");  // texts are made as the window is built
  std::vector<std::pair<QString, QString>> texts;  // where, what
  QList<QWidget*> widgets = form->findChildren<QWidget*>();
  widgets.prepend(form.get());
  for (const QWidget* w : widgets) {
    const QString name = w->objectName();
    texts.insert(texts.end(), {{name + " title", w->windowTitle()},
                               {name + " tooltip", w->toolTip()},
                               {name + " What's This", PlainText(w->whatsThis())},
                               {name + " name", w->accessibleName()},
                               {name + " description", w->accessibleDescription()}});
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts.emplace_back(name + " caption", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      texts.emplace_back(name + " text", button->text());
    if (const auto* list = qobject_cast<const QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) texts.emplace_back(name + " item", list->item(i)->text());
  }
  const std::function<void(QAccessibleInterface*)> read = [&](QAccessibleInterface* a) {
    const QString name = a->object() != nullptr ? a->object()->objectName() : QString();
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
      texts.emplace_back(name + " reads", a->text(t));
    for (int i = 0; i < a->childCount(); ++i) read(a->child(i));
  };
  read(QAccessible::queryAccessibleInterface(form.get()));
  for (const auto& [where, text] : texts)
    EXPECT_EQ(WordsOutsideMarks(text), QStringList()) << where.toStdString() << ": " << text.toStdString();
}

// ------------------------------------------------------------ help

TEST_F(Explain, F1OpensTheHelpWhoseLinksAllLeadToSectionsAndEscClosesIt) {
  form->pBar->setFocus();
  QTest::keyClick(form->pBar, Qt::Key_F1);
  QTextBrowser* help = HelpWindow(*form);
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_TRUE(help->isWindow());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(help->windowModality(), Qt::NonModal);

  // Anchors and links of the page.
  std::set<QString> anchors;
  QStringList links;
  for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) anchors.insert(name);
      if (format.isAnchor() && !format.anchorHref().isEmpty()) links << format.anchorHref();
    }
  }
  EXPECT_GE(links.size(), 30);
  for (const QString& link : links) {
    SCOPED_TRACE(link.toStdString());
    ASSERT_TRUE(link.startsWith(u'#'));
    EXPECT_EQ(anchors.count(link.mid(1)), 1u);
  }
  // The sections that the page must cover, and that F1 opens at.
  for (const char* section : {"window", "parameters", "alleles", "table", "plot", "variance", "histogram", "model",
                              "hardy-weinberg", "genotypic-values", "mean", "mean-centred", "average-effect",
                              "breeding-values", "variances", "phenotype", "classes", "class", "keyboard"})
    EXPECT_EQ(anchors.count(section), 1u) << section;

  // F1 on the parameters opened the page at their section: following the
  // link to it changes nothing, going to the top does.
  const int atParameters = help->verticalScrollBar()->value();
  EXPECT_GT(atParameters, 0);
  help->scrollToAnchor(QStringLiteral("parameters"));
  EXPECT_EQ(help->verticalScrollBar()->value(), atParameters);
  help->scrollToAnchor(QStringLiteral("top"));
  EXPECT_LT(help->verticalScrollBar()->value(), atParameters);

  // Not modal: the window still takes input while the help is open.
  const std::int64_t populations = form->PopulationsDrawn();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form->pBar, Qt::Key_Right);
  EXPECT_EQ(form->PopulationsDrawn(), populations + 1);

  help->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
}

// F1 opens the help at the section of the panel that holds the focus.
TEST_F(Explain, F1OpensTheHelpAtTheSectionOfThePanelInFocus) {
  const struct {
    QWidget* control;
    const char* section;
  } cases[] = {
      {form->Gene, "parameters"},   {form->aBar, "parameters"},    {form->p1Box, "alleles"},
      {form->alabel, "alleles"},    {form->dBox, "table"},         {form->GPPopBox, "table"},
      {form->gB22, "histogram"},    {form->TrackBar1, "histogram"}, {form->proSpecVarBar, "variance"},
      {form->qtlDVarB, "variance"},
  };
  form->pBar->setFocus();
  QTest::keyClick(form->pBar, Qt::Key_F1);
  QTextBrowser* help = HelpWindow(*form);
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  // Where each section begins; all apart, so that one cannot pass for another.
  std::map<QString, int> at;
  for (const char* section : {"parameters", "alleles", "table", "histogram", "variance"}) {
    help->scrollToAnchor(QString::fromLatin1(section));
    at[section] = help->verticalScrollBar()->value();
  }
  EXPECT_EQ(std::set<int>({at["parameters"], at["alleles"], at["table"], at["histogram"], at["variance"]}).size(), 5u);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    help->scrollToAnchor(QStringLiteral("top"));
    // The main window active again (the help, its transient, counts as
    // active for it, so wait for the application's own active window).
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, 30000));
    c.control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), c.control);
    QTest::keyClick(c.control, Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->verticalScrollBar()->value(), at[c.section]) << c.section;
  }
}

TEST_F(Explain, ContextMenuHelpOpensTheHelp) {
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, form->Label8->mapTo(form.get(), QPoint(10, 10)));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* help = MenuAction(*menu, QStringLiteral("Help"));
  ASSERT_NE(help, nullptr);
  help->trigger();
  ASSERT_NE(HelpWindow(*form), nullptr);
  EXPECT_TRUE(HelpWindow(*form)->isVisible());
}

// ------------------------------------------------------------ What's This?

TEST_F(Explain, ShiftF1ThenAClickExplainsTheControlAndLeavesItAlone) {
  // Clicks that would change the window: the scroll bar's right arrow would
  // move p, "Gene B" in the list would choose Gene B. A bar of the histogram
  // has the histogram's text.
  QListWidget* list = form->Gene;
  const struct {
    const char* what;
    QWidget* widget;
    QPoint at;
  } clicks[] = {
      {"pBar", form->pBar, QPoint(form->pBar->width() - 3, 4)},
      {"Gene", list->viewport(), list->visualItemRect(list->item(1)).center()},
      {"gBar13", form->gBar[12], form->gBar[12]->rect().center()},
  };
  const std::int64_t populations = form->PopulationsDrawn();
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.what);
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    QTest::mouseClick(c.widget, Qt::LeftButton, {}, c.at);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->inherits("QWhatsThat")) shown = w;
    ASSERT_NE(shown, nullptr);
    QWhatsThis::hideText();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  EXPECT_EQ(form->pBar->Position(), 50);
  EXPECT_EQ(form->Gene->ItemIndex(), 0);
  EXPECT_EQ(form->PopulationsDrawn(), populations);
}

// ------------------------------------------------------------ accessibility

TEST_F(Explain, ScreenReadersReadParametersAndSummaries) {
  // The number read is the value that the model holds (a Single), or the
  // scale's position, exactly.
  const struct {
    QWidget* bar;
    const char* value;
    float number;
  } bars[] = {
      {form->aBar, "0.50", 0.5f}, {form->dBar, "0.00", 0.0f}, {form->pBar, "0.500", 0.5f},
      {form->proSpecVarBar, "0.20", 0.2f}, {form->TrackBar1, "4", 4.0f},
  };
  for (const auto& b : bars) {
    SCOPED_TRACE(b.bar->objectName().toStdString());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.bar);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Value), b.value);
    ASSERT_NE(a->valueInterface(), nullptr);
    const double read = a->valueInterface()->currentValue().toDouble();
    EXPECT_EQ(read, double(b.number)) << std::setprecision(17) << read << " is not " << double(b.number);
    // The first line of the tooltip describes the control.
    EXPECT_EQ(a->text(QAccessible::Description), PlainText(ToolTip(b.bar)).split(u'\n').first());
  }
  // d moves with its bar; the separator is the window's.
  SetDecimalSeparator(u',');
  form->dBar->SetPosition(60);
  QAccessibleInterface* d = QAccessible::queryAccessibleInterface(form->dBar);
  EXPECT_EQ(d->text(QAccessible::Value), "0,20");
  EXPECT_EQ(d->valueInterface()->minimumValue().toDouble(), -1.0);
  EXPECT_EQ(d->valueInterface()->maximumValue().toDouble(), 1.0);
  // A screen reader that sets the value moves the bar, as the user would.
  const std::int64_t populations = form->PopulationsDrawn();
  d->valueInterface()->setCurrentValue(-0.5);
  EXPECT_EQ(form->dBar->Position(), 25);
  EXPECT_EQ(ModelState.d[1], Single(-0.5f));
  EXPECT_EQ(form->PopulationsDrawn(), populations + 1);
  SetDecimalSeparator(u'.');

  // The plot: its nine values; the histogram: its fullest class and mean.
  const QString plot = QAccessible::queryAccessibleInterface(form->GenoBox)->text(QAccessible::Description);
  EXPECT_TRUE(plot.contains("True values 22: -0.500, 12: -0.500, 11: 0.500")) << plot.toStdString();
  EXPECT_TRUE(plot.contains("Regression values 22: -0.667, 12: -0.167, 11: 0.333")) << plot.toStdString();
  EXPECT_TRUE(plot.contains(QStringLiteral("Mean-centred values 22: %1, 12: %2, 11: %3")
                                .arg(FormatFixed(ModelState.meanminusa[1], 3), FormatFixed(ModelState.meand[1], 3),
                                     FormatFixed(ModelState.meanplusa[1], 3))))
      << plot.toStdString();

  const Histogram h = ComputeHistogram(form->TrackBar1->Position());
  int fullest = 0;
  for (int k = 1; k < HistClasses; ++k)
    if (h.allCount[static_cast<std::size_t>(k)] > h.allCount[static_cast<std::size_t>(fullest)]) fullest = k;
  long double sum = 0;
  for (int i = 0; i < PopSize; ++i) sum += ModelState.indPhen[i];
  const QString histogram = QAccessible::queryAccessibleInterface(form->Panel8)->text(QAccessible::Description);
  EXPECT_TRUE(histogram.contains(QStringLiteral("Most in class %1 of 25").arg(fullest + 1))) << histogram.toStdString();
  EXPECT_TRUE(histogram.contains(QStringLiteral(": %1.").arg(h.allCount[static_cast<std::size_t>(fullest)])));
  EXPECT_TRUE(histogram.contains(QStringLiteral("Sample mean %1.").arg(FormatFixed(FromLongDouble(sum / PopSize), 3))))
      << histogram.toStdString();
}

}  // namespace
