#pragma once
// The user actions that the random-action runs play: a key on a scroll bar
// or a track bar, a click on a gene in the list, on a filter button or on the
// plot. An action names its control by number, not by pointer, so that one
// list of actions can be played in any window.

#include <QPoint>
#include <Qt>

#include <array>
#include <string>
#include <vector>

class TForm1;
class TScrollBar;
class TTrackBar;

struct UserAction {
  enum Kind { ScrollBarKey, ClickGene, ClickFilter, TrackBarKey, ClickPlot } kind;
  int control;  // the scroll bar, the list's item, the filter or the track bar, by number
  Qt::Key key;  // of a key on a bar
  QPoint at;    // of a click on the plot

  // The controls that actions name by number.
  static std::array<TScrollBar*, 3> ScrollBars(const TForm1& form);       // a, d, p
  static std::array<TTrackBar*, 2> TrackBars(const TForm1& form);         // the residual variance, the scale
  // The filter buttons by the filter each shows: FilterButton (filter_buttons.h).
};

// `count` actions drawn from `seed`, each kind as often as the others. The
// keys on a scroll bar are mostly single steps, now and then to an end.
std::vector<UserAction> RandomUserActions(int count, unsigned seed);

// Plays the action as a user does it: the control focused and the key
// clicked, or the mouse clicked.
void Play(TForm1& form, const UserAction& action);

// A click on item `item` of the gene list, at its centre.
void ClickGeneItem(TForm1& form, int item);

// What the action is, to name it in a failure: the control's name and the
// key, item or point.
std::string Describe(const TForm1& form, const UserAction& action);
