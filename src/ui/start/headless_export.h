#pragma once
// The example's files written from the command line, without a window on a
// display: `tarnwick --example FILE --save-population OUT.csv --save-table
// OUT.tsv` (command_line.h reads it).

struct CommandLine;

// Writes the files of the Run::Files `command`, read from `argc` and `argv`,
// without a display. Returns the program's exit status: 0 when every file
// was written, otherwise 1 after one line on standard error that says what
// went wrong.
int WriteExampleFiles(const CommandLine& command, int argc, char** argv);
