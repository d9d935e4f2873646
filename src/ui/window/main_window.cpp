// The main window: its frame, the event handlers, what the export reads of
// it, and its examples (what an example records of the window, and the
// window brought back into the state that an example records). Its controls
// are made from the layout's tables (layout_tables.cpp).

#include "window/main_window.h"

#include <QEvent>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <utility>

#include "bar_encoding.h"
#include "explain/explain.h"
#include "files/context_menu.h"
#include "locus_values.h"
#include "model_state.h"
#include "random_source.h"
#include "text/format_fixed.h"
#include "window/filter_buttons.h"
#include "window/touch.h"
#include "window/window_layout.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  //: The window's title, a name: kept as it is unless the language writes names in a script of its own.
  setWindowTitle(tr("Ostrelle"));
  setFont(WindowFont());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);

  // A fixed client area in a scroll area: a smaller window scrolls it, a
  // larger one only adds empty area at the right and bottom.
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollArea_->setWidgetResizable(false);
  scrollArea_->viewport()->setAutoFillBackground(true);
  client_ = new QWidget;
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(ClientWidth, ClientHeight);
  client_->setAutoFillBackground(true);
  scrollArea_->setWidget(client_);
  frame->addWidget(scrollArea_);
  resize(ClientWidth, ClientHeight);
  move(WindowLeft, WindowTop);

  BuildControls(*this, client_);
  Gene->setFocus();

  // Every handler that can change the example says so when it is done.
  Gene->OnClick = [this] { GeneClick(); ExampleMayHaveChanged(); };
  aBar->OnChange = [this] { aBarChange(); ExampleMayHaveChanged(); };
  dBar->OnChange = [this] { dBarChange(); ExampleMayHaveChanged(); };
  pBar->OnChange = [this] { pBarChange(); ExampleMayHaveChanged(); };
  proSpecVarBar->OnChange = [this] { proSpecVarBarChange(); ExampleMayHaveChanged(); };
  TrackBar1->OnChange = [this] { TrackBar1Change(); ExampleMayHaveChanged(); };
  for (TRadioButton* TForm1::*button : FilterButtons)
    (this->*button)->OnClick = [this] { gA11Click(); ExampleMayHaveChanged(); };
  GenoBox->OnPaint = [this] { GenoBoxClick(); };
  GenoBox->OnClick = [this] { GenoBoxClick(); };

  // Pictures, the value table and the population, out of the window.
  InstallContextMenus(*this);
  // Tooltips, What's This?, help and what a screen reader reads.
  InstallExplanations(*this);
  // Taps, drags and a touch and hold for the explanation and the menu.
  InstallTouch(*this);

  ReadDecimalSeparator();
  FormCreate();
  exampleAnnounced_ = CurrentExample();
}

void TForm1::ExampleMayHaveChanged() {
  // The handlers nest (a bar set by RefreshLocusView runs its own), and one
  // user action runs several: one check, after all of them, compares the
  // example with the last one announced. The refresh cycle itself is left
  // as it is.
  if (exampleCheckPending_) return;
  exampleCheckPending_ = true;
  QTimer::singleShot(0, this, [this] {
    exampleCheckPending_ = false;
    const Example now = CurrentExample();
    if (now == exampleAnnounced_) return;
    exampleAnnounced_ = now;
    emit ExampleChanged();
  });
}

// ------------------------------------------------------------ handlers

void TForm1::FormCreate() {
  InitialiseModel();
  ShowResidualVariance();
  Gene->SetItemIndex(0);
  ModelState.curGene = 1;
  RefreshLocusView();
}

void TForm1::GeneClick() {
  ModelState.curGene = Gene->ItemIndex() + 1;
  SetParameterBars(ModelState.curGene);
  RefreshLocusView();
}

void TForm1::RefreshAll() {
  RefreshLocusView();
  SimulatePopulation();
  DrawHistogram();
}

void TForm1::StoreBarValue(const BarEncoding& encoding, int position) {
  encoding.field(ModelState, Gene->ItemIndex() + 1) = encoding.ValueAt(position);
}

void TForm1::aBarChange() {
  StoreBarValue(aEncoding, aBar->Position());
  RefreshAll();
}

void TForm1::dBarChange() {
  StoreBarValue(dEncoding, dBar->Position());
  RefreshAll();
}

void TForm1::pBarChange() {
  StoreBarValue(pEncoding, pBar->Position());
  RefreshAll();
}

void TForm1::proSpecVarBarChange() {
  StoreBarValue(proSpecVarEncoding, proSpecVarBar->Position());
  ShowResidualVariance();
  RefreshAll();
}

void TForm1::TrackBar1Change() {
  RefreshAll();
}

void TForm1::gA11Click() {
  // The filter of the checked button.
  for (std::int32_t filter = 0; filter < GenotypeFilters; ++filter)
    if (FilterButton(*this, filter)->Checked()) ModelState.genoFilter = filter;
  DrawHistogram();
}

void TForm1::GenoBoxClick() { RefreshLocusView(); }

void TForm1::ShowResidualVariance() {
  proSpecVarlabel->SetCaption(FormatFixed(ModelState.proSpecVar, proSpecVarEncoding.settings.decimals));
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
    ShowResidualVariance();
  }
  QWidget::changeEvent(event);
}

// ------------------------------------------------------------ for the export

QRect TForm1::PlotRect() const { return Panel1->geometry(); }

QRect TForm1::HistogramRect() const {
  // The axis labels stand on the window under the histogram's panel.
  return Panel8->geometry()
      .united(minLabel->geometry())
      .united(Label31->geometry())
      .united(maxLabel->geometry());
}

namespace {

// Several labels that the window shows as one heading, joined as one text.
QString Heading(std::initializer_list<const TLabel*> labels) {
  QStringList parts;
  for (const TLabel* label : labels) parts << label->Caption();
  return parts.join(QLatin1Char(' ')).simplified();
}

}  // namespace

ShownTable TForm1::TableTexts() const {
  ShownTable t;
  t.gene = Gene->currentItem()->text();
  const TEdit* values[] = {p1Box, p2Box, alabel, dlabel};
  for (std::size_t i = 0; i < t.geneValues.size(); ++i)
    t.geneValues[i] = {values[i]->accessibleName(), values[i]->Text()};

  t.tableHeading = Label1->Caption();
  t.totalHeading = Label24->Caption();
  const auto row = [](QString heading, const TEdit* a2a2, const TEdit* a1a2, const TEdit* a1a1,
                      const TEdit* total) {
    return ShownTable::Row{std::move(heading), {a2a2->Text(), a1a2->Text(), a1a1->Text(), total->Text()}};
  };
  t.rows = {row(Heading({Label5}), a2a2Box, a1a2Box, a1a1Box, PPopBox),
            row(Heading({Label13}), minusaBox, dBox, plusaBox, totvalBox),
            row(Heading({Label14}), meanminusaBox, meandBox, meanplusaBox, GPopBox),
            row(Heading({Label18, Label19, Label20}), gfminaBox, gfdBox, gfplusaBox, GPPopBox)};

  t.varianceHeading = Heading({Label2, Label10});
  t.geneHeadings = {Label3->Caption(), Label4->Caption()};
  t.additive = {Heading({Label9}), {qtlVarA->Text(), qtlVarB->Text()}};
  t.dominance = {Heading({Label30}), {qtlDVarA->Text(), qtlDVarB->Text()}};
  t.residualHeading = Heading({Label11, Label17});
  t.residual = proSpecVarlabel->Caption();
  return t;
}

Locus CurrentGene(const TForm1& form) { return form.Gene->ItemIndex() + 1; }

QWidget* ControlAt(TForm1& form, QPoint globalPos) {
  QWidget* under = form.childAt(form.mapFromGlobal(globalPos));
  return under != nullptr ? under : &form;
}

// ------------------------------------------------------------ examples

namespace {

// The three parameter bars of a locus with their encodings, and the
// example's positions for them.
struct ParameterBar {
  const BarEncoding& encoding;
  int ParameterBars::*position;
};
constexpr ParameterBar ParameterBarsOf[] = {
    {aEncoding, &ParameterBars::a}, {dEncoding, &ParameterBars::d}, {pEncoding, &ParameterBars::p}};

}  // namespace

Example TForm1::CurrentExample() const {
  Example e;
  e.currentGene = Gene->ItemIndex() + 1;
  // Both loci's positions as the window sets its bars from the model; for
  // the current locus these are the bars' own positions.
  for (Locus L : {1, 2})
    for (const ParameterBar& b : ParameterBarsOf)
      e.bars[L].*b.position = b.encoding.PositionOf(b.encoding.field(ModelState, L));
  e.residualVarianceBar = proSpecVarBar->Position();
  e.scaleBar = TrackBar1->Position();
  e.genoFilter = ModelState.genoFilter;
  e.population = populationsDrawn_;
  e.generatorState = GeneratorStateBefore(populationsDrawn_);
  return e;
}

void TForm1::ShowExample(const Example& e) {
  const Locus L = e.currentGene;
  for (Locus g : {1, 2})
    for (const ParameterBar& b : ParameterBarsOf)
      b.encoding.field(ModelState, g) = b.encoding.ValueAt(e.bars[g].*b.position);
  proSpecVarEncoding.field(ModelState, L) = proSpecVarEncoding.ValueAt(e.residualVarianceBar);
  ModelState.genoFilter = e.genoFilter;
  ModelState.curGene = L;

  // The controls take the example's settings without running their
  // handlers: each handler of a bar would draw a population. The list box,
  // the track bars and the radio buttons raise nothing when set from code.
  Gene->SetItemIndex(L - 1);
  for (auto [bar, position] : {std::pair{aBar, e.bars[L].a}, std::pair{dBar, e.bars[L].d},
                               std::pair{pBar, e.bars[L].p}}) {
    const std::function<void()> handler = std::exchange(bar->OnChange, nullptr);
    bar->SetPosition(position);
    bar->OnChange = handler;
  }
  proSpecVarBar->SetPosition(e.residualVarianceBar);
  ShowResidualVariance();
  TrackBar1->SetPosition(e.scaleBar);
  FilterButton(*this, e.genoFilter)->SetChecked(true);

  // The derived values of the other locus belong to its parameters, as they
  // did in the window that saved the example; the current locus gets its
  // own from RefreshLocusView, which finds its bars in place.
  ComputeLocusValues(3 - L);
  RefreshLocusView();

  // The example's population, drawn again from the state that drew it; the
  // generator then stands where it stood in the window that saved it.
  genState = e.generatorState;
  SimulatePopulation();
  populationsDrawn_ = e.population;
  DrawHistogram();
  ExampleMayHaveChanged();
}
