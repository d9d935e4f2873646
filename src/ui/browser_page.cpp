#include "browser_page.h"

#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "command_line.h"
#include "example_file.h"
#include "example_files.h"
#include "example_link.h"
#include "example_links.h"
#include "main_window.h"

using emscripten::val;

// The page reads no more of an example named in its address, or picked in
// its file picker, than this: one byte more than an example may have is
// enough to tell that it is too large.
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

// Qt's Fusion style draws a slider's tick marks in the highlight colour
// when it paints the slider in a state whose groove is not yet in its
// pixmap cache (a colour of the groove's drawing is left over in the
// ticks). On the desktop the window is active when it first paints, and its
// pictures, drawn active, find the cache filled. In the browser the window
// paints before it is active and is not painted again when it becomes so:
// the first picture would have the highlighted ticks. The window is drawn
// once, unseen, when it first becomes active.
class ActiveStateDrawn : public QObject {
 public:
  explicit ActiveStateDrawn(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      window_.removeEventFilter(this);
      window_.grab();
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

// What is to be done with the example that the user picks next.
std::function<void(const LoadedExample&)>& ExamplePicked() {
  static std::function<void(const LoadedExample&)> picked;
  return picked;
}

// Called by the page with the name of the file picked and its first bytes
// (a Uint8Array), or, when the browser could not read it, with null and the
// browser's reason.
void TakePickedExample(const std::string& name, val bytes, const std::string& error) {
  const std::function<void(const LoadedExample&)> picked = std::exchange(ExamplePicked(), nullptr);
  if (!picked) return;
  const QString file = QString::fromStdString(name);
  if (bytes.isNull() || bytes.isUndefined()) {
    picked(ExampleNotRead(file, QString::fromStdString(error)));
    return;
  }
  // No more than the program reads of a file at all, whatever the page sends.
  const unsigned length = std::min(bytes["length"].as<unsigned>(), static_cast<unsigned>(ExampleMaxBytes + 1));
  QByteArray data(static_cast<qsizetype>(length), Qt::Uninitialized);
  val(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(data.data())))
      .call<void>("set", bytes.call<val>("subarray", 0u, length));
  picked(ReadExampleBytes(file, data));
}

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

EMSCRIPTEN_BINDINGS(tarnwick_page) {
  emscripten::function("tarnwickExamplePicked", &TakePickedExample);
  emscripten::function("tarnwickOpenLink", &OpenLinkInPage);
}

void ShowInPage(TForm1& window, const QString& example) {
  // Text as on Linux. The tooltips, menus and message boxes are in the
  // desktop's font there, DejaVu Sans at 9 points (which Qt for WebAssembly
  // brings too), where Qt's default in a browser would be 12 points. And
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

  if (!example.isEmpty()) OpenExampleOnStart(window, example);
  PageWindow() = &window;
  QObject::connect(&window, &TForm1::ExampleChanged, &window, [&window] {
    Page().call<void>("showExampleInAddress", ExampleLinkFragment(window.CurrentExample()));
  });
  new FirstPaint(window);
  new ContextMenuAfterPress(&window);
  new ActiveStateDrawn(window);
  // The window's own geometry is the screen's before it shows, so that a
  // message box over it is centred on it from the start.
  window.setGeometry(window.screen()->geometry());
  window.showFullScreen();
}

void CopyTextInPage(const QString& text) { Page().call<void>("copyText", text.toStdString()); }

void OpenHelpPage(const QString& page, const QString& section) {
  Page().call<void>("openHelp", page.toStdString(), section.toStdString());
}

QString LanguageAskedInPage() { return QString::fromStdString(Page().call<std::string>("askedLanguage")); }

QStringList PageLanguages() {
  QStringList languages;
  for (const std::string& code : emscripten::vecFromJSArray<std::string>(Page().call<val>("languages")))
    languages << QString::fromStdString(code);
  return languages;
}

void PickExampleInPage(std::function<void(const LoadedExample&)> picked) {
  ExamplePicked() = std::move(picked);
  Page().call<void>("pickExample", "." + std::string(ExampleSuffix));
}

QString PageAddressInPage() {
  return QString::fromStdString(val::global("location")["href"].as<std::string>());
}
