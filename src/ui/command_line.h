#pragma once
// The program's command line:
//
//   tarnwick [FILE]        the window, with the example FILE opened in it;
//                          FILE may be a link to a window instead, an http or
//                          https address with the example after # (see
//                          example_links.h)
//   tarnwick --page-address URL [FILE]
//                          links to the window are to the page at URL
//   tarnwick --example FILE --save-population OUT.csv --save-table OUT.tsv
//                          no window and no display: writes the example's
//                          population and value table (either or both),
//                          exactly as the window's menu items do, and exits
//   tarnwick --help | --version
//
// Tarnwick's own options are the ones above. Every other option written
// with one dash (-platform NAME, -display NAME, -style NAME, -dialogs=none)
// is the toolkit's: QApplication takes out of argv those that it or its
// platform uses, with their values, and passes over the rest, as it does in
// every Qt program. So the command line is read twice: once before the
// application exists, for what needs no display, and once more on what the
// application left.

#include <QString>

class TForm1;

struct CommandLine {
  enum class Run {
    Window,  // start the window, opening `example` if one is named
    Files,   // write the files of --save-population / --save-table
    Exit,    // done already (help, version, or a command line in error)
  };
  Run run = Run::Window;
  int exitStatus = 0;  // when Run::Exit
  QString example;
  QString populationPath, tablePath;
  QString pageAddress = {};  // --page-address, empty when not given
};

// Whether the application has taken its own options out of argv yet.
enum class QtOptions {
  StillIn,   // before the application exists: an option Tarnwick does not
             // know, and a FILE, may be one of Qt's options and its value,
             // so neither is judged yet
  TakenOut,  // after: what is left is Tarnwick's, or passed over by Qt
};

// Reads the command line. Prints the help or the version on standard output,
// and a command line in error with the usage on standard error (status 2),
// and then says Run::Exit. With QtOptions::StillIn, `example` is left empty.
CommandLine ReadCommandLine(int argc, char** argv, QtOptions qt);

// Writes the files of a Run::Files command line, without a display, after
// reading the command line once more on what the application left of it.
// Returns the program's exit status: 0 when every file was written, 2 for a
// command line in error, otherwise 1 after one line on standard error that
// says what went wrong.
int WriteExampleFiles(int argc, char** argv);

// One line on standard error: the program's name and `message`, as the
// program reports what went wrong before or without a window.
void PrintProgramError(const QString& message);

// Opens the example named on the command line in a window not yet shown (a
// file, or a link: IsExampleLink in example_link.h); a file or link that
// cannot be opened is reported in a message box over the window
// once it shows, and the window stays as it started.
void OpenExampleOnStart(TForm1& form, const QString& path);
