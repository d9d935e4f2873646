#pragma once
// The window explains itself, only when asked: a tooltip on every value
// box, scroll bar, track bar, filter button, the list, the plot and the
// histogram, with its formula filled in with the present numbers; a longer
// text for What's This? (Shift+F1, then a click); the help window (F1); and
// what a screen reader reads from the controls. Every text is built when it
// is asked for, from the model as it is then; nothing here runs in the
// refresh cycle, draws a population or changes a pixel of the window.
//
// Three files hold it: explanation_text.h builds the texts from the model;
// accessibility.h gives them to a screen reader; this file installs them on
// the window: the tooltips, the What's This texts, the accessible
// descriptions and the keys F1 and Shift+F1.

#include <QPoint>
#include <QString>

#include "model_state.h"

class QWidget;
class TForm1;

// Gives the window its tooltips, What's This texts, accessible
// descriptions and values, and the keys F1 and Shift+F1; called once by its
// constructor.
void InstallExplanations(TForm1& form);

// The tooltip, as rich text, of `control` (a control of `form`) at `pos` in
// the control's coordinates; empty for a control without one.
QString ToolTipText(const TForm1& form, const QWidget* control, QPoint pos);

// Shows the tooltip that the pointer resting at `globalPos` over the window
// would show, there, and keeps it until it is hidden (by the next touch, a
// click or a key), with no time limit: what a touch and hold asks for.
// Returns whether the place has a tooltip.
bool ShowToolTipUntilHidden(TForm1& form, QPoint globalPos);
