/*
 * Keeps the file dialog's traces out of the user's settings: on Windows by removing Qt's registry
 * key if it was absent at construction, elsewhere by redirecting the settings path.
 */
#include "files/file_dialog_settings.h"

#include <QSettings>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

const wchar_t* const QtSettingsKey = L"Software\\QtProject";

bool QtSettingsKeyExists() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, QtSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

}  // namespace

FileDialogSettingsGuard::FileDialogSettingsGuard() : keyExisted_(QtSettingsKeyExists()) {}

FileDialogSettingsGuard::~FileDialogSettingsGuard() {
  if (!keyExisted_) RegDeleteTreeW(HKEY_CURRENT_USER, QtSettingsKey);
}

#else

FileDialogSettingsGuard::FileDialogSettingsGuard() {
  // This acts on the whole process, for QSettings objects created afterwards, and the destructor
  // does not undo it.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

FileDialogSettingsGuard::~FileDialogSettingsGuard() = default;

#endif
