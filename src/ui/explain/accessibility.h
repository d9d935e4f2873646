#pragma once
// What a screen reader is given beyond Qt's own: the scroll bars and track
// bars read as the parameter they set, as a number and as the window writes
// it, and the plot and the histogram end their descriptions with a summary
// of what they show now. The texts come from explanation_text.h; the other
// explanations are installed by explain.h.

class TForm1;

// Gives the bars, the plot and the histogram of `form` these accessible
// interfaces; called by InstallExplanations after the controls have their
// names and descriptions.
void InstallAccessibleControls(TForm1& form);
