/*
 * Shrinks a window's rectangle to the available area if needed, then shifts it inside, and applies
 * the result only where it differs.
 */
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect PlaceInside(const QRect& wanted, const QRect& available) {
  const QSize size = wanted.size().boundedTo(available.size());
  // Left plus width is one past QRect's right(), so a window may touch the area's edge exactly.
  const int x = std::clamp(wanted.x(), available.left(), available.left() + available.width() - size.width());
  const int y = std::clamp(wanted.y(), available.top(), available.top() + available.height() - size.height());
  return QRect(QPoint(x, y), size);
}

void KeepOnScreen(QWidget& window) {
  QScreen* screen = QGuiApplication::screenAt(window.geometry().topLeft());
  // No screen lies under a corner that is off them all.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect place = PlaceInside(window.geometry(), screen->availableGeometry());
  if (place != window.geometry()) window.setGeometry(place);
}
