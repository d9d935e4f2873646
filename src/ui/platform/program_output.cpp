#include "platform/program_output.h"

#include <QByteArray>

#ifdef Q_OS_WIN
// The console's own UTF-16 output (WriteConsoleW) and a stream's handle.
#include <windows.h>
#include <io.h>
#endif

namespace {

// `text` with each control character (U+0000 to U+001F, U+007F to U+009F)
// written as \x and two hexadecimal digits (ESC as \x1B), the line end too
// unless `keepLineEnds`. A file's name or a key in it may hold any of them;
// printed raw, they would move the cursor, recolour or clear the terminal,
// or, as a line end, start a line that looks like the program's own. \xHH is
// how C and the shell's $'...' write such a byte: it is seen, and its code
// is known. Every other character (é, “ ”) is printed as it is. A
// backslash itself is not doubled: Windows' paths are full of them, and the
// line is for reading, not for decoding back.
QString ControlsShown(const QString& text, bool keepLineEnds) {
  QString shown;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control && !(keepLineEnds && c == QLatin1Char('\n')))
      shown += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    else
      shown += c;
  }
  return shown;
}

}  // namespace

QString ProgramName() { return QStringLiteral("tarnwick"); }

QString ProgramSays(const QString& line) { return ProgramName() + QStringLiteral(": ") + line; }

void Print(std::FILE* stream, const QString& text) {
  const QString shown = ControlsShown(text, true);
#ifdef Q_OS_WIN
  // A console is given the text as UTF-16, which it shows whole; a pipe or a
  // file is given UTF-8. The ANSI code page would turn every character it
  // lacks (most of the world's letters, in a file's name) into "?".
  std::fflush(stream);
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0, written = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(shown.utf16()), static_cast<DWORD>(shown.size()), &written,
                  nullptr);
    return;
  }
  const QByteArray bytes = shown.toUtf8();
#else
  const QByteArray bytes = shown.toLocal8Bit();
#endif
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

void PrintProgramError(const QString& message) {
  // One line, whatever the message quotes.
  Print(stderr, ProgramSays(ControlsShown(message, false)) + QLatin1Char('\n'));
}
