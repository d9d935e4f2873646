#pragma once
// The longer texts that What's This? (Shift+F1, then a click) shows on each
// control.

#include <vector>

struct WhatsThisText {
  const char* control;  // the control's name
  const char* text;     // rich text
};

const std::vector<WhatsThisText>& WhatsThisTexts();
