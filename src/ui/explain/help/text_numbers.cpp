#include "explain/help/text_numbers.h"

#include "bar_encoding.h"
#include "histogram.h"
#include "model_state.h"
#include "text/format_fixed.h"

namespace {

// The fewest decimals that write `step` whole (0.01: 2, 1: 0).
int DecimalsOf(Extended step) {
  int decimals = 0;
  for (Extended scaled = step; decimals < 6 && Abs(scaled - Extended(Round(scaled))) * 1000000000 > scaled;
       scaled *= 10)
    ++decimals;
  return decimals;
}

// A number of a bar as the texts write it in a sentence.
QString InSentence(Extended value, int decimals) {
  QString text = FormatFixed(value, decimals, QLatin1Char('.'));
  if (text.startsWith(u'-')) text.replace(0, 1, QChar(0x2212));
  return text;
}

// The numbers of the bar of `x`, whose positions run from `bar.min`, where
// it stands for `lowest`, to `bar.max`, where it stands for `highest`.
void AddBar(Numbers& numbers, const QString& x, const BarSettings& bar, int offset, Extended lowest,
            Extended highest) {
  const int decimals = DecimalsOf(bar.step);
  numbers[x + QStringLiteral(".min")] = InSentence(lowest, decimals);
  numbers[x + QStringLiteral(".max")] = InSentence(highest, decimals);
  numbers[x + QStringLiteral(".step")] = InSentence(bar.step, decimals);
  numbers[x + QStringLiteral(".offset")] = QString::number(offset);
}

void AddBar(Numbers& numbers, const QString& x, const BarEncoding& e) {
  AddBar(numbers, x, e.settings, e.offset, e.ValueAt(e.settings.min), e.ValueAt(e.settings.max));
}

Numbers Collect() {
  Numbers numbers = {{"population", QString::number(PopSize)},
                     {"classes", QString::number(HistClasses)},
                     {"fullBar", QString::number(FullBarHeight)}};
  AddBar(numbers, "a", aEncoding);
  AddBar(numbers, "d", dEncoding);
  AddBar(numbers, "p", pEncoding);
  AddBar(numbers, "Ve", proSpecVarEncoding);
  // The scale is its position itself.
  AddBar(numbers, "s", ScaleBarSettings, 0, ScaleBarSettings.min, ScaleBarSettings.max);
  return numbers;
}

}  // namespace

QString Fill(const QString& in, const Numbers& numbers) {
  QString out;
  for (qsizetype i = 0; i < in.size();) {
    const qsizetype end = in[i] == u'{' ? in.indexOf(u'}', i) : -1;
    if (end < 0) {
      out += in[i++];
      continue;
    }
    const QString name = in.mid(i + 1, end - i - 1);
    const auto found = numbers.find(name);
    QString number = found == numbers.end() ? in.mid(i, end - i + 1) : found->second;
    const QString before = out.trimmed();
    const bool afterOperator = !before.isEmpty() && QStringLiteral("+−×(").contains(before.back());
    const bool squared = end + 1 < in.size() && in[end + 1] == u'²';
    if (number.startsWith(u'-') && (afterOperator || squared)) number = u'(' + number + u')';
    out += number;
    i = end + 1;
  }
  return out;
}

const Numbers& ModelNumbers() {
  static const Numbers numbers = Collect();
  return numbers;
}
