/*
 * Registers the bundled fonts with Qt one by one; a file that fails is logged and the rest still
 * load.
 */
#include "platform/bundled_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QtGlobal>

#include "platform/program_output.h"

void AddBundledFonts() {
  QDirIterator fonts(QStringLiteral(":/bundled-fonts"), QDir::Files);
  while (fonts.hasNext()) {
    const QString file = fonts.next();
    // Ids count from 0, so only -1 means failure.
    if (QFontDatabase::addApplicationFont(file) < 0)
      qWarning().noquote() << ProgramSays(QStringLiteral("the bundled font %1 could not be loaded").arg(file));
  }
}
