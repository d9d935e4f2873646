// Tarnwick: the program's entry. Reads the command line, creates the
// application and the main window, and runs the event loop until the window
// is closed.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

#include "files/error_box.h"
#include "files/example_links.h"
#include "files/open_example.h"
#include "platform/browser_page.h"
#include "program_icon.h"
#include "start/command_line.h"
#include "start/headless_export.h"
#include "start/page_window.h"
#include "text/language.h"
#include "window/fixed_style.h"
#include "window/main_window.h"
#include "window/window_placement.h"
#ifdef TARNWICK_X11_PROBE
#include "display_probe.h"
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The program's own messages, translated in this context.
struct ProgramText {
  Q_DECLARE_TR_FUNCTIONS(ProgramText)
};

// The application object. An exception that escapes an event handler is
// shown in a message box, the rest of that handler is skipped, and the event
// loop goes on.
class TApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      Report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
      Report(ProgramText::tr("Unknown error"));
    }
    return false;
  }

 private:
  static void Report(const QString& message) { ShowError(activeWindow(), message); }
};

#ifdef Q_OS_WIN
// The program is a Windows GUI program, which Windows starts without
// standard streams. Started from a console (tarnwick --help in a command
// prompt), it writes its text there; streams that lead somewhere already
// (a pipe, a file) are kept.
void UseTheParentsConsole() {
  const auto connected = [](DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
  };
  const bool out = connected(STD_OUTPUT_HANDLE), err = connected(STD_ERROR_HANDLE);
  if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!out) std::freopen("CONOUT$", "w", stdout);
  if (!err) std::freopen("CONOUT$", "w", stderr);
}
#endif

#ifdef Q_OS_WIN
// Windows makes mouse events of a touch itself, and Qt passes them on beside
// the touch, its touch screen then one that emulates the mouse: the window
// leaves such a screen to the system (touch.h), and a finger would get no
// explanation by a hold. Qt's Windows platform takes the touches alone with
// its option nomousefromtouch, asked for here where QT_QPA_PLATFORM names no
// platform (a -platform on the command line still wins). The variable is for
// this program's Qt alone: gone again once the application has read it, so
// that nothing the program starts inherits it.
class TouchesAlone {
 public:
  TouchesAlone() : asked_(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    if (asked_) qputenv("QT_QPA_PLATFORM", "windows:nomousefromtouch");
  }
  void Read() const {
    if (asked_) qunsetenv("QT_QPA_PLATFORM");
  }

 private:
  bool asked_;
};
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef Q_OS_WIN
  UseTheParentsConsole();
#endif
  // What needs no display is done before the application exists, in the
  // program's language: a translator needs an application, here one that
  // needs no display either, and that lives until all of it is said.
  CommandLine command;
  {
    // The application may take options out of what it is given; the real
    // application is given the command line whole.
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication core(count, arguments.data());
    UseLanguage(LanguageOf(argc, argv), Numbers::System);
    command = ReadCommandLine(argc, argv);
    if (command.run == CommandLine::Run::Exit) return command.exitStatus;
#ifdef TARNWICK_X11_PROBE
    // Without a display Qt would abort while looking for one; say what is
    // missing instead. (Windows always has its desktop, a browser its page;
    // the files of --example are written without one.)
    if (command.run == CommandLine::Run::Window && !DisplayAnswers(argc, argv)) return 1;
#endif
  }
  if (command.run == CommandLine::Run::Files) return WriteExampleFiles(command, argc, argv);

#ifdef Q_OS_WIN
  const TouchesAlone touches;
  TApplication app(argc, argv);
  touches.Read();
#else
  TApplication app(argc, argv);
#endif
  // Before anything is printed or built: the language of the page in a
  // browser, else that of the command line or the system.
  if constexpr (InBrowser) {
    // The language that the address asks for brings its numbers too, as
    // --language does; the browser's own its texts only.
    const std::optional<QString> asked = LanguageFor(LanguageAskedInPage());
    UseLanguage(asked.value_or(PreferredLanguage(PageLanguages())), asked ? Numbers::Language : Numbers::System);
  } else {
    UseLanguage(LanguageOf(argc, argv),
                LanguageOnCommandLine(argc, argv).isEmpty() ? Numbers::System : Numbers::Language);
  }
  UsePageAddress(command.pageAddress);
  QApplication::setApplicationName(QStringLiteral("Tarnwick"));
  QApplication::setWindowIcon(ProgramIcon());
  UseFixedStyle();

  TForm1 Form1;
  if constexpr (InBrowser) {
    ShowInPage(Form1, command.example);
  } else {
    if (!command.example.isEmpty()) OpenExampleOnStart(Form1, command.example);
    KeepOnScreen(Form1);
    Form1.show();
  }
  return QApplication::exec();
}
