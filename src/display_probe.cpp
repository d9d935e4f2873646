#include "display_probe.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/program_output.h"

namespace {

// The messages, translated in this context.
struct DisplayProbeText {
  Q_DECLARE_TR_FUNCTIONS(DisplayProbeText)
};

// How long a display may take to complete the connection. A server that
// accepts the connection and then stays silent would hold Qt forever.
constexpr std::chrono::seconds AnswerTime{10};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The outcome of one connection attempt, shared with the thread that makes it.
struct Attempt {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  int error = 0;  // xcb_connection_has_error()
  xcb_connection_t* connection = nullptr;  // kept when it works
};

// The probe's connection, kept open while the program runs: an X server
// whose last client leaves resets itself, and Qt's own connection, made just
// after, would meet a server in the middle of its reset.
struct KeptConnection {
  xcb_connection_t* connection = nullptr;
  ~KeptConnection() {
    if (connection != nullptr) xcb_disconnect(connection);
  }
};

// What the command line says of the platform and the display: whether it
// names a platform plugin ("-platform NAME") or a display ("-display NAME"),
// and the display it names last, if a name follows.
struct NamedOnCommandLine {
  bool platform = false, display = false;
  std::optional<std::string> displayName;
};

NamedOnCommandLine PlatformAndDisplayNamed(int argc, char** argv) {
  NamedOnCommandLine named;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) named.platform = true;
    if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) {
      named.display = true;
      if (i + 1 < argc) named.displayName = argv[i + 1];
    }
  }
  return named;
}

}  // namespace

bool DisplayAnswers(int argc, char** argv) {
  const NamedOnCommandLine named = PlatformAndDisplayNamed(argc, argv);
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM") && !named.platform &&
      !named.display) {
    PrintProgramError(DisplayProbeText::tr("no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                                           "to run without a display, start it with QT_QPA_PLATFORM=offscreen"));
    return false;
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0) return true;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if (IsSet("WAYLAND_DISPLAY") || (session != nullptr && std::strcmp(session, "wayland") == 0))
    return true;
  if (named.platform) return true;
  const std::string display = named.displayName.value_or(IsSet("DISPLAY") ? std::getenv("DISPLAY") : "");
  if (display.empty()) {
    PrintProgramError(DisplayProbeText::tr("no X display to open (DISPLAY is not set); to run without a display, "
                                    "start it with QT_QPA_PLATFORM=offscreen"));
    return false;
  }

  // The attempt runs in its own thread so that a silent server cannot hold
  // the program; a thread still waiting when the program ends is ended with it.
  auto attempt = std::make_shared<Attempt>();
  std::thread([attempt, display] {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    if (error != 0) {
      xcb_disconnect(connection);
      connection = nullptr;
    }
    const std::lock_guard<std::mutex> lock(attempt->mutex);
    attempt->error = error;
    attempt->connection = connection;
    attempt->finished = true;
    attempt->done.notify_one();
  }).detach();

  std::unique_lock<std::mutex> lock(attempt->mutex);
  const bool finished = attempt->done.wait_for(lock, AnswerTime, [&] { return attempt->finished; });
  if (finished && attempt->error == 0) {
    static KeptConnection kept;
    kept.connection = attempt->connection;
    return true;
  }

  const QString name = QString::fromLocal8Bit(display);
  if (!finished)
    PrintProgramError(DisplayProbeText::tr("the display \"%1\" does not answer within %2 seconds; to run without a "
                                    "display, start it with QT_QPA_PLATFORM=offscreen")
                   .arg(name)
                   .arg(AnswerTime.count()));
  else if (attempt->error == XCB_CONN_CLOSED_PARSE_ERR)
    PrintProgramError(DisplayProbeText::tr("the display \"%1\" is not a display name; to run without a display, "
                                    "start it with QT_QPA_PLATFORM=offscreen")
                   .arg(name));
  else
    PrintProgramError(DisplayProbeText::tr("the display \"%1\" does not answer; to run without a display, "
                                    "start it with QT_QPA_PLATFORM=offscreen")
                   .arg(name));
  return false;
}
