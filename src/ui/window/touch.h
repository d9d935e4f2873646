#pragma once
// What a finger does in the window, on a touch screen that Qt reports as one
// (a desktop's touch screen, a tablet's or a phone's in the browser):
//
//   tap                  a click of the left button where the finger touched:
//                        the same events, focus and populations as a click;
//                        on a value box its tooltip shows as well, at once
//   move beyond a slop   a drag with the left button from where the finger
//                        touched, through each of its moves, as a mouse drags
//   touch and hold       the tooltip that a resting pointer shows there, kept
//                        until the next touch does something else; where
//                        nothing has one, the context menu
//   hold on, as long     the context menu that a right click there opens,
//   again                with "What's This?" first where the control has a
//                        longer text
//
// A hold is the platforms' press and hold (Qt's style hints give its time);
// the slop is their drag distance. Until a touch has become a tap or a drag,
// nothing of it reaches the controls: a press that turns into a hold has
// never been a press, so a hold never moves a bar, repeats an arrow's step,
// checks a button, moves the focus or draws a population. A tap's click is
// therefore given to the window when the finger lifts (a finger's jitter
// within the slop is no part of it), and a drag's press and moves when the
// finger has left the slop; each then arrives as Qt's own events synthesized
// from a touch would, with the touch's times. A second finger is not
// followed. A touch on the explanation itself takes it away when the finger
// lifts, as a click on a tooltip does, and touches nothing under it. While a
// popup (the menu, a What's This text) is open, touches are Qt's own, and a
// tap outside it closes it as a click does.

class TForm1;

// Makes the window answer touches so; called once by its constructor.
void InstallTouch(TForm1& form);
