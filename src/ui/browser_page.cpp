#include "browser_page.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <emscripten.h>
#include <emscripten/val.h>

#include "example_file.h"

using emscripten::val;

// The page reads no more of an example named in its address than this: one
// byte more than an example may have is enough to tell that it is too large.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t tarnwick_example_read_limit() { return ExampleMaxBytes + 1; }

namespace {

// The page's services (see packaging/web/tarnwick.html).
val Page() { return val::module_property("tarnwickPage"); }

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
    Page().call<void>("windowPainted");
    deleteLater();
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void ShowInPage(QWidget& window) {
  // Text as on Linux, where Debian's fontconfig asks for slight hinting:
  // Qt's own FreeType in the browser has no fontconfig and would not hint
  // at all. The window's fonts take the application font's hinting.
  QFont font = QApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QApplication::setFont(font);

  // Qt's screen is the container element given to it by the page; the
  // window, full screen in it, is exactly its size and has no title bar.
  const val screen = val::module_property("qtContainerElements")[0];
  screen["style"].set("width", std::to_string(window.width()) + "px");
  screen["style"].set("height", std::to_string(window.height()) + "px");
  // Qt reads the element's new size now, not at the browser's next layout.
  val::module_property("qtResizeContainerElement")(screen);
  new FirstPaint(window);
  window.showFullScreen();
}

void CopyTextInPage(const QString& text) { Page().call<void>("copyText", text.toStdString()); }

void OpenHelpPage(const QString& section) { Page().call<void>("openHelp", section.toStdString()); }
