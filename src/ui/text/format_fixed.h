#pragma once
// The text of a decimal number as the window shows it: fixed notation with a
// given number of decimals, six significant digits at most, halves away from
// zero, and the system's decimal separator.

#include <QChar>
#include <QString>

#include "precision.h"

// The text of value with `decimals` digits after the separator. Magnitudes
// below 10^-(decimals + 1) and zeros show as unsigned zero; a negative value
// that the cut turns into zero keeps its sign ("-0.000"); magnitudes that
// come to 10^6 or more take the scientific form ("1.23457E6").
QString FormatFixed(Extended value, int decimals);

// The same with `separator` in place of the system's.
QString FormatFixed(Extended value, int decimals, QChar separator);

// Reads the decimal separator from the default locale, the system's unless
// the program's language was chosen on the command line (language.h): the
// first character of its decimal point, or "." when it gives none. Texts already written keep
// the separator they were written with.
void ReadDecimalSeparator();

// The separator that FormatFixed uses now ("." until it is first read).
QChar DecimalSeparator();

// Sets the separator directly, as a locale with that decimal point would.
void SetDecimalSeparator(QChar separator);
