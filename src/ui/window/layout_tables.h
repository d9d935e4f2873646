#pragma once
// The kinds of rows in the layout's tables, and the tables themselves: one
// table a panel, then the controls of the window itself. The tables are made
// as the window is built, their texts through the translator.

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "model_state.h"
#include "window/main_window.h"

// The fonts of the layout: the window font (11 pixels), and two 16-pixel
// fonts, the green heading font and the axis font.
enum class TextFont { Window, WindowBlack, Heading, Axis };

struct Bounds {
  int left, top, width, height;
};

// Every row names the member of TForm1 that holds the control, and in
// `name` the control's objectName, which is the same name.

struct LabelRow {
  TLabel* TForm1::*member;
  const char* name;
  Bounds at;
  QString caption;
  TextFont font = TextFont::Window;
};

struct ShapeRow {
  TShape* TForm1::*member;
  const char* name;
  Bounds at;
  TShape::Figure figure;
  std::optional<QColor> fill;  // none: not filled
  QColor outline;
};

struct BevelRow {
  TBevel* TForm1::*member;
  const char* name;
  Bounds at;
  TBevel::Shape shape;
  TBevel::Style style;
};

// A value box, always 36 x 21; `shows` is its accessible name.
struct EditRow {
  TEdit* TForm1::*member;
  const char* name;
  int left, top;
  QString shows;
};

inline constexpr int BoxWidth = 36;
inline constexpr int BoxHeight = 21;

struct ListRow {
  TListBox* TForm1::*member;
  const char* name;
  Bounds at;
  std::vector<QString> items;
  QString accessibleName;
};

struct ScrollBarRow {
  TScrollBar* TForm1::*member;
  const char* name;
  Bounds at;
  int position;
  QString accessibleName;
};

struct TrackBarRow {
  TTrackBar* TForm1::*member;
  const char* name;
  Bounds at;
  int min, max, position;
  bool ticks;  // a tick mark at every value, below the channel
  QString accessibleName;
};

struct RadioRow {
  TRadioButton* TForm1::*member;
  const char* name;
  Bounds at;
  QString caption;
  bool checked;
  QString accessibleName;  // for a button without a caption, or whose caption is shortened
};

struct PaintBoxRow {
  TPaintBox* TForm1::*member;
  const char* name;
  Bounds at;
  QString accessibleName;
};

// A row of equal filled rectangles side by side, held in one array: shape k
// (from 1) is named <name>k and stands `step` right of shape k - 1.
struct ShapeArrayRow {
  std::array<TShape*, HistClasses> TForm1::*member;
  const char* name;
  Bounds first;
  int step;
  QColor fill;
};

using Row = std::variant<LabelRow, ShapeRow, BevelRow, EditRow, ListRow, ScrollBarRow,
                         TrackBarRow, RadioRow, PaintBoxRow, ShapeArrayRow>;

struct PanelRow {
  TPanel* TForm1::*member;
  const char* name;
  Bounds at;
  QString accessibleName;
  std::vector<Row> rows;  // in the order of the layout
};

// The panels in their tab order. Within a panel, labels, shapes, bevels and
// the paint box paint in the order of the rows, later over earlier; value
// boxes, the list box, scroll bars, track bars and radio buttons lie over
// all of them.
std::vector<PanelRow> Panels();

// The controls of the window itself, below the histogram, after the panels.
std::vector<Row> WindowRows();
