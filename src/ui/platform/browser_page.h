#pragma once
// The program as a web page (built for WebAssembly): what the browser does
// in place of the desktop's window manager, help window and clipboard. The
// page around the program is packaging/web/tarnwick.html; it hands the
// program the services named here (its object `tarnwickPage`).
//
// The functions are defined only where the program is built for the
// browser (browser_page.cpp). Elsewhere they are named only in branches
// that `if constexpr (InBrowser)` discards, which need no definition.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

#ifdef Q_OS_WASM
inline constexpr bool InBrowser = true;
#else
inline constexpr bool InBrowser = false;
#endif

#ifdef Q_OS_WASM
// The page's services, its object `tarnwickPage`, for the program's parts
// that live in the page.
emscripten::val PageServices();
#endif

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

// A file that the user picked in the page: its name as the browser gives
// it, and its first bytes, or, where the browser could not read it, no bytes
// and the browser's reason.
struct PickedFile {
  QString name;
  std::optional<QByteArray> bytes;
  QString error;
};

// Lets the user pick an example file with the page's own file picker. Of the
// file picked the page reads no more than an example may have and one byte,
// and `picked` is called with that; not at all when the user cancels.
void PickExampleInPage(std::function<void(const PickedFile&)> picked);

// The page's own address (location.href), which links to a window open.
QString PageAddressInPage();
