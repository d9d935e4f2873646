// The value table as the window writes it: the texts that depend on the
// precision rules, and the decimal separator.

#include <gtest/gtest.h>

#include <memory>

#include "fresh_window.h"
#include "model_state.h"
#include "random_source.h"
#include "text/format_fixed.h"
#include "window/main_window.h"

namespace {

using ValueTable = FreshWindow;

TEST_F(ValueTable, TextsThatThePrecisionRulesDecide) {
  const struct {
    int a, d, p;  // bar positions
    TEdit* TForm1::*box;
    const char* text;
    const char* why;
  } cases[] = {
      // a = 0.03, d = -0.40, p = 0.30: the weighted value lies just above
      // 0.0735 in extended precision; rounded to Single it would lie below.
      {3, 30, 30, &TForm1::gfminaBox, "0.074", "extended weighted value"},
      {3, 30, 30, &TForm1::meanminusaBox, "0.150", "mean-centred A2A2"},
      {3, 30, 30, &TForm1::meandBox, "-0.220", "mean-centred A1A2"},
      {3, 30, 30, &TForm1::meanplusaBox, "0.210", "mean-centred A1A1"},
      // a = 0.01, d = 0, p = 0.51: small negative values.
      {1, 50, 51, &TForm1::meandBox, "-0.000", "cut to no digit keeps its sign"},
      {1, 50, 51, &TForm1::gfdBox, "0.000", "below 0.0001 shows unsigned zero"},
      {1, 50, 51, &TForm1::GPopBox, "-0.001", "-0.0006 rounds away from zero"},
      // a = 0.5, d = 0, p = 0.25: exact halves go away from zero.
      {50, 50, 25, &TForm1::a2a2Box, "0.563", "0.5625"},
      {50, 50, 25, &TForm1::a1a2Box, "0.375", "0.375"},
      {50, 50, 25, &TForm1::a1a1Box, "0.063", "0.0625"},
      // a = 1, d = -1 at the ends of the bars.
      {100, 0, 50, &TForm1::alabel, "1.00", "a at its maximum"},
      {100, 0, 50, &TForm1::dlabel, "-1.00", "d at its minimum"},
      // a = 0: -a is negative zero and shows without a sign.
      {0, 50, 50, &TForm1::minusaBox, "0.000", "negative zero"},
  };
  for (const auto& c : cases) {
    SetBars(c.a, c.d, c.p);
    TEdit* box = (*form).*c.box;
    EXPECT_EQ(box->Text(), c.text) << box->objectName().toStdString() << ": " << c.why;
    EXPECT_EQ(form->PPopBox->Text(), "1.000");
    EXPECT_EQ(form->GPPopBox->Text(), "0.000");
    EXPECT_EQ(form->totvalBox->Text(), form->dBox->Text());
  }
}

// Reading the separator from the system is tested in each locale by
// decimal_separator_test.cpp.
TEST_F(ValueTable, WritesTheDecimalSeparatorInForce) {
  SetDecimalSeparator(QLatin1Char(','));
  form->RefreshLocusView();
  EXPECT_EQ(form->p1Box->Text(), "0,500");
  EXPECT_EQ(form->alabel->Text(), "0,50");
}

}  // namespace
