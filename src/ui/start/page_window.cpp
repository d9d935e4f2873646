#include "start/page_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <string>
#include <emscripten/bind.h>

#include "example_link.h"
#include "explain/help_window.h"
#include "files/open_example.h"
#include "model_state.h"
#include "platform/browser_page.h"
#include "text/language.h"
#include "window/main_window.h"

using emscripten::val;

namespace {

// The page's own texts, translated in this context.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(PageText)
};

// The page's own texts in the program's language, under the names that the
// page's elements give them (their data-text), and the help page of that
// language, which the page's link to the help opens.
val PageTexts() {
  val texts = val::object();
  const auto set = [&texts](const char* name, const QString& text) { texts.set(name, text.toStdString()); };
  set("about", PageText::tr("two genes, one quantitative trait: set each gene's additive value a, dominance "
                            "deviation d and allele frequency p, and see at once the genotypic values, the "
                            "variances and a simulated population of %1.")
                   .arg(PopSize));
  set("help", PageText::tr("Help"));
  set("hint-pointer", PageText::tr("Point at a number for its formula; right-click the window for pictures, the "
                                   "value table and examples."));
  set("hint-touch", PageText::tr("Touch and hold a number for its formula; hold on for pictures, the value table "
                                 "and examples."));
  set("turn", PageText::tr("Turn the device sideways: upright, the window is too small to touch."));
  set("copy-refused", PageText::tr("The browser did not let the page copy the table. It is selected here: copy it "
                                   "with Ctrl+C."));
  set("close", PageText::tr("Close"));
  set("helpPage", HelpPageName(CurrentLanguage()));
  set("language", QString(CurrentLanguage()).replace(QLatin1Char('_'), QLatin1Char('-')));
  return texts;
}

// Tells the page when the first widget of `window` has been painted. Qt
// paints widgets in the browser's animation frame and puts the frame on
// the canvas right after, so the page waits for the next frame before it
// says that the window is shown.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) : QObject(&window), window_(window) {
    QApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    QApplication::instance()->removeEventFilter(this);
    PageServices().call<void>("windowPainted");
    deleteLater();
    return false;
  }

 private:
  QWidget& window_;
};

// Qt 6.4 for WebAssembly closes every popup after a mouse press that no
// widget accepted, and so the context menu that the right button's press
// has just opened. The press's context-menu event is sent again once the
// press has been handled, and opens the menu then.
class ContextMenuAfterPress : public QObject {
 public:
  explicit ContextMenuAfterPress(QObject* parent) : QObject(parent) {
    QApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu || !event->spontaneous()) return false;
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    if (menu->reason() != QContextMenuEvent::Mouse) return false;
    QCoreApplication::postEvent(watched, new QContextMenuEvent(QContextMenuEvent::Mouse, menu->pos(),
                                                               menu->globalPos(), menu->modifiers()));
    return true;
  }
};

// The window that links given to the page open in.
QPointer<TForm1>& PageWindow() {
  static QPointer<TForm1> window;
  return window;
}

// A link that the page was given after the program started: its address
// changed after # (a click on another link to a window, or an address
// typed), as the page's hashchange tells.
void OpenLinkInPage(const std::string& address) {
  if (TForm1* window = PageWindow()) OpenExampleLink(*window, QString::fromStdString(address));
}

}  // namespace

EMSCRIPTEN_BINDINGS(tarnwick_page_window) {
  emscripten::function("tarnwickOpenLink", &OpenLinkInPage);
}

void ShowInPage(TForm1& window, const QString& example) {
  // Text as on Linux. The tooltips, menus and message boxes are in the
  // desktop's font there, DejaVu Sans at 9 points (which the page brings
  // from Debian), where Qt's default in a browser would be 12 points. And
  // Debian's fontconfig asks for slight hinting, where Qt's own FreeType in
  // the browser has no fontconfig and would not hint at all; the window's
  // own fonts take the application font's hinting.
  QFont font(QStringLiteral("DejaVu Sans"), 9);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QApplication::setFont(font);

  // Qt's screen is the container element given to it by the page; the
  // window, full screen in it, is exactly its size and has no title bar.
  const val screen = val::module_property("qtContainerElements")[0];
  screen["style"].set("width", std::to_string(window.width()) + "px");
  screen["style"].set("height", std::to_string(window.height()) + "px");
  // Qt reads the element's new size at once, but tells its screen only
  // through an event: it is delivered before anything is placed on the
  // screen (a message box laid out on the old one would have no width).
  val::module_property("qtResizeContainerElement")(screen);
  QApplication::processEvents();

  PageServices().call<void>("showTexts", PageTexts());
  if (!example.isEmpty()) OpenExampleOnStart(window, example);
  PageWindow() = &window;
  QObject::connect(&window, &TForm1::ExampleChanged, &window, [&window] {
    PageServices().call<void>("showExampleInAddress", ExampleLinkFragment(window.CurrentExample()));
  });
  new FirstPaint(window);
  new ContextMenuAfterPress(&window);
  // The window's own geometry is the screen's before it shows, so that a
  // message box over it is centred on it from the start.
  window.setGeometry(window.screen()->geometry());
  window.showFullScreen();
}
