/*
 * Fits windows into a screen's available area by plain rectangle arithmetic, which the two
 * functions that take widgets apply to the screen they look up, leaving the window alone when
 * there is none.
 */
#include "window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect PlaceInside(const QRect& wanted, const QRect& available) {
  const QSize size = wanted.size().boundedTo(available.size());
  // The size is bounded first, so the clamp's upper limit never falls below its lower one. On an
  // area from 0 to 1920, a width of 617 wanted at 1800 goes to 1303.
  const int x = std::clamp(wanted.x(), available.left(), available.left() + available.width() - size.width());
  const int y = std::clamp(wanted.y(), available.top(), available.top() + available.height() - size.height());
  return QRect(QPoint(x, y), size);
}

void KeepOnScreen(QWidget& window) {
  QScreen* screen = QGuiApplication::screenAt(window.geometry().topLeft());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect place = PlaceInside(window.geometry(), screen->availableGeometry());
  if (place != window.geometry()) window.setGeometry(place);
}

std::optional<QPoint> PlaceBeside(const QRect& main, const QSize& size, const QRect& available) {
  // A greater height would turn the clamp's limits round.
  if (size.height() > available.height()) return std::nullopt;
  const int y = std::clamp(main.top(), available.top(), available.top() + available.height() - size.height());
  // QRect's right() is the last column inside, so the free space starts one further.
  if (main.right() + 1 + size.width() <= available.left() + available.width()) return QPoint(main.right() + 1, y);
  if (main.left() - size.width() >= available.left()) return QPoint(main.left() - size.width(), y);
  return std::nullopt;
}

void KeepBeside(QWidget& window, const QWidget& main) {
  QScreen* screen = main.screen();
  if (screen == nullptr) return;
  if (const std::optional<QPoint> place = PlaceBeside(main.frameGeometry(), window.size(), screen->availableGeometry()))
    window.move(*place);
}
