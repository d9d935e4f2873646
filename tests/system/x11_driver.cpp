// Drives the program's real window on an X server as a user would: finds the
// window by its title, sends key presses and mouse clicks through the XTEST
// extension, checks that the program still answers (_NET_WM_PING) and that
// the input changed what it shows and that it offers the program's icon, then
// asks the window to close.
//
// Usage: x11_driver TITLE
//
// Two more commands serve the test of the window's place on a small screen:
//   x11_driver --workarea X Y W H   announces, as a desktop's panels would,
//                                   that windows may use only that area of
//                                   the screen (_NET_WORKAREA), and exits;
//   x11_driver --geometry TITLE     prints "X Y W H", where the window lies on
//                                   the screen, then closes it.
// Exit status 0 when every step succeeded; otherwise one line on stderr.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "x11_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "x11_driver: %s\n", what.c_str());
  std::exit(1);
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The sizes of the icons the window offers its window manager
// (_NET_WM_ICON: width, height, then width * height pixels, for each icon).
std::vector<std::string> IconSizes(Display* dpy, Window w) {
  Atom netIcon = XInternAtom(dpy, "_NET_WM_ICON", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<std::string> sizes;
  if (XGetWindowProperty(dpy, w, netIcon, 0, 1L << 24, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success && data) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);  // format 32: longs
    for (unsigned long i = 0; i + 2 <= count;) {
      const unsigned long width = values[i], height = values[i + 1];
      sizes.push_back(std::to_string(width) + "x" + std::to_string(height));
      i += 2 + width * height;
    }
    XFree(data);
  }
  return sizes;
}

// Waits until the window shows something other than `before`.
bool Changes(XSession& x, Window w, const std::vector<unsigned>& before) {
  int width, height;
  for (int i = 0; i < 50; ++i) {
    Pause(40);
    if (x.Pixels(w, width, height) != before) return true;
  }
  return false;
}

// Waits up to 15 s until the window has painted: its pixels are not all one
// colour, as they are before the first paint, and stay the same between two
// looks.
void WaitUntilPainted(XSession& x, Window w) {
  std::vector<unsigned> last;
  int width, height;
  for (int i = 0; i < 375; ++i) {
    std::vector<unsigned> now = x.Pixels(w, width, height);
    if (now.empty()) Fail("cannot read the window's pixels");
    const bool oneColour = std::adjacent_find(now.begin(), now.end(), std::not_equal_to<>()) == now.end();
    if (!oneColour && now == last) return;
    last = std::move(now);
    Pause(40);
  }
  Fail("the window did not finish painting within 15 s");
}

// Announces the work area as a window manager does: Qt reads _NET_WORKAREA
// only when _NET_SUPPORTED lists it and _NET_SUPPORTING_WM_CHECK names a
// window of the manager's, which stays after this program ends.
void SetWorkArea(Display* dpy, Window root, char** values) {
  long area[4];
  for (int i = 0; i < 4; ++i) area[i] = std::strtol(values[i], nullptr, 10);
  XSetCloseDownMode(dpy, RetainPermanent);
  const Window check = XCreateSimpleWindow(dpy, root, 0, 0, 1, 1, 0, 0, 0);
  const Atom supportingCheck = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
  for (Window w : {root, check})
    XChangeProperty(dpy, w, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check), 1);
  const Atom workArea = XInternAtom(dpy, "_NET_WORKAREA", False);
  XChangeProperty(dpy, root, XInternAtom(dpy, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&workArea), 1);
  XChangeProperty(dpy, root, workArea, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(area), 4);
  XSync(dpy, False);
}

}  // namespace

int main(int argc, char** argv) {
  const bool workArea = argc == 6 && std::strcmp(argv[1], "--workarea") == 0;
  const bool geometry = argc == 3 && std::strcmp(argv[1], "--geometry") == 0;
  if (argc != 2 && !workArea && !geometry)
    Fail("usage: x11_driver TITLE | --workarea X Y W H | --geometry TITLE");
  const char* display = std::getenv("DISPLAY");
  XSession x(display ? display : "");
  Display* dpy = x.Dpy();
  const Window root = x.Root();
  if (workArea) {
    SetWorkArea(dpy, root, argv + 2);
    return 0;
  }
  const auto waitForWindow = [&](const std::string& title) {
    const Window w = x.WaitForWindow(title);
    if (!w) Fail("no window titled \"" + title + "\" appeared");
    WaitUntilPainted(x, w);
    return w;
  };
  if (geometry) {
    const Window w = waitForWindow(argv[2]);
    int left, top, width, height;
    x.Geometry(w, left, top, width, height);
    std::printf("%d %d %d %d\n", left, top, width, height);
    x.Close(w);
    return 0;
  }

  const Window w = waitForWindow(argv[1]);
  if (!x.Answers(w)) Fail("the window does not answer after start");

  // The program's icon, at its small and large sizes.
  const std::vector<std::string> icons = IconSizes(dpy, w);
  for (const char* size : {"16x16", "32x32", "48x48"})
    if (std::find(icons.begin(), icons.end(), size) == icons.end())
      Fail(std::string("the window offers no icon of ") + size);

  // A key on the focused list box chooses "Gene B": the value table changes.
  int width, height;
  std::vector<unsigned> before = x.Pixels(w, width, height);
  x.Focus(w);
  x.Key(XK_Down);
  if (!Changes(x, w, before)) Fail("the Down key changed nothing in the window");
  if (!x.Answers(w)) Fail("the window does not answer after the key press");

  // A click on the first genotype button of Gene A filters the histogram.
  before = x.Pixels(w, width, height);
  int left, top;
  x.Geometry(w, left, top, width, height);
  x.MoveTo(left + 258 + 2 + 9 + 9, top + 289 + 2 + 66 + 8);
  x.Click(1);
  if (!Changes(x, w, before)) Fail("the click on a genotype button changed nothing");
  if (!x.Answers(w)) Fail("the window does not answer after the click");

  x.Close(w);
  return 0;
}
