// What a screen reader does to the window: setting a bar's value through its
// accessible interface is a move by the user, and leaves the window exactly
// as the same move by a key on that bar does.

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "files/example_files.h"
#include "fresh_window.h"
#include "model_state.h"
#include "random_source.h"
#include "window/main_window.h"

namespace {

// What the user sees of the window and what "Save example…" would write,
// with the model and the generator behind them.
struct WindowSeen {
  std::string controls;  // a line for every box and label with its text, every bar with its position
  std::vector<int> histogram;         // the top and the height of each bar
  std::int64_t populations = 0;
  QByteArray model;
  std::uint32_t generator = 0;
  QByteArray example;
};

WindowSeen Seen(const TForm1& form) {
  WindowSeen s;
  const auto line = [&](const QObject* control, const QString& state) {
    s.controls += control->objectName().toStdString() + ": " + state.toStdString() + "\n";
  };
  for (const TEdit* box : form.findChildren<TEdit*>()) line(box, box->Text());
  for (const TLabel* label : form.findChildren<TLabel*>()) line(label, label->Caption());
  for (const QAbstractSlider* bar : form.findChildren<QAbstractSlider*>()) line(bar, QString::number(bar->value()));
  for (const TShape* bar : form.gBar) {
    s.histogram.push_back(bar->Top());
    s.histogram.push_back(bar->Height());
  }
  s.populations = form.PopulationsDrawn();
  s.model = QByteArray(reinterpret_cast<const char*>(&ModelState), sizeof ModelState);
  s.generator = genState;
  s.example = ExampleFileBytes(form);
  return s;
}

QAccessibleValueInterface* ValueInterface(QWidget* bar) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
  return a == nullptr ? nullptr : a->valueInterface();
}

class ScreenReader : public FreshWindow {};

// Each bar in two freshly started programs: in one the user presses and
// releases a key on it, in the other a screen reader sets the value that the
// key gave. A track bar raises nothing when set from code, so only a setting
// that runs the handlers as the key did keeps the model, the residual
// variance's label, the population and the saved example with the bar.
TEST_F(ScreenReader, SettingABarIsTheSameMoveAsTheUsersKey) {
  const struct {
    const char* bar;
    std::optional<int> start;  // set from code first, in both programs
    Qt::Key key;
    int position;     // where the key leaves the bar
    int populations;  // that the key draws
  } moves[] = {
      {"aBar", {}, Qt::Key_Right, 51, 1},
      {"dBar", {}, Qt::Key_Home, 0, 1},
      {"pBar", {}, Qt::Key_Left, 49, 1},
      // At its end a scroll bar raises nothing for the key.
      {"aBar", 100, Qt::Key_End, 100, 0},
      // A track bar raises its change on the move and again when the key is released.
      {"proSpecVarBar", {}, Qt::Key_PageDown, 12, 2},
      {"TrackBar1", {}, Qt::Key_Left, 3, 2},
      // At its end a track bar still ends the move: a new population, and
      // the residual variance takes the bar's value for the first time.
      {"proSpecVarBar", 0, Qt::Key_Home, 0, 1},
      {"TrackBar1", 10, Qt::Key_End, 10, 1},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(std::string(m.bar) + " from " + (m.start ? std::to_string(*m.start) : "start-up") + " to " +
                 std::to_string(m.position));

    ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
    auto* bar = form->findChild<QAbstractSlider*>(m.bar);
    ASSERT_NE(bar, nullptr);
    if (m.start) bar->setValue(*m.start);
    const std::int64_t before = form->PopulationsDrawn();
    bar->setFocus();
    QTest::keyClick(bar, m.key);
    ASSERT_EQ(bar->value(), m.position);
    ASSERT_NE(ValueInterface(bar), nullptr);
    const QVariant value = ValueInterface(bar)->currentValue();
    const WindowSeen byKey = Seen(*form);
    ASSERT_EQ(byKey.populations - before, m.populations);

    ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
    bar = form->findChild<QAbstractSlider*>(m.bar);
    if (m.start) bar->setValue(*m.start);
    ValueInterface(bar)->setCurrentValue(value);
    const WindowSeen byScreenReader = Seen(*form);

    EXPECT_EQ(byScreenReader.controls, byKey.controls);
    EXPECT_EQ(byScreenReader.histogram, byKey.histogram);
    EXPECT_EQ(byScreenReader.populations, byKey.populations);
    EXPECT_TRUE(byScreenReader.model == byKey.model) << "the models differ";
    EXPECT_EQ(byScreenReader.generator, byKey.generator);
    EXPECT_EQ(byScreenReader.example.toStdString(), byKey.example.toStdString());
  }
}

// Whatever an assistive program sends, the bar takes a position it has: a
// value beyond the range goes to the end of the bar, and one that is no
// number changes nothing.
TEST_F(ScreenReader, ValuesOutsideTheBarNeverLeaveIt) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    QVariant value;
    int position;
  } sent[] = {
      {1e300, 20}, {infinity, 20}, {-infinity, 0}, {-1e300, 0}, {std::nan(""), 10}, {QStringLiteral("much"), 10},
  };
  for (const auto& s : sent) {
    SCOPED_TRACE(s.value.toString().toStdString());
    ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
    ValueInterface(form->proSpecVarBar)->setCurrentValue(s.value);
    EXPECT_EQ(form->proSpecVarBar->Position(), s.position);
  }
}

}  // namespace
