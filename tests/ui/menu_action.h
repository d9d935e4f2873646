#pragma once
// The menus' actions as the tests read them.

#include <QAction>
#include <QMenu>
#include <QString>
#include <QStringList>

// The action of a menu that shows `text`, or none.
inline QAction* MenuAction(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (action->text() == text) return action;
  return nullptr;
}

// The texts of a menu's actions, in their order; a separator is "".
inline QStringList Texts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << (action->isSeparator() ? QString() : action->text());
  return texts;
}

// The window's own actions, as every context menu of the window ends with
// them (outside the browser).
inline const QStringList WindowActions = {
    "Copy picture", "Copy picture at 2×",     "Save picture as…", "Save picture at 2× as…", "",
    "Copy table",   "Save population as CSV…", "",
    "Open example…", "Save example…", "Copy link to this window", "Open link…", "", "Help",
};
