#pragma once
// What each control's tooltip says: one line on what the control is, its
// formula in the window's notation (p, q, a, d, M, alpha), and the formula
// with the present numbers filled in.
//
// Every text may name the model's own numbers in {braces} (text_numbers.h:
// {population}, {classes}, each bar's range and step). In `now`, {name}
// also stands for a number that the window fills in when the tooltip is
// asked for. A negative number standing as an operand (after an
// operator or an opening bracket, or before a square) is put in brackets.
// A translation keeps the {names}, the ": " after the lead word of `now`
// ("now:") and the "; " between its clauses: the tooltip starts a line at
// each.
//
// The texts are marked for translation (QT_TRANSLATE_NOOP) and translated
// where they are used, through ToolTipTr.

#include <QString>
#include <vector>

// Which gene a value box describes.
enum class BoxGene { Current, A, B };

struct ValueBoxText {
  const char* box;      // the control's name
  BoxGene gene;
  const char* value;    // the name of the number that the box shows
  const char* what;     // also the control's accessible description
  const char* formula;
  const char* now;      // {value} is the box's number, {shown} the box's text
};

// The 24 value boxes.
const std::vector<ValueBoxText>& ValueBoxTexts();

// The other controls: scroll bars, track bars, the list, the filter
// buttons, the plot and the histogram. Their numbers are named in `now`.
struct ControlText {
  const char* control;
  const char* what;
  const char* formula;
  const char* now;
};
const std::vector<ControlText>& ControlTexts();

// `text`, a text of these tables, in the program's language, with the
// model's numbers in place of their names.
QString ToolTipTr(const char* text);
