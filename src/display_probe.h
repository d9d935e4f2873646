#pragma once
// Before Qt opens a display for the window, the program checks that there is
// one and that it answers: Qt would otherwise abort while looking for one or
// while connecting to it.

// Whether the window has a display to open. With no display named at all
// (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, no -platform or -display
// on the command line) there is none. When the program is about to use an X
// display (no other platform named with QT_QPA_PLATFORM or -platform, not a
// Wayland session), connects to the display that Qt will open (-display NAME
// or DISPLAY), and keeps that connection open until the program ends.
// Returns false after printing one line to stderr when there is no display,
// or when the X display cannot be reached or does not complete the
// connection within a few seconds.
bool DisplayAnswers(int argc, char** argv);
