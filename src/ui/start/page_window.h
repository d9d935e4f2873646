#pragma once
// The program's window as the window of its web page (built for
// WebAssembly only, as browser_page.h's services are).

class QString;
class TForm1;

// Shows the main window as the page's window, with the example named on
// the command line (empty for none) opened as the desktop's program opens
// it (OpenExampleOnStart): the page's screen element (the one Qt paints in)
// takes the window's size, and the window fills it without the title bar
// and frame that Qt would draw around it. When the window's first frame is
// on the page, the page is told (and publishes it as tarnwick.state
// "shown"). From then on the page's address holds the window's example
// (example_links.h), rewritten as the window changes without a step of the
// browser's history each time; a link that the page is given later (its
// address changed after #) opens in the window.
void ShowInPage(TForm1& window, const QString& example);
