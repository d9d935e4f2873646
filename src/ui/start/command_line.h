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
// The files of --example are written by headless_export.h.
//
// Tarnwick's own options are the ones above; every option is written with
// one dash or two. The toolkit's own options (-platform NAME, -display NAME,
// -style NAME, -reverse, ...) are Qt's: QApplication takes them out of argv,
// with their values, as it does in every Qt program. The command line is read
// once, before the application exists, knowing their names (command_line.cpp),
// so that any other option is told to be unknown at once, with or without a
// display.

#include <QString>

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

// Reads the command line, without the toolkit's options. Prints the help or
// the version on standard output, and a command line in error with the usage
// on standard error (status 2), and then says Run::Exit. Writing a file over
// the example read, or both files into one, is a command line in error.
CommandLine ReadCommandLine(int argc, char** argv);
