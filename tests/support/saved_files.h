#pragma once
// Shared by the tests of saving: reading back what was saved, an old file
// as an earlier save would have left it, the names in a folder.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

#include "qstring_in_tests.h"

inline std::string ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll().toStdString();
}

// Puts a file at `path` as an earlier save would have left it.
inline bool WriteOldFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The names in a folder, to show that a save leaves no stray file.
inline QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
