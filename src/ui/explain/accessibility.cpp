#include "explain/accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

#include "explain/bar_reading.h"
#include "explain/explanation_text.h"
#include "window/controls/scroll_bar.h"
#include "window/controls/track_bar.h"
#include "window/main_window.h"

namespace {

// A scroll bar or track bar whose value reads as the parameter it sets.
class BarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  BarAccessible(QAbstractSlider* bar, QAccessible::Role role, BarReading reading)
      : QAccessibleWidget(bar, role), reading_(reading) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return BarValueText(Bar()->objectName(), Bar()->value());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Value(Bar()->value()); }
  // A screen reader's setting is a move by the user and raises what the
  // same move by a key raises, so that the model, the labels, the population
  // and a saved example follow the bar as they do for the keyboard. A scroll
  // bar raises its change on setting its position, as for a key. A track bar
  // raises nothing when set from code, so it is given the events of a key
  // press and its release: a screen reader's setting is one step with no
  // pointer, like a key, and unlike a drag or a click on the channel it has
  // no positions in between and no timing.
  // A value that is no number is passed over, and one beyond the bar's
  // range goes to its end, as a key at the end does: whatever an assistive
  // program sends, the bar gets a position it has.
  void setCurrentValue(const QVariant& value) override {
    bool isNumber = false;
    const double wanted = value.toDouble(&isNumber);
    if (!isNumber || std::isnan(wanted)) return;
    const double first = Value(Bar()->minimum()).toDouble(), last = Value(Bar()->maximum()).toDouble();
    const int position = reading_.PositionOf(std::clamp(wanted, std::min(first, last), std::max(first, last)));
    if (auto* trackBar = qobject_cast<TTrackBar*>(Bar()))
      trackBar->MoveAsKey(position);
    else
      Bar()->setValue(position);
  }
  QVariant maximumValue() const override { return Value(Bar()->maximum()); }
  QVariant minimumValue() const override { return Value(Bar()->minimum()); }
  QVariant minimumStepSize() const override { return static_cast<double>(reading_.Step()); }

 private:
  QAbstractSlider* Bar() const { return static_cast<QAbstractSlider*>(widget()); }
  QVariant Value(int position) const { return static_cast<double>(reading_.ValueAt(position)); }

  BarReading reading_;
};

// The plot or the histogram: its description says what it is and then what
// it shows now.
class SummaryAccessible : public QAccessibleWidget {
 public:
  SummaryAccessible(QWidget* widget, std::function<QString()> summary)
      : QAccessibleWidget(widget, QAccessible::Chart), summary_(std::move(summary)) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return widget()->accessibleDescription() + u' ' + summary_();
    return QAccessibleWidget::text(t);
  }

 private:
  std::function<QString()> summary_;
};

QAccessibleInterface* ExplainedAccessible(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  auto* form = widget == nullptr ? nullptr : qobject_cast<TForm1*>(widget->window());
  if (form == nullptr) return nullptr;
  if (key == QLatin1String("TScrollBar") || key == QLatin1String("TTrackBar")) {
    auto* bar = qobject_cast<QAbstractSlider*>(widget);
    const std::optional<BarReading> reading = bar == nullptr ? std::nullopt : BarReadingOf(bar->objectName());
    if (!reading) return nullptr;
    const auto role = key == QLatin1String("TScrollBar") ? QAccessible::ScrollBar : QAccessible::Slider;
    return new BarAccessible(bar, role, *reading);
  }
  // Known by name, not by the form's members: a window being built asks for
  // its controls' interfaces before those members are set.
  if (widget->objectName() == QLatin1String("GenoBox"))
    return new SummaryAccessible(widget, [form] { return PlotSummary(CurrentGene(*form)); });
  if (widget->objectName() == QLatin1String("Panel8"))
    return new SummaryAccessible(widget, [form] { return HistogramSummary(form->TrackBar1->Position()); });
  return nullptr;
}

}  // namespace

void InstallAccessibleControls(TForm1& form) {
  static bool factoryInstalled = false;
  if (!factoryInstalled) {
    QAccessible::installFactory(ExplainedAccessible);
    factoryInstalled = true;
  }
  // Giving a control its accessible name while the window was built made
  // Qt's own interface for it; those of the bars, the plot and the
  // histogram are made afresh, by the factory, when next asked for.
  for (QWidget* control : std::initializer_list<QWidget*>{form.aBar, form.dBar, form.pBar, form.proSpecVarBar,
                                                          form.TrackBar1, form.GenoBox, form.Panel8})
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
