/*
 * Builds one icon from a resource PNG per size.
 */
#include "program_icon.h"

#include <QString>

QIcon ProgramIcon() {
  QIcon icon;
  // One arg() fills both %1 places.
  for (int size : {TARNWICK_ICON_SIZES})
    icon.addFile(QStringLiteral(":/icons/%1x%1/tarnwick.png").arg(size), QSize(size, size));
  return icon;
}
