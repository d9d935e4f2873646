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
#include <string>
#include <thread>

#include "platform/command_line.h"

namespace {

// The messages, translated in this context.
struct DisplayProbeText {
  Q_DECLARE_TR_FUNCTIONS(DisplayProbeText)
};

// How long a display may take to complete the connection. A server that
// accepts the connection and then stays silent would hold Qt forever.
constexpr std::chrono::seconds AnswerTime{10};  // as the message says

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

}  // namespace

bool X11DisplayAnswers(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0) return true;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if (IsSet("WAYLAND_DISPLAY") || (session != nullptr && std::strcmp(session, "wayland") == 0))
    return true;
  std::string display = IsSet("DISPLAY") ? std::getenv("DISPLAY") : "";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    if ((std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) && i + 1 < argc)
      display = argv[i + 1];
  }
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
    PrintProgramError(DisplayProbeText::tr("the display \"%1\" does not answer within 10 seconds; to run without a "
                                    "display, start it with QT_QPA_PLATFORM=offscreen")
                   .arg(name));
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
