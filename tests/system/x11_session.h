#pragma once
// A private X server with the program running on it, driven through the
// server as a person would drive it: the pointer and the keyboard of the
// XTEST extension, nothing sent to a widget the test chose. Used by the
// real-input tests; everything started here is ended when the objects go,
// however the test ends.

#include <X11/Xlib.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

// An Xvfb of its own, on a display number it picks itself.
class PrivateXServer {
 public:
  PrivateXServer(int width, int height);
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  const std::string& Name() const { return name_; }  // ":N"

 private:
  int pid_ = -1;
  std::string name_;
};

// The program started on a display with extra environment; what it writes on
// standard output and error goes to one log file.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment, const std::string& logPath);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Whether it still runs.
  bool Running();
  // Waits for it to end (up to `timeout`); its exit status, or -1 when it
  // was ended by a signal or did not end in time (then it is killed).
  int Wait(std::chrono::milliseconds timeout);
  // The log from `offset` on; moves `offset` to its end.
  std::string LogFrom(std::size_t& offset) const;
  std::string Log() const;

 private:
  int pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
  std::string logPath_;
};

// A connection to the display and the program's windows on it.
class XSession {
 public:
  // The display named, or DISPLAY's where the name is empty.
  explicit XSession(const std::string& display);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  Display* Dpy() const { return dpy_; }
  Window Root() const { return root_; }

  // The viewable top-level window with this title, waited for up to 30 s; 0
  // when none came.
  Window WaitForWindow(const std::string& title);
  // The viewable top-level windows with a title, by title.
  std::map<std::string, Window> TitledWindows();
  std::string Title(Window w);
  // Whether a tooltip window (_NET_WM_WINDOW_TYPE_TOOLTIP) is viewable.
  bool TooltipShown();
  bool IsTooltip(Window w);
  // The viewable windows that place themselves: tooltips and menus.
  std::vector<Window> OverrideRedirectWindows();
  // The top-level window under the root point, 0 for none.
  Window TopLevelAt(int x, int y);
  // Where the window's origin lies on the screen, and its size.
  void Geometry(Window w, int& x, int& y, int& width, int& height);

  // A _NET_WM_PING round trip: true when the program sent it back within
  // `timeout`, which proves that its event loop runs and has taken every
  // event the server sent it before.
  bool Answers(Window w, std::chrono::milliseconds timeout = std::chrono::seconds(20));

  // Real input through the server.
  void MoveTo(int x, int y);
  void Button(unsigned button, bool down);
  void Click(unsigned button);
  // A key, with Shift or Control held where asked.
  void Key(unsigned long keysym, bool shift = false, bool control = false);
  // Types plain ASCII text (letters, digits and / . - _).
  void Type(const std::string& text);
  // Gives the window the keyboard, as a window manager does with a window
  // that has just opened.
  void Focus(Window w);
  // Asks the window to close, as a window manager does.
  void Close(Window w);
  // The window's pixels as 0xRRGGBB values, row by row.
  std::vector<unsigned> Pixels(Window w, int& width, int& height);

 private:
  Display* dpy_ = nullptr;
  Window root_ = 0;
};
