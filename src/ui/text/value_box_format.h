#pragma once
// With how many decimals the window writes the number of each value box:
// the boxes of a, d and p as their bars' values (bar_encoding.h), the four
// variances as the residual variance, every other box with 3. The window
// writes its boxes by this and the tooltips take their decimals from it.

#include <QString>

#include "precision.h"

// The decimals of the value box named `box`.
int ValueBoxDecimals(const QString& box);

// `value` as the value box named `box` shows it.
QString ValueBoxNumber(const QString& box, Extended value);
