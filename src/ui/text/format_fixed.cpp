#include "text/format_fixed.h"

#include <QLocale>
#include <algorithm>
#include <string>

#include "decimal_expansion.h"

namespace {

QChar gDecimalSeparator = QLatin1Char('.');

// Significant digits of the digit string from which the text is cut.
constexpr int StringDigits = 18;
// Significant digits that the text keeps at most.
constexpr long long Precision = 6;

QString ZeroText(long long decimals, QChar separator) {
  QString text(QLatin1Char('0'));
  if (decimals > 0) {
    text += separator;
    text += QString(static_cast<qsizetype>(decimals), QLatin1Char('0'));
  }
  return text;
}

}  // namespace

QString FormatFixed(Extended value, int decimals) { return FormatFixed(value, decimals, gDecimalSeparator); }

QString FormatFixed(Extended value, int decimals, QChar separator) {
  if (IsNan(value)) return QStringLiteral("NAN");
  if (IsInfinite(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

  const long long D = decimals;
  const bool negative = SignBitOf(value);
  const Extended magnitude = Abs(value);
  if (magnitude == 0) return ZeroText(D, separator);

  // Tiny: 0 < magnitude < 10^-(D+1), read from the exact digits (no power
  // of ten below 1 is a binary fraction, so none equals the limit).
  const DecimalExpansion exact = ExactDecimal(magnitude);
  if (exact.exponent < -(D + 1)) return ZeroText(D, separator);
  const DecimalExpansion s = RoundedDecimal(exact, StringDigits);

  // E is the number of digits before the decimal point: 10^(E-1) <= |value| < 10^E.
  long long E = s.exponent + 1;

  // Cut to N digits; the first dropped digit decides, halves go up. N >= 0
  // because the value is not tiny.
  const long long N = std::min(E + D, Precision);
  std::string kept = s.digits.substr(0, static_cast<std::size_t>(N));
  if (s.digits[static_cast<std::size_t>(N)] >= '5') {
    long long i = N - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
      kept[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      kept.assign(1, '1');
      ++E;
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }

  QString text;
  if (negative) text += QLatin1Char('-');

  if (E > Precision && !kept.empty()) {
    // Scientific form: d[.ddddd]E<E-1>, trailing zeros dropped.
    text += QLatin1Char(kept[0]);
    std::string rest = kept.substr(1);
    rest.erase(rest.find_last_not_of('0') + 1);
    if (!rest.empty()) {
      text += separator;
      text += QString::fromLatin1(rest.data(), static_cast<qsizetype>(rest.size()));
    }
    text += QLatin1Char('E');
    text += QString::number(E - 1);
    return text;
  }

  // Fixed form. A cut that left no digit shows a single "0" before the point.
  if (E <= 0 || kept.empty()) {
    text += QLatin1Char('0');
  } else {
    for (long long i = 0; i < E; ++i) {
      const auto k = static_cast<std::size_t>(i);
      text += QLatin1Char(k < kept.size() ? kept[k] : '0');
    }
  }
  if (D > 0) {
    text += separator;
    QString fraction;
    if (E < 0) fraction += QString(static_cast<qsizetype>(-E), QLatin1Char('0'));
    for (std::size_t i = static_cast<std::size_t>(std::max(E, 0LL)); i < kept.size(); ++i) {
      fraction += QLatin1Char(kept[i]);
    }
    fraction += QString(static_cast<qsizetype>(D - fraction.size()), QLatin1Char('0'));
    text += fraction;
  }
  return text;
}

void ReadDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  gDecimalSeparator = point.isEmpty() ? QLatin1Char('.') : point.front();
}

QChar DecimalSeparator() { return gDecimalSeparator; }

void SetDecimalSeparator(QChar separator) { gDecimalSeparator = separator; }
