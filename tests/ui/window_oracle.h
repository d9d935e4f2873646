#pragma once
// What the window must show of the model at any moment, worked out in the
// test from the formulas and never from the program's own computations: the
// current gene's parameters and bars, the stored values of both genes, all
// 24 value boxes (each figure evaluated here in the x87's long double and
// written here in the box's fixed notation), the residual variance, the
// filter, the axis labels, the last population's genotypes and phenotypes,
// and the 25 histogram bars.

class TForm1;

// A fatal GoogleTest failure at the first thing that differs; call it
// through ASSERT_NO_FATAL_FAILURE.
void ExpectWindowShowsTheModel(const TForm1& form);

// The position to which the window sets a parameter's bar for a stored
// value: Round(value * scale + offset) in long double, halves to even;
// a and p take scale 100 and offset 0, d scale 50 and offset 50.
int ExpectedPosition(float value, int scale, int offset);
