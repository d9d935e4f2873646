#pragma once
// What the program prints on its standard streams before or without a
// window: its help, its version and its errors.

#include <QString>
#include <cstdio>

// The program's name as the command line calls it, "tarnwick": it heads
// each line the program writes on standard error and stands in its usage
// and version. It is the same in every language.
QString ProgramName();

// `line` headed by the program's name, as the program writes on standard
// error what went wrong: "tarnwick: line".
QString ProgramSays(const QString& line);

// Prints `text` on `stream`, its lines as they are and every other control
// character shown as \xHH: the help and the errors hold what the user wrote
// on the command line, file names and options.
void Print(std::FILE* stream, const QString& text);

// One line on standard error: the program's name and `message`, as the
// program reports what went wrong before or without a window.
void PrintProgramError(const QString& message);
