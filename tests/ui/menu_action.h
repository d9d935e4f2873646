#pragma once
// The action of a menu that shows `text`, or none.

#include <QAction>
#include <QMenu>
#include <QString>

inline QAction* MenuAction(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (action->text() == text) return action;
  return nullptr;
}
