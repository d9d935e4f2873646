#pragma once
// Qt's file dialog keeps its history and view in the user's settings when
// it is destroyed. This program keeps no settings and writes no file that
// the user did not ask for: an object of this class lives around each file
// dialog (declare it before the dialog) and sees that nothing of it stays,
// so the dialog remembers its folder for the run only.
//
// On Unix the settings file goes below "/dev/null", where no folder and so
// no file can be created. On Windows the settings go to the registry, where
// Qt offers no other place: the key that the dialog made is removed again
// when the dialog is gone (a key that another Qt program made before is
// left as it was).
class FileDialogSettingsGuard {
 public:
  FileDialogSettingsGuard();
  ~FileDialogSettingsGuard();
  FileDialogSettingsGuard(const FileDialogSettingsGuard&) = delete;
  FileDialogSettingsGuard& operator=(const FileDialogSettingsGuard&) = delete;

 private:
  bool keyExisted_ = false;
};
