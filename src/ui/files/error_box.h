#pragma once
// The program's one kind of message box.

class QString;
class QWidget;

// An error, titled Tarnwick, over `parent`, with an OK button. `text` is
// shown as plain text, whatever it holds: no markup is read in it and no
// link opens. It blocks the program's windows until the user closes it; on
// the desktop the call returns only then.
void ShowError(QWidget* parent, const QString& text);
