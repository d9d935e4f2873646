#pragma once
// Where the parts of a scroll bar or a track bar lie, as the style paints
// them: for tests that click or touch a bar's arrow, trough or thumb.

#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QStyleOptionSlider>

#include "window/controls/scroll_bar.h"
#include "window/controls/track_bar.h"

// The style's option of a scroll bar or track bar as it paints itself, to
// ask the style where its parts are.
inline QStyleOptionSlider SliderOption(const QAbstractSlider& bar) {
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar.orientation();
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.sliderPosition();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  opt.upsideDown = bar.invertedAppearance();
  if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  return opt;
}

inline QPoint ScrollBarPart(TScrollBar& bar, QStyle::SubControl part) {
  const QStyleOptionSlider opt = SliderOption(bar);
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar).center();
}

inline QRect TrackBarHandle(TTrackBar& bar) {
  QStyleOptionSlider opt = SliderOption(bar);
  opt.tickPosition = bar.tickPosition();
  opt.tickInterval = bar.tickInterval();
  return bar.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &bar);
}
