#pragma once
// Numbers in the explanations' texts. A text names each number in {braces}
// ({population}, {q}); the number's text takes the place of its name.
//
// The model's own numbers, the same whatever the window shows, are named in
// every text of the tooltip and What's This tables:
//   {population}  the individuals simulated
//   {classes}     the histogram's classes
//   {fullBar}     the height in pixels of the fullest class's bar
//   {X.min}, {X.max}, {X.step}, {X.offset}
//                 the lowest and highest values of the bar of X (a, d, p,
//                 Ve, s), the step from one position to the next and the
//                 position of 0 (bar_encoding.h)
// The bars' values are written as the tables' texts write numbers in their
// sentences: with the decimals of the bar's step, "." as the separator in
// every language and "−" as the minus sign.

#include <QString>
#include <map>

using Numbers = std::map<QString, QString>;

// `text` with its {names} replaced by their numbers; a name that `numbers`
// does not hold stays as it is. A negative number that stands as an operand,
// after an operator or an opening bracket or before a square, is put in
// brackets.
QString Fill(const QString& text, const Numbers& numbers);

// The model's own numbers, by their names.
const Numbers& ModelNumbers();
