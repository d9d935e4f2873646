#include "format_fixed.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QChar gDecimalSeparator = QLatin1Char('.');

// Significant digits of the digit string from which the text is cut.
constexpr int StringDigits = 18;
// Significant digits that the text keeps at most.
constexpr long long Precision = 6;

// The magnitude as StringDigits significant digits, rounded to nearest with
// ties to even (glibc's printf converts exactly and rounds in the current
// rounding mode, which is the default one), and its decimal exponent X, the
// power of ten of the first digit.
struct DigitString {
  std::string digits;
  long long exponent;
};

DigitString RoundedDigits(Extended magnitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", StringDigits - 1, magnitude);
  // text is "d.ddddddddddddddddde[+-]x..."
  DigitString s;
  s.digits.reserve(StringDigits);
  s.digits.push_back(text[0]);
  s.digits.append(text + 2, StringDigits - 1);
  s.exponent = std::strtoll(text + StringDigits + 2, nullptr, 10);
  return s;
}

// Whether the magnitude lies below 10^x when its rounded digit string reads
// exactly 1 * 10^x; the rounding may have carried up from just below. The
// full decimal expansion of an Extended has at most about 11500 significant
// digits, so this precision writes it without rounding.
bool BelowRoundedPowerOfTen(Extended magnitude) {
  constexpr int ExactDigits = 11600;
  std::vector<char> text(ExactDigits + 16);
  std::snprintf(text.data(), text.size(), "%.*Le", ExactDigits, magnitude);
  return text[0] == '9';
}

// Whether 0 < magnitude < 10^-(decimals + 1).
bool IsTiny(Extended magnitude, const DigitString& s, long long decimals) {
  const long long limitExponent = -(decimals + 1);
  if (s.exponent != limitExponent) return s.exponent < limitExponent;
  return s.digits == "1" + std::string(StringDigits - 1, '0') && BelowRoundedPowerOfTen(magnitude);
}

QString ZeroText(long long decimals) {
  QString text(QLatin1Char('0'));
  if (decimals > 0) {
    text += gDecimalSeparator;
    text += QString(static_cast<qsizetype>(decimals), QLatin1Char('0'));
  }
  return text;
}

}  // namespace

QString FormatFixed(Extended value, int decimals) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

  const long long D = decimals;
  const bool negative = std::signbit(value);
  const Extended magnitude = std::fabs(value);
  if (magnitude == 0) return ZeroText(D);

  const DigitString s = RoundedDigits(magnitude);
  if (IsTiny(magnitude, s, D)) return ZeroText(D);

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
      text += gDecimalSeparator;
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
    text += gDecimalSeparator;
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
  const QString point = QLocale::system().decimalPoint();
  gDecimalSeparator = point.isEmpty() ? QLatin1Char('.') : point.front();
}

QChar DecimalSeparator() { return gDecimalSeparator; }

void SetDecimalSeparator(QChar separator) { gDecimalSeparator = separator; }
