#pragma once
// The window's context menu: pictures of the plot, the histogram or the
// whole window, the value table, and the population, out of the window;
// examples saved and opened.
//
// A right click anywhere in the window, the menu key or Shift+F10 on the
// focused control, or a long touch and hold (touch.h), opens it. Over the
// plot the pictures are of the plot, over the histogram of the histogram,
// elsewhere of the whole window; on a value box the box's own edit menu
// comes first.

#include <QByteArray>
#include <QPoint>
#include <QString>

#include "files/export.h"

class QMenu;
class TForm1;
class QWidget;

// Makes the window open its context menu; called once by its constructor.
void InstallContextMenus(TForm1& form);

// Opens the context menu at `globalPos` over the window as a touch and hold
// there asks for it: the menu of a right click there, with "What's This?"
// and a separator first where the control under the finger, or a parent of
// it, has a What's This text (a finger has no Shift+F1).
void OpenContextMenuByTouch(TForm1& form, QPoint globalPos);

// Adds the window's actions to `menu`, the pictures being of `area`:
//   "Copy picture", "Copy picture at 2×", "Save picture as…",
//   "Save picture at 2× as…", a separator, "Copy table",
//   "Save population as CSV…", a separator, "Open example…",
//   "Save example…", "Copy link to this window", "Open link…" (not in the
//   browser, whose address opens links), a separator, "Help".
void AddWindowActions(QMenu& menu, TForm1& form, PictureArea area);

// Saves `bytes` at `path` (see SaveWholeFile); when that fails, shows one
// message box over `parent` that says what failed and where. Returns whether
// the file was saved.
bool SaveAndReport(QWidget* parent, const QString& path, const QByteArray& bytes,
                   const QString& what);
