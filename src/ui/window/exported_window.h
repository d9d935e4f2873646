#pragma once
// What the window shows, as the parts that take it out of the window (its
// pictures, the value table as text) read it: the window gives these, and
// knows nothing of what is made of them.

#include <QRect>
#include <QString>
#include <array>

class QWidget;

// The value table, the variance components and the residual variance as the
// window shows them, with the headings it shows beside them.
struct ShownTable {
  struct Row {
    QString heading;
    std::array<QString, 4> cells;  // A2A2, A1A2, A1A1, total
  };
  struct NamedValue {
    QString name, text;
  };
  struct VarianceRow {
    QString heading;
    std::array<QString, 2> cells;  // Gene A, Gene B
  };

  QString gene;                         // the current gene's name
  std::array<NamedValue, 4> geneValues;  // p, q, a, d of the current gene
  QString tableHeading, totalHeading;
  std::array<Row, 4> rows;  // frequencies, values, mean-centred values, weighted
  QString varianceHeading;
  std::array<QString, 2> geneHeadings;  // the column headings of Gene A and Gene B
  VarianceRow additive, dominance;
  QString residualHeading, residual;
};

// All that the export reads of the window.
class ExportedWindow {
 public:
  // The fixed area that holds every control; pictures are taken of it.
  virtual QWidget* ClientArea() const = 0;
  // Where the plot's panel lies in the client area.
  virtual QRect PlotRect() const = 0;
  // Where the histogram's panel and the axis labels under it lie.
  virtual QRect HistogramRect() const = 0;
  // The texts of the value table and the variance panel.
  virtual ShownTable TableTexts() const = 0;

 protected:
  ~ExportedWindow() = default;
};
