#include "explain/explain.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QLoggingCategory>
#include <QShortcut>
#include <QToolTip>
#include <QWhatsThis>
#include <limits>
#include <optional>

#include "explain/accessibility.h"
#include "explain/explanation_text.h"
#include "explain/help/tooltip_texts.h"
#include "explain/help/whats_this_texts.h"
#include "explain/help_window.h"
#include "window/filter_buttons.h"
#include "window/histogram_bars.h"
#include "window/main_window.h"

Q_LOGGING_CATEGORY(TooltipLog, "tarnwick.tooltips", QtWarningMsg)

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// ------------------------------------------------------------ events

// The point `p` of `from` in the coordinates of `to`, two widgets of one
// window in any relation: either may hold the other, or neither.
QPoint MapBetween(const QWidget* from, const QWidget* to, QPoint p) {
  return to->mapFromGlobal(from->mapToGlobal(p));
}

// How long the tooltip shown next stays: -1 for Qt's time, which grows with
// the length of its text.
int toolTipShowTime = -1;

// Shows the tooltip of the control it watches when one is asked for.
class Explainer : public QObject {
 public:
  explicit Explainer(TForm1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    // The list's items lie on its viewport, a child of the list.
    QWidget* control = widget == form_.Gene->viewport() ? form_.Gene : widget;
    const QPoint pos = MapBetween(widget, control, help->pos());
    const QString text = ToolTipText(form_, control, pos);
    if (text.isEmpty()) return false;
    QRect area;
    if (control == form_.Panel8) {
      // The class tooltip holds while the pointer stays over its bar.
      const QWidget* client = form_.Panel8->Client();
      if (const std::optional<int> k = HistogramBars::ClassAt(MapBetween(control, client, pos))) {
        // Each bar's area ends where the next bar's begins; the last bar,
        // with no neighbour, keeps its right edge.
        const int width = *k == HistClasses ? HistogramBars::Width : HistogramBars::Step;
        area = QRect(MapBetween(client, widget, QPoint(HistogramBars::Left(*k), 0)),
                     QSize(width, HistogramBars::BaseLine));
      } else {
        area = QRect(MapBetween(control, widget, QPoint(0, 0)), control->size());
      }
    }
    QToolTip::showText(help->globalPos(), text, widget, area, toolTipShowTime);
    qCDebug(TooltipLog).noquote() << "tooltip of" << control->objectName();
    return true;
  }

 private:
  TForm1& form_;
};

}  // namespace

QString ToolTipText(const TForm1& form, const QWidget* control, QPoint pos) {
  const QString name = control->objectName();
  const Locus gene = CurrentGene(form);
  if (const auto* box = qobject_cast<const TEdit*>(control)) return ValueBoxToolTip(name, gene, box->Text());
  if (control == form.Gene) return GeneListToolTip(gene);
  if (control == form.GenoBox) return PlotToolTip(gene);
  if (control == form.Panel8) {
    const int scale = form.TrackBar1->Position();
    if (const std::optional<int> k = HistogramBars::ClassAt(MapBetween(control, form.Panel8->Client(), pos)))
      return HistogramClassToolTip(*k, scale);
    return HistogramToolTip(scale);
  }
  if (const auto* bar = qobject_cast<const QAbstractSlider*>(control)) return BarToolTip(name, bar->value(), gene);
  if (const std::optional<std::int32_t> filter = FilterOf(form, control)) return FilterButtonToolTip(name, *filter);
  return {};
}

bool ShowToolTipUntilHidden(TForm1& form, QPoint globalPos) {
  // Asked of the control under the point as a resting pointer asks it: the
  // control itself, or the first of its parents that explains it.
  QWidget* under = ControlAt(form, globalPos);
  toolTipShowTime = std::numeric_limits<int>::max();
  QHelpEvent event(QEvent::ToolTip, under->mapFromGlobal(globalPos), globalPos);
  QApplication::sendEvent(under, &event);
  toolTipShowTime = -1;
  return QToolTip::isVisible();
}

void InstallExplanations(TForm1& form) {
  auto* explainer = new Explainer(form);
  const auto explain = [&](QWidget* control, const char* what) {
    control->setAccessibleDescription(ToolTipTr(what));
    control->installEventFilter(explainer);
  };
  for (const ValueBoxText& row : ValueBoxTexts())
    if (auto* box = form.findChild<QWidget*>(Utf8(row.box))) explain(box, row.what);
  for (const ControlText& row : ControlTexts())
    if (auto* control = form.findChild<QWidget*>(Utf8(row.control))) explain(control, row.what);
  form.Gene->viewport()->installEventFilter(explainer);

  for (const WhatsThisText& row : WhatsThisTexts())
    if (auto* control = form.findChild<QWidget*>(Utf8(row.control)))
      control->setWhatsThis(WhatsThisTr(row.text));

  InstallAccessibleControls(form);

  TForm1* f = &form;
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &form);
  QObject::connect(help, &QShortcut::activated, &form, [f] { ShowHelp(*f, HelpSectionOf(*f, QApplication::focusWidget())); });
  auto* whatsThis = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), &form);
  QObject::connect(whatsThis, &QShortcut::activated, &form, [] { QWhatsThis::enterWhatsThisMode(); });
}
