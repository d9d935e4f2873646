#pragma once
// Before Qt opens an X display, the program checks that the display answers:
// Qt would otherwise abort while connecting to it.

// When the program is about to use an X display (no other platform named
// with QT_QPA_PLATFORM or -platform, not a Wayland session), connects to the
// display that Qt will open (-display NAME or DISPLAY), and keeps that
// connection open until the program ends.
// Returns false after printing one line to stderr when that display cannot be
// reached or does not complete the connection within a few seconds.
bool X11DisplayAnswers(int argc, char** argv);
