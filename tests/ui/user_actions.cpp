/*
 * Draws a repeatable list of random actions, plays one action on a form through QTest and puts one
 * into words. An action names its control by number, and Play and Describe look that number up in
 * the same arrays or through FilterButton, so the text names the control that was acted on. The
 * order of those arrays is thus part of what a seed means.
 */
#include "user_actions.h"

#include <QTest>

#include <random>

#include "window/filter_buttons.h"
#include "window/main_window.h"

std::array<TScrollBar*, 3> UserAction::ScrollBars(const TForm1& form) { return {form.aBar, form.dBar, form.pBar}; }

std::array<TTrackBar*, 2> UserAction::TrackBars(const TForm1& form) { return {form.proSpecVarBar, form.TrackBar1}; }


std::vector<UserAction> RandomUserActions(int count, unsigned seed) {
  constexpr Qt::Key ScrollBarKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
  constexpr Qt::Key TrackBarKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                                      Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  std::mt19937 rng(seed);
  // The bound is exclusive: pick(7) gives 0 to 6. The generator is held by reference, so each call
  // moves the one sequence on.
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  std::vector<UserAction> actions;
  for (int i = 0; i < count; ++i) {
    // Every field is drawn for every action, in this order.
    const auto kind = static_cast<UserAction::Kind>(pick(5));
    // The seven values number the filters directly, and a remainder folds them onto the smaller
    // sets: 0, 3 and 6 all give scroll bar 0.
    const int which = pick(7);
    // Indexes either key table, so both must hold six keys.
    const int key = pick(6);
    const int x = pick(237);
    const int y = pick(251);
    switch (kind) {
      case UserAction::ScrollBarKey: actions.push_back({kind, which % 3, ScrollBarKeys[key], {}}); break;
      case UserAction::ClickGene: actions.push_back({kind, which % 2, {}, {}}); break;
      case UserAction::ClickFilter: actions.push_back({kind, which, {}, {}}); break;
      case UserAction::TrackBarKey: actions.push_back({kind, which % 2, TrackBarKeys[key], {}}); break;
      case UserAction::ClickPlot: actions.push_back({kind, 0, {}, {x, y}}); break;
    }
  }
  return actions;
}

void ClickGeneItem(TForm1& form, int item) {
  QListWidget* list = form.Gene;
  // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
  // the list. The row must exist; random actions use rows 0 and 1.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
}

void Play(TForm1& form, const UserAction& a) {
  const auto index = static_cast<std::size_t>(a.control);
  switch (a.kind) {
    case UserAction::ScrollBarKey: {
      TScrollBar* bar = UserAction::ScrollBars(form)[index];
      bar->setFocus();
      QTest::keyClick(bar, a.key);
      break;
    }
    case UserAction::ClickGene: ClickGeneItem(form, a.control); break;
    case UserAction::ClickFilter: QTest::mouseClick(FilterButton(form, index), Qt::LeftButton); break;
    case UserAction::TrackBarKey: {
      TTrackBar* bar = UserAction::TrackBars(form)[index];
      bar->setFocus();
      QTest::keyClick(bar, a.key);
      break;
    }
    case UserAction::ClickPlot: QTest::mouseClick(form.GenoBox, Qt::LeftButton, {}, a.at); break;
  }
}

std::string Describe(const TForm1& form, const UserAction& a) {
  const auto index = static_cast<std::size_t>(a.control);
  const auto name = [](const QObject* control) { return control->objectName().toStdString(); };
  switch (a.kind) {
    case UserAction::ScrollBarKey: return name(UserAction::ScrollBars(form)[index]) + " key " + std::to_string(a.key);
    case UserAction::ClickGene: return "gene " + std::to_string(a.control);
    case UserAction::ClickFilter: return name(FilterButton(form, index));
    case UserAction::TrackBarKey: return name(UserAction::TrackBars(form)[index]) + " key " + std::to_string(a.key);
    case UserAction::ClickPlot: return "plot at " + std::to_string(a.at.x()) + "," + std::to_string(a.at.y());
  }
  return {};
}
