#pragma once
// The main window: one member for each control, named as the control, the
// event handlers, and the three refresh operations. The names of the
// controls and handlers are the layout's object names and stay as they are;
// where a name does not say what the control does, a note beside it does.
// Where each control stands and what it shows at first is the layout's
// (layout_tables.cpp); each group of operations below names the file that
// holds it.

#include <QWidget>
#include <array>
#include <cstdint>

#include "example_file.h"
#include "model_state.h"
#include "window/controls/bevel.h"
#include "window/controls/label.h"
#include "window/controls/list_box.h"
#include "window/controls/paint_box.h"
#include "window/controls/panel.h"
#include "window/controls/radio_button.h"
#include "window/controls/scroll_bar.h"
#include "window/controls/shape.h"
#include "window/controls/track_bar.h"
#include "window/controls/value_box.h"
#include "window/exported_window.h"

class QScrollArea;
struct BarEncoding;

class TForm1 : public QWidget, public ExportedWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Panels.
  TPanel *Panel1, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7, *Panel8, *Panel9;

  // Parameters of the current locus (Panel5).
  TLabel *Label8, *Label25, *Label28, *Label29;
  TListBox* Gene;
  TScrollBar *aBar, *dBar, *pBar;

  // Allele frequencies and genetic values (Panel4).
  TShape *Shape15, *Shape16;
  TLabel *Label7, *Label23, *Label15, *Label12, *Label27, *Label26;
  TEdit *p1Box, *p2Box;
  TEdit *dlabel, *alabel;  // value boxes, not labels: d and a of the current gene

  // The genotypic value table (Panel3).
  TLabel *Label5, *Label13, *Label14, *Label18, *Label19, *Label20, *Label24, *Label1;
  TShape *Shape17, *Shape18, *Shape19, *Shape20, *Shape21, *Shape22, *Shape23, *Shape24;
  TShape *Shape34, *Shape37;
  TBevel* Bevel1;
  TEdit *a2a2Box, *a1a2Box, *a1a1Box, *PPopBox;
  TEdit *minusaBox, *dBox, *plusaBox, *totvalBox;
  TEdit *meanminusaBox, *meandBox, *meanplusaBox, *GPopBox;
  TEdit *gfminaBox, *gfdBox, *gfplusaBox, *GPPopBox;

  // Variance components (Panel9).
  TLabel* proSpecVarlabel;  // the residual variance under its bar
  TLabel *Label2, *Label3, *Label4, *Label17, *Label10, *Label11, *Label9, *Label30;
  TTrackBar* proSpecVarBar;  // the residual variance
  TEdit *qtlVarA, *qtlVarB;    // additive variance of Gene A and Gene B
  TEdit *qtlDVarA, *qtlDVarB;  // dominance variance of Gene A and Gene B

  // Legend of the plot (Panel6).
  TBevel* Bevel2;
  TLabel *Label107, *Label87, *Label88, *Label89;
  TShape *Shape5, *Shape6, *Shape7;

  // The plot (Panel1).
  TShape *Shape1, *Shape2, *Shape3, *Shape4, *Shape9, *Shape10, *Shape13, *Shape14;
  TPaintBox* GenoBox;

  // Genotype filter of the histogram (Panel7).
  TShape *Shape8, *Shape11, *Shape12, *Shape25, *Shape26, *Shape27;
  TShape *Shape28, *Shape29, *Shape30, *Shape31, *Shape32, *Shape33;
  TLabel *Label21, *Label22;
  // Which filter each shows: FilterButtons in filter_buttons.h.
  TRadioButton* gALL;
  TRadioButton *gA11, *gA12, *gA22;
  TRadioButton *gB11, *gB12, *gB22;

  // The histogram (Panel8): gBar[k - 1] is the control gBar<k>.
  std::array<TShape*, 25> gBar;
  TShape *Shape35, *Shape36;

  // Below the histogram.
  TTrackBar* TrackBar1;  // the histogram's scale s, shown as -s and +s under its axis
  TLabel *minLabel, *Label31, *maxLabel, *Label33, *Label16, *Label34;

  // Two event handlers (main_window.cpp) that code runs as the list and the
  // residual-variance bar would: a gene chosen, the residual variance set.
  void GeneClick();
  void proSpecVarBarChange();

  // The first refresh operation (refresh_locus_view.cpp), which code runs to
  // rewrite the value boxes and the plot.
  void RefreshLocusView();

  // How many populations SimulatePopulation has drawn since the window was
  // created at program start; the population in the window is the last.
  std::int64_t PopulationsDrawn() const { return populationsDrawn_; }

  // What the export reads (main_window.cpp): the fixed area that holds every
  // control, whatever the window's size, the plot's and the histogram's
  // places in it, and the texts of the value table.
  QWidget* ClientArea() const override { return client_; }
  QRect PlotRect() const override;
  QRect HistogramRect() const override;
  ShownTable TableTexts() const override;

  // The window as an example (main_window.cpp), with the generator
  // state from which its population was drawn; and the window brought into
  // the state of an example without drawing any population but the
  // example's own.
  Example CurrentExample() const;
  void ShowExample(const Example& example);

 signals:
  // The window's example (CurrentExample) differs from the one it was when
  // this was last sent, or when the window was created. Sent once the
  // event that changed it has been handled, never from inside a handler or
  // the refresh cycle; the page writes the example into its address then.
  void ExampleChanged();

 protected:
  // Follows the system's decimal separator when the system announces a
  // locale change: the residual-variance label shows it at once, the value
  // boxes keep theirs until they are rewritten.
  void changeEvent(QEvent* event) override;

 private:
  // The other event handlers (main_window.cpp).
  void FormCreate();
  void aBarChange();
  void dBarChange();
  void pBarChange();
  void TrackBar1Change();  // the histogram's scale
  void gA11Click();       // any of the seven filter buttons, gALL to gB22
  void GenoBoxClick();    // also the plot's paint handler: a click and a repaint redraw alike

  // The three refresh operations, always run in this order: RefreshLocusView
  // above, then these two, each in the file named for it
  // (simulate_population.cpp, draw_histogram.cpp).
  void SimulatePopulation();
  void DrawHistogram();

  // The first and the last step of RefreshLocusView (refresh_locus_view.cpp):
  // aBar, dBar and pBar set to the positions that encode a, d and p of locus
  // L, each bar whose position changes running its handler at once; and the
  // plot.
  void SetParameterBars(Locus L);
  void DrawGenoPlot();

  // The window's client area: a fixed area holding every control, inside a
  // scroll area that shows scroll bars when the window is smaller.
  QScrollArea* scrollArea_;
  QWidget* client_;

  std::int64_t populationsDrawn_ = 0;

  // After each handler and after ShowExample (main_window.cpp): a check,
  // once the event loop is back, of whether the example has changed.
  void ExampleMayHaveChanged();
  Example exampleAnnounced_;
  bool exampleCheckPending_ = false;

  // What the handlers share (main_window.cpp): the residual variance written
  // under its bar in the number format; all three refresh operations in
  // their order, which every change of a parameter, the residual variance or
  // the scale runs; and the value that `position` of a bar stands for,
  // stored for the current locus where the value has one.
  void ShowResidualVariance();
  void RefreshAll();
  void StoreBarValue(const BarEncoding& encoding, int position);
};

// The current gene, the one chosen in the window's list, which the value
// table and the explanations describe.
Locus CurrentGene(const TForm1& form);

// The control of the window under `globalPos`, or the window itself where
// no control is: what a resting pointer, a right click or a finger there
// points at.
QWidget* ControlAt(TForm1& form, QPoint globalPos);
