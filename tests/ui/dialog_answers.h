#pragma once
// Answers the dialogs that the program opens while an object of this class
// lives, as a user would: types `path` into a file dialog's name and accepts
// it, and closes every message box. Records what each dialog offered (its
// title, its file types, the name and the folder) and each message box said,
// with how its label showed it.

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

class DialogAnswers {
 public:
  explicit DialogAnswers(QString path = {}) : path_(std::move(path)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(10);
  }

  QStringList titles, offeredFilters, offeredNames, offeredFolders, messages;

  // A message box's label: the text as it shows it, markup taken out (what
  // a screen reader reads of it), its format, and whether a click on a link
  // in it would open the link in a web browser.
  struct Label {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    bool opensLinks = false;
  };
  std::vector<Label> messageLabels;

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      titles << dialog->windowTitle();
      offeredFilters << dialog->nameFilters().join(QStringLiteral(";;"));
      offeredNames << name->text();
      offeredFolders << dialog->directory().absolutePath();
      name->setText(path_);
      QTest::keyClick(name, Qt::Key_Return);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages << box->text();
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        messageLabels.push_back({read != nullptr ? read->text(QAccessible::Name) : QString(), label->textFormat(),
                                 label->openExternalLinks()});
      }
      box->close();
    }
  }

  QString path_;
  QTimer timer_;
};
