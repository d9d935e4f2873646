#include "platform/bundled_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QtGlobal>

void AddBundledFonts() {
  QDirIterator fonts(QStringLiteral(":/bundled-fonts"), QDir::Files);
  while (fonts.hasNext()) {
    const QString file = fonts.next();
    if (QFontDatabase::addApplicationFont(file) < 0)
      qWarning("tarnwick: the bundled font %s could not be loaded", qPrintable(file));
  }
}
