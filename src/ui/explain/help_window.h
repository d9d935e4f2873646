#pragma once
// The help window: a page on the window, the model and its use with a
// class, built into the program, shown beside the main window (not modal).
// Esc closes it. In a browser the page opens in a tab of its own instead.

#include <QString>

class QTextBrowser;
class QWidget;
class TForm1;

// Opens the help window of `form`, or brings it forward when it is open,
// at `section`, an anchor of the page; at the top when empty.
void ShowHelp(TForm1& form, const QString& section = {});

// The help window of `form` when it has been opened, else null.
QTextBrowser* HelpWindow(const TForm1& form);

// The help page in `language`: help_de.html for German where the program
// has one, else the English help.html. Every language's page has the same
// sections (anchors) as the English one.
QString HelpPageName(const QString& language);

// The section of the page on the part of the window that holds `widget`;
// empty for a widget in none of them.
QString HelpSectionOf(const TForm1& form, const QWidget* widget);
