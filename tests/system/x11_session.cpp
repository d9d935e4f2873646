/*
 * Starts an X server and a program as child processes, then finds, drives and reads the program's
 * windows over one Xlib connection. Both children are forked, tied to the parent's life and ended
 * through EndChild. A session needs a display that is already up, and window ids flow from its
 * finding methods into those that click, type, ping, measure or close. Input methods return once
 * the server has handled the input, not once the program has reacted, so the effect must be waited
 * for separately.
 */
#include "x11_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void Pause(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

// Ends a child and collects it.
void EndChild(int pid) {
  // A failed fork gives -1, which kill() would take as every process it may signal, and 0 would
  // mean its own process group.
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  // SIGKILL cannot be caught, so this blocking wait ends and leaves no zombie.
  waitpid(pid, nullptr, 0);
}

}  // namespace

// ------------------------------------------------------------ X server

PrivateXServer::PrivateXServer(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The server gets the pipe's write end by number; pipe() sets no close-on-exec flag, so the
  // descriptor stays open across the exec.
  const std::string fd = std::to_string(fds[1]);
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // goes with the test, however it ends
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    // With -displayfd Xvfb picks a free display number itself, so servers running side by side do
    // not clash.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    // Reached only if the exec failed; _exit skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
  }
  // The parent must drop its own write end: otherwise a server that died early would never give
  // end of file and the read below would hang.
  close(fds[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  // End of file came before any digit. The child is reaped here because a throwing constructor
  // does not run the destructor.
  if (number.empty()) {
    EndChild(pid_);
    throw std::runtime_error("Xvfb did not start");
  }
  name_ = ":" + number;
}

PrivateXServer::~PrivateXServer() { EndChild(pid_); }

// ------------------------------------------------------------ program

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment,
                               const std::string& logPath)
    : logPath_(logPath) {
  pid_ = fork();
  if (pid_ == 0) {
    // The signal is tied to the thread that forks, so that thread must live as long as the program
    // is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Both streams share one open file and so one offset; neither overwrites the other.
    dup2(log, 1);
    dup2(log, 2);
    // Removed before the map is applied, so an inherited value is dropped but one given in
    // environment still counts.
    unsetenv("QT_QPA_PLATFORM");
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
}

RunningProgram::~RunningProgram() {
  // Once the child is reaped its pid may belong to another process, so it must not be signalled.
  if (!ended_) EndChild(pid_);
}

bool RunningProgram::Running() {
  if (ended_) return false;
  // WNOHANG gives 0 while the child runs and its pid once it has ended. A child can be reaped only
  // once, so status_ and ended_ keep the result for later calls.
  if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

// Gives the exit code, for example 3 after exit(3), or -1 when a signal ended the program or the
// timeout passed, in which case it is killed first.
int RunningProgram::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Running() && Clock::now() < deadline) Pause(std::chrono::milliseconds(20));
  if (!ended_) {
    EndChild(pid_);
    ended_ = true;
    return -1;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

// Returns what was added since offset and moves offset to the end: with offset 100 and a log of
// 130 bytes it returns 30 bytes and sets 130.
std::string RunningProgram::LogFrom(std::size_t& offset) const {
  const std::string all = Log();
  // substr throws when the offset lies beyond the end, as after the log was truncated.
  if (offset > all.size()) offset = all.size();
  std::string added = all.substr(offset);
  offset = all.size();
  return added;
}

std::string RunningProgram::Log() const {
  std::ifstream in(logPath_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// ------------------------------------------------------------ session

namespace {

// Windows come and go while the test looks at them (a tooltip hides, a menu
// closes): a request about one that has just gone fails, which is no fault.
int IgnoreGoneWindows(Display*, XErrorEvent* error) {
  // Xlib's default handler would exit the process; returning lets the failed call report its
  // failure to the caller instead.
  if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch)
    return 0;
  std::fprintf(stderr, "X error %d on request %d\n", error->error_code, error->request_code);
  return 0;
}

}  // namespace

XSession::XSession(const std::string& display) {
  // The handler belongs to the whole process, not to this connection.
  XSetErrorHandler(IgnoreGoneWindows);
  // A null name makes Xlib take the display from DISPLAY.
  dpy_ = XOpenDisplay(display.empty() ? nullptr : display.c_str());
  if (dpy_ == nullptr) throw std::runtime_error("cannot open display " + display);
  int event, error, major, minor;
  if (!XTestQueryExtension(dpy_, &event, &error, &major, &minor))
    throw std::runtime_error("the X server has no XTEST extension");
  root_ = DefaultRootWindow(dpy_);
}

XSession::~XSession() {
  if (dpy_) XCloseDisplay(dpy_);
}

namespace {

// A property of the window as its items (bytes for format 8, longs for
// format 32); none where it has none.
template <typename Item>
std::vector<Item> Property(Display* dpy, Window w, const char* name, Atom type) {
  Atom actual;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<Item> items;
  // The length counts 32-bit units, so at most 4096 bytes are read. A property of another type
  // yields no items. Item must fit the property's format, as nothing here compares them.
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 1024, False, type, &actual, &format, &count,
                         &after, &data) == Success &&
      data) {
    const auto* first = reinterpret_cast<const Item*>(data);
    items.assign(first, first + count);
    XFree(data);
  }
  return items;
}

}  // namespace

// A window that sets only the older WM_NAME gets an empty title here.
std::string XSession::Title(Window w) {
  const std::vector<char> title = Property<char>(dpy_, w, "_NET_WM_NAME", XInternAtom(dpy_, "UTF8_STRING", False));
  return {title.begin(), title.end()};
}

namespace {

// The root's children, bottom to top.
std::vector<Window> TopLevels(Display* dpy, Window root) {
  Window rootReturn, parent, *children = nullptr;
  unsigned int n = 0;
  std::vector<Window> windows;
  if (XQueryTree(dpy, root, &rootReturn, &parent, &children, &n)) {
    windows.assign(children, children + n);
    if (children) XFree(children);
  }
  return windows;
}

// Also fills attrs for the caller, which may use them only when this returns true.
bool Viewable(Display* dpy, Window w, XWindowAttributes& attrs) {
  return XGetWindowAttributes(dpy, w, &attrs) && attrs.map_state == IsViewable;
}

}  // namespace

// Looks only at direct children of the root, so a window reparented into a manager's frame is
// missed. Of two windows with the same title, the upper one wins because it comes later.
std::map<std::string, Window> XSession::TitledWindows() {
  std::map<std::string, Window> found;
  for (Window w : TopLevels(dpy_, root_)) {
    XWindowAttributes attrs;
    if (!Viewable(dpy_, w, attrs) || attrs.override_redirect) continue;
    const std::string title = Title(w);
    if (!title.empty()) found[title] = w;
  }
  return found;
}

Window XSession::WaitForWindow(const std::string& title) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    const std::map<std::string, Window> windows = TitledWindows();
    if (const auto it = windows.find(title); it != windows.end()) return it->second;
    Pause(std::chrono::milliseconds(50));
  }
  return 0;
}

bool XSession::IsTooltip(Window w) {
  const Atom tooltip = XInternAtom(dpy_, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
  const std::vector<unsigned long> types = Property<unsigned long>(dpy_, w, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  return std::find(types.begin(), types.end(), tooltip) != types.end();
}

std::vector<Window> XSession::OverrideRedirectWindows() {
  std::vector<Window> found;
  for (Window w : TopLevels(dpy_, root_)) {
    XWindowAttributes attrs;
    if (Viewable(dpy_, w, attrs) && attrs.override_redirect) found.push_back(w);
  }
  return found;
}

bool XSession::TooltipShown() {
  for (Window w : OverrideRedirectWindows())
    if (IsTooltip(w)) return true;
  return false;
}

Window XSession::TopLevelAt(int x, int y) {
  std::vector<Window> windows = TopLevels(dpy_, root_);
  // Goes from the top down, so the first hit is the window the user sees. The right and bottom
  // edges are exclusive: x 100 with width 50 covers 100 to 149.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    XWindowAttributes attrs;
    if (Viewable(dpy_, *it, attrs) && x >= attrs.x && y >= attrs.y && x < attrs.x + attrs.width &&
        y < attrs.y + attrs.height)
      return *it;
  }
  return 0;
}

void XSession::Geometry(Window w, int& x, int& y, int& width, int& height) {
  XWindowAttributes attrs;
  XGetWindowAttributes(dpy_, w, &attrs);
  Window child;
  // attrs.x and attrs.y are relative to the parent, so the window's origin is translated to the
  // root instead.
  XTranslateCoordinates(dpy_, w, root_, 0, 0, &x, &y, &child);
  width = attrs.width;
  height = attrs.height;
}

namespace {

// While the test listens on the root for the program's answers, the server
// hands it the requests of new windows to be placed, as it would hand them
// to a window manager: they are granted as asked.
void GrantRequest(Display* dpy, const XEvent& ev) {
  // Under redirection the server only reports the request; without this call the window would
  // never appear.
  if (ev.type == MapRequest) {
    XMapWindow(dpy, ev.xmaprequest.window);
  } else if (ev.type == ConfigureRequest) {
    const XConfigureRequestEvent& r = ev.xconfigurerequest;
    // value_mask tells the server which of these fields were really asked for; the others are
    // ignored.
    XWindowChanges changes{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
    XConfigureWindow(dpy, r.window, static_cast<unsigned>(r.value_mask), &changes);
  } else if (ev.type == CirculateRequest) {
    XCirculateSubwindows(dpy, ev.xcirculaterequest.parent,
                         ev.xcirculaterequest.place == PlaceOnTop ? RaiseLowest : LowerHighest);
  }
}

}  // namespace

// Sends a ping and waits for its echo on the root. Only one client may hold the redirection there,
// so no window manager may run on this display.
bool XSession::Answers(Window w, std::chrono::milliseconds timeout) {
  const Atom protocols = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(dpy_, "_NET_WM_PING", False);
  // A fresh stamp per call, 1001 first, keeps a late echo of an earlier ping from counting as this
  // one's answer.
  static long stamp = 1000;
  ++stamp;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = protocols;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(ping);
  ev.xclient.data.l[1] = stamp;
  ev.xclient.data.l[2] = static_cast<long>(w);
  // The program sends its answer to the root for the substructure
  // redirection, which only a window manager selects; the test selects it
  // for the time it waits.
  XSelectInput(dpy_, root_, SubstructureNotifyMask | SubstructureRedirectMask);
  XSendEvent(dpy_, w, False, NoEventMask, &ev);
  XFlush(dpy_);
  bool answered = false;
  // Handles one event; XPending must have reported one, or XNextEvent would block past the
  // deadline.
  const auto take = [&] {
    XEvent reply;
    XNextEvent(dpy_, &reply);
    GrantRequest(dpy_, reply);
    answered = answered || (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                            static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                            reply.xclient.data.l[1] == stamp);
  };
  const auto deadline = Clock::now() + timeout;
  while (!answered && Clock::now() < deadline) {
    while (!answered && XPending(dpy_)) take();
    if (!answered) Pause(std::chrono::milliseconds(2));
  }
  // Redirection ends first, then XSync brings in the events sent until then without discarding
  // them. Draining them grants the remaining requests, which would otherwise leave windows
  // unmapped, and may still find the answer.
  XSelectInput(dpy_, root_, NoEventMask);
  XSync(dpy_, False);
  while (XPending(dpy_)) take();
  return answered;
}

void XSession::MoveTo(int x, int y) {
  XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
  XSync(dpy_, False);
}

void XSession::Button(unsigned button, bool down) {
  XTestFakeButtonEvent(dpy_, button, down ? True : False, CurrentTime);
  XSync(dpy_, False);
}

void XSession::Click(unsigned button) {
  Button(button, true);
  Button(button, false);
}

void XSession::Key(unsigned long keysym, bool shift, bool control) {
  const KeyCode shiftKey = XKeysymToKeycode(dpy_, XK_Shift_L);
  const KeyCode controlKey = XKeysymToKeycode(dpy_, XK_Control_L);
  const KeyCode code = XKeysymToKeycode(dpy_, keysym);
  // Thrown before any key goes down, so no modifier stays pressed.
  if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(keysym));
  if (shift) XTestFakeKeyEvent(dpy_, shiftKey, True, CurrentTime);
  if (control) XTestFakeKeyEvent(dpy_, controlKey, True, CurrentTime);
  XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
  if (control) XTestFakeKeyEvent(dpy_, controlKey, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(dpy_, shiftKey, False, CurrentTime);
  XSync(dpy_, False);
}

// Covers ASCII letters, digits and / . - _ on a US-like layout. Punctuation is mapped by hand
// because XStringToKeysym knows names such as "slash", not the characters. 'Q' becomes the q key
// with shift, '_' the minus key with shift.
void XSession::Type(const std::string& text) {
  for (char c : text) {
    const char name[2] = {c, 0};
    KeySym sym = c == '/' ? XK_slash : c == '.' ? XK_period : c == '-' ? XK_minus : XStringToKeysym(name);
    const bool shift = c == '_' || (c >= 'A' && c <= 'Z');
    if (c == '_') sym = XK_minus;
    if (c >= 'A' && c <= 'Z') sym = XStringToKeysym(std::string(1, static_cast<char>(c - 'A' + 'a')).c_str());
    Key(sym, shift);
  }
}

void XSession::Focus(Window w) {
  // Key events go to the focused window, so this comes before Key and Type.
  XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
  XSync(dpy_, False);
}

// Only asks: the program may take its time or stay open, and this does not wait for it.
void XSession::Close(Window w) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy_, w, False, NoEventMask, &ev);
  XFlush(dpy_);
}

// Returns the pixels row by row, so (x, y) is at y * width + x, or an empty vector when the server
// refuses the image.
std::vector<unsigned> XSession::Pixels(Window w, int& width, int& height) {
  XWindowAttributes attrs;
  XGetWindowAttributes(dpy_, w, &attrs);
  width = attrs.width;
  height = attrs.height;
  std::vector<unsigned> pixels;
  XImage* image = XGetImage(dpy_, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(static_cast<unsigned>(XGetPixel(image, x, y)) & 0xFFFFFFu);
  XDestroyImage(image);
  return pixels;
}
