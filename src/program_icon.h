#pragma once
// The program's icon, at the sizes rendered from packaging/icons/tarnwick.svg
// when the program is built.

#include <QIcon>

QIcon ProgramIcon();
