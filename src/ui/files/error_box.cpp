#include "files/error_box.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QWidget>

#include "platform/browser_page.h"

void ShowError(QWidget* parent, const QString& text) {
  // The text holds what came from outside: a file's name, a key or a value
  // of it, an address. It is shown as it is written, never as markup, and a
  // link in it is only text.
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Tarnwick"), text, QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setOpenExternalLinks(false);
  box->setAttribute(Qt::WA_DeleteOnClose);
  if constexpr (InBrowser) {
    // A browser's page cannot wait in a nested event loop: the box blocks
    // the program's windows as on the desktop, but the caller goes on.
    box->setWindowModality(Qt::ApplicationModal);
    // The browser's Qt gives the activation back to no window when the box
    // closes: the window behind it takes it back, and with it its focus,
    // as a desktop's window manager gives it.
    if (parent != nullptr)
      QObject::connect(box, &QDialog::finished, parent, [parent] { parent->window()->activateWindow(); });
    box->show();
  } else {
    box->exec();
  }
}
