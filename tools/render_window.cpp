// Renders the main window after start-up, offscreen, to a PNG file:
//   render_window [--language CODE] OUTPUT.png [MODE ...]
// in the language CODE, as `tarnwick --language CODE` shows it (its texts
// and its numbers' decimal separator), or in English as the texts are
// written; MODE is one of
//   (none)                                      the window
//   render_window OUTPUT.png tooltip CONTROL [X Y]
//                                               the window with the tooltip of
//                                               CONTROL, asked for at (X, Y) in
//                                               the control (its centre if not
//                                               given)
//   render_window OUTPUT.png whatsthis CONTROL  the window with CONTROL's
//                                               What's This text
//   render_window OUTPUT.png help [SECTION]     the help window
//   render_window OUTPUT.png example FILE       the window with the example
//                                               FILE opened in it; FILE may be
//                                               a link to a window (the page's
//                                               address with the example after
//                                               #), read as the program reads
//                                               one named on its command line
//   render_window OUTPUT.png message TEXT       the message box alone that an
//                                               example which cannot be opened
//                                               gives over the window, for the
//                                               fault TEXT as LoadExampleFile
//                                               words it
// It draws offscreen; QT_QPA_PLATFORM=offscreen:configfile=SCREEN.json gives
// it a screen of another size.
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWhatsThis>
#include <cstdio>
#include <optional>

#include "explain/help_window.h"
#include "files/example_files.h"
#include "files/example_links.h"
#include "files/open_example.h"
#include "text/language.h"
#include "window/fixed_style.h"
#include "window/main_window.h"

namespace {

// The visible top-level widget of Qt's class `className` (a tooltip or a
// What's This text), or null.
QWidget* Popup(const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits(className)) return w;
  return nullptr;
}

// The window with `popup` drawn over it where it stands on the screen.
QImage WindowWith(TForm1& form, QWidget* popup) {
  const QRect windowRect(form.mapToGlobal(QPoint(0, 0)), form.size());
  const QRect popupRect(popup->pos(), popup->size());
  const QRect all = windowRect.united(popupRect).adjusted(-8, -8, 8, 8);
  QImage image(all.size(), QImage::Format_RGB32);
  image.fill(QColor(255, 255, 255));
  QPainter p(&image);
  p.drawPixmap(windowRect.topLeft() - all.topLeft(), form.grab());
  p.drawPixmap(popupRect.topLeft() - all.topLeft(), popup->grab());
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen always; options of the offscreen platform given in
  // QT_QPA_PLATFORM (a screen of another size, say) are kept.
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = QApplication::arguments().mid(1);
  // The language as the program takes it from its command line: its texts
  // and its numbers' decimal separator. Before the window is built, which
  // translates its texts and reads the separator as it is built.
  if (args.size() >= 2 && args.constFirst() == QLatin1String("--language")) {
    const std::optional<QString> language = LanguageFor(args.at(1));
    if (!language) {
      std::fprintf(stderr, "no language %s; there are %s\n", qPrintable(args.at(1)),
                   qPrintable(ProgramLanguages().join(QLatin1String(", "))));
      return 2;
    }
    UseLanguage(*language, Numbers::Language);
    args.remove(0, 2);
  }
  if (args.isEmpty()) {
    std::fprintf(stderr,
                 "usage: %s [--language CODE] OUTPUT.png [tooltip CONTROL [X Y] | whatsthis CONTROL | help [SECTION] | "
                 "example FILE | message TEXT]\n",
                 argv[0]);
    return 2;
  }
  QApplication::setApplicationName("Tarnwick");
  UseFixedStyle();
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QApplication::processEvents();

  const QString output = args.at(0);
  const QString mode = args.value(1);
  QImage image;
  if (mode.isEmpty()) {
    image = form.grab().toImage();
  } else if (mode == "help") {
    ShowHelp(form, args.value(2));
    QTextBrowser* help = HelpWindow(form);
    if (!QTest::qWaitForWindowExposed(help)) return 1;
    QApplication::processEvents();
    image = help->grab().toImage();
  } else if (mode == "example" && args.size() > 2) {
    // A file, or a link to a window, as the program opens what its command
    // line names.
    const LoadedExample loaded = LoadNamedExample(args.at(2));
    if (!loaded.example) {
      std::fprintf(stderr, "%s\n", loaded.error.toLocal8Bit().constData());
      return 1;
    }
    form.ShowExample(*loaded.example);
    QApplication::processEvents();
    image = form.grab().toImage();
  } else if (mode == "message" && args.size() > 2) {
    // The message box is modal: it is drawn from inside its own event loop
    // and then closed, which ends the call that showed it.
    QTimer::singleShot(0, &form, [&image] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr || !QTest::qWaitForWindowExposed(box)) return;
      QApplication::processEvents();
      image = box->grab().toImage();
      box->close();
    });
    ReportExampleFault(&form, args.at(2));
    if (image.isNull()) {
      std::fprintf(stderr, "no message box was shown\n");
      return 1;
    }
  } else if ((mode == "tooltip" || mode == "whatsthis") && args.size() > 2) {
    auto* control = form.findChild<QWidget*>(args.at(2));
    if (control == nullptr) {
      std::fprintf(stderr, "no control %s\n", qPrintable(args.at(2)));
      return 2;
    }
    const QPoint at = args.size() > 4 ? QPoint(args.at(3).toInt(), args.at(4).toInt()) : control->rect().center();
    if (mode == "tooltip") {
      QHelpEvent event(QEvent::ToolTip, at, control->mapToGlobal(at));
      QApplication::sendEvent(control, &event);
    } else {
      QWhatsThis::showText(control->mapToGlobal(at), control->whatsThis(), control);
    }
    QApplication::processEvents();
    QWidget* popup = Popup(mode == "tooltip" ? "QTipLabel" : "QWhatsThat");
    if (popup == nullptr) {
      std::fprintf(stderr, "%s shows no %s\n", qPrintable(args.at(2)), qPrintable(mode));
      return 1;
    }
    image = WindowWith(form, popup);
  } else {
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
    return 2;
  }
  if (!image.save(output, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
