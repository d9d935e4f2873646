#pragma once
// Example files: the window's state saved as an example, and an example read
// back from a file, whole and checked, before anything of it is used.

#include <QByteArray>
#include <QString>
#include <optional>

#include "example_file.h"

class TForm1;

// The bytes of the example file that holds the window as it is now. Only a
// window whose population an example records (up to LastPopulation) gives a
// file that opens again; "Save example…" refuses the others.
QByteArray ExampleFileBytes(const TForm1& form);

// The example in the file at `path`, or else one sentence that names the
// file and says what is wrong with it or why it cannot be read. Only a
// regular file is read, and of it no more than an example may have and one
// byte: a pipe, a device or a folder is refused at once, without waiting.
struct LoadedExample {
  std::optional<Example> example;
  QString error;
};
LoadedExample LoadExampleFile(const QString& path);

// The example in `bytes`, the content of a file already read, or else the
// same sentence as LoadExampleFile's, naming the file as `name` (how the
// user knows it: the path, or the name a browser gives a file the user
// picked).
LoadedExample ReadExampleBytes(const QString& name, const QByteArray& bytes);

// The same sentence for a file named `name` that could not be read, for
// `reason` (the system's or the browser's words).
LoadedExample ExampleNotRead(const QString& name, const QString& reason);
