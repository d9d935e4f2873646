#pragma once
// The program as a web page (built for WebAssembly): what the browser does
// in place of the desktop's window manager, help window and clipboard. The
// page around the program is packaging/web/tarnwick.html; it hands the
// program the services named here (its object `tarnwickPage`).
//
// The functions are defined only where the program is built for the
// browser (browser_page.cpp). Elsewhere they are named only in branches
// that `if constexpr (InBrowser)` discards, which need no definition.

#include <QStringList>
#include <QtGlobal>
#include <functional>

class QString;
class TForm1;
struct LoadedExample;

#ifdef Q_OS_WASM
inline constexpr bool InBrowser = true;
#else
inline constexpr bool InBrowser = false;
#endif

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

// Puts `text` on the browser's clipboard; where the browser has none or
// refuses, the page shows the text selected in a box to copy by hand.
void CopyTextInPage(const QString& text);

// Opens the help page `page` (help.html, help_de.html) that is served
// beside the program's page, at its anchor `section` (at the top when
// empty), in a tab of its own, the same one each time.
void OpenHelpPage(const QString& page, const QString& section);

// The language the page's address asks for (tarnwick.html?lang=de), as it
// is written there; empty when it asks for none.
QString LanguageAskedInPage();

// The browser's languages, most preferred first (navigator.languages).
QStringList PageLanguages();

// Lets the user pick an example file with the page's own file picker. Of the
// file picked the page reads no more than an example may have and one byte,
// and `picked` is called with what LoadExampleFile would say of it (naming
// it as the browser does); not at all when the user cancels.
void PickExampleInPage(std::function<void(const LoadedExample&)> picked);

// The page's own address (location.href), which links to a window open.
QString PageAddressInPage();
