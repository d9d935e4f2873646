#pragma once
// What the window must show of the model at any moment, worked out from the
// model's own quantities and never from the window's handlers: the current
// gene's parameters and bars, all 24 value boxes (each the model's value
// with the box's decimals), the residual variance, the filter, the axis
// labels and the 25 histogram bars.

class TForm1;

// A fatal GoogleTest failure at the first thing that differs; call it
// through ASSERT_NO_FATAL_FAILURE.
void ExpectWindowShowsTheModel(const TForm1& form);
