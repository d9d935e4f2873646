#pragma once
// The longer texts that What's This? (Shift+F1, then a click) shows on each
// control. A text may name the model's own numbers in {braces}
// (text_numbers.h: {population}, {classes}, each bar's range and step),
// which a translation keeps. The texts are marked for translation
// (QT_TRANSLATE_NOOP) and translated where they are used, through
// WhatsThisTr.

#include <QString>
#include <vector>

struct WhatsThisText {
  const char* control;  // the control's name
  const char* text;     // rich text
};

const std::vector<WhatsThisText>& WhatsThisTexts();

// `text`, a text of this table, in the program's language, with the
// model's numbers in place of their names.
QString WhatsThisTr(const char* text);
