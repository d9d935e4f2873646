#include "files/context_menu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include "explain/help_window.h"
#include "files/error_box.h"
#include "files/example_files.h"
#include "files/example_links.h"
#include "files/file_dialog_settings.h"
#include "files/open_example.h"
#include "platform/browser_page.h"
#include "population_csv.h"
#include "window/controls/value_box.h"
#include "window/main_window.h"

namespace {

// The menu's and the save dialogs' texts, translated in this context.
struct ContextMenuText {
  Q_DECLARE_TR_FUNCTIONS(ContextMenuText)
};

// ------------------------------------------------------------ the actions

// The folder that the save dialog opens in: the user's home at first, then
// the folder of the last file saved in this run.
QString& LastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

// Asks for the path to save at, starting with `fileName` in the last folder;
// empty when the user cancels. The dialog adds `suffix` to a name without
// one and asks before it replaces a file. (The browser's build downloads
// instead, and leaves it out.)
[[maybe_unused]] QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName,
                    const QString& filter, const QString& suffix) {
  // The dialog of Qt itself, the same everywhere; a desktop's own dialog
  // would record the file in the desktop's list of recent files.
  const FileDialogSettingsGuard keepNoSettings;
  QFileDialog dialog(parent, caption, LastFolder(), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  LastFolder() = QFileInfo(path).absolutePath();
  return path;
}

QString PictureName(PictureArea area, int scale) {
  const char* names[] = {"plot", "histogram", "window"};
  QString name = QString::fromLatin1(names[static_cast<int>(area)]);
  if (scale != 1) name += QStringLiteral("-%1x").arg(scale);
  return name + QStringLiteral(".png");
}

QString ExampleFilter() {
  return ContextMenuText::tr("Tarnwick example (%1);;All files (*)")
      .arg(QStringLiteral("*.") + QString::fromLatin1(ExampleSuffix));
}

// Saves `bytes` as the user chooses, starting with the name `fileName`; in
// a browser, offers them as a download of that name.
void SaveAs(TForm1& form, const QString& caption, const QString& fileName, const QString& filter,
            const QString& suffix, const QByteArray& bytes, const QString& what) {
  if constexpr (InBrowser) {
    QFileDialog::saveFileContent(bytes, fileName);
  } else {
    const QString path = AskSavePath(&form, caption, fileName, filter, suffix);
    if (!path.isEmpty()) SaveAndReport(&form, path, bytes, what);
  }
}

void SavePicture(TForm1& form, PictureArea area, int scale) {
  // The picture shows the window as it was when the user chose the action.
  const QByteArray png = PngBytes(TakePicture(form, area, scale));
  SaveAs(form, ContextMenuText::tr("Save picture as"), PictureName(area, scale), ContextMenuText::tr("PNG image (*.png)"),
         QStringLiteral("png"), png, SavedName(Saved::Picture));
}

void SavePopulation(TForm1& form) {
  const std::int64_t number = form.PopulationsDrawn();
  const QByteArray csv = QByteArray::fromStdString(PopulationCsv(number));
  SaveAs(form, ContextMenuText::tr("Save population as CSV"), QStringLiteral("population-%1.csv").arg(number),
         ContextMenuText::tr("CSV file (*.csv)"), QStringLiteral("csv"), csv, SavedName(Saved::Population));
}

void SaveExample(TForm1& form) {
  // An example opened at the last population that a file can record goes on
  // past it with the next move of a bar; a file of that window could not be
  // opened again, so none is written.
  const std::int64_t number = form.PopulationsDrawn();
  if (number > LastPopulation) {
    ShowError(&form, ContextMenuText::tr("This window cannot be saved as an example: it shows population %1, and an "
                                         "example records populations up to %2 only. Nothing was saved.")
                         .arg(number)
                         .arg(LastPopulation));
    return;
  }
  const QByteArray example = ExampleFileBytes(form);
  const QString suffix = QString::fromLatin1(ExampleSuffix);
  SaveAs(form, ContextMenuText::tr("Save example"), QStringLiteral("example-%1.%2").arg(number).arg(suffix),
         ExampleFilter(), suffix, example, SavedName(Saved::Example));
}

void OpenExample(TForm1& form) {
  if constexpr (InBrowser) {
    // The page's file picker; the example comes later, and only when the
    // user picks a file.
    PickExampleInPage([window = QPointer<TForm1>(&form)](const PickedFile& picked) {
      if (window)
        ShowLoadedExample(*window, picked.bytes ? ReadExampleBytes(picked.name, *picked.bytes)
                                                : ExampleNotRead(picked.name, picked.error));
    });
  } else {
    const FileDialogSettingsGuard keepNoSettings;
    QFileDialog dialog(&form, ContextMenuText::tr("Open example"), LastFolder(), ExampleFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(path).absolutePath();
    OpenExampleFile(form, path);
  }
}

void CopyTable(TForm1& form) {
  const QString text = TableText(form);
  if constexpr (InBrowser)
    CopyTextInPage(text);
  else
    QApplication::clipboard()->setText(text);
}

// "Copy link to this window": the link on the clipboard, or where no page
// is known, a message box that says how to name one.
void CopyWindowLink(TForm1& form) {
  const QString link = WindowLink(form);
  if (link.isEmpty()) {
    ShowError(&form, ContextMenuText::tr("A link opens the window in Tarnwick's web page, and the address of that "
                                         "page is not known. Start Tarnwick with --page-address and the page's "
                                         "address, as in\n\ntarnwick --page-address "
                                         "https://school.example/tarnwick.html\n\nor write that address in the "
                                         "file %1 as the line\n\npageAddress=https://school.example/tarnwick.html")
                            .arg(QDir::toNativeSeparators(PageAddressSettingsFile())));
    return;
  }
  if constexpr (InBrowser)
    CopyTextInPage(link);
  else
    QApplication::clipboard()->setText(link);
}

// "Open link…": the link on the clipboard opened, as OpenExampleLink.
void OpenLinkFromClipboard(TForm1& form) { OpenExampleLink(form, QApplication::clipboard()->text()); }

// ------------------------------------------------------------ opening

// Opens the context menu of `widget`, a control of the window or the window
// itself, at `globalPos`; one opened by touch starts with "What's This?"
// where there is a What's This text, as Qt finds it for a click in What's
// This mode: the control's own, or a parent's.
void OpenMenu(TForm1& form, QWidget* widget, QPoint globalPos, bool byTouch) {
  const PictureArea area = PictureAreaAt(form, form.ClientArea()->mapFromGlobal(globalPos));
  QMenu* menu = nullptr;
  if (auto* box = qobject_cast<TEdit*>(widget)) {
    menu = box->createStandardContextMenu();
    menu->addSeparator();
  } else {
    menu = new QMenu(&form);
  }
  if (byTouch) {
    QHelpEvent query(QEvent::QueryWhatsThis, widget->mapFromGlobal(globalPos), globalPos);
    if (QApplication::sendEvent(widget, &query) && query.isAccepted()) {
      QAction* first = menu->actions().value(0);
      auto* whatsThis = new QAction(ContextMenuText::tr("What's This?"), menu);
      QObject::connect(whatsThis, &QAction::triggered, widget, [widget, globalPos] {
        QHelpEvent show(QEvent::WhatsThis, widget->mapFromGlobal(globalPos), globalPos);
        QApplication::sendEvent(widget, &show);
      });
      menu->insertAction(first, whatsThis);
      menu->insertSeparator(first);
    }
  }
  AddWindowActions(*menu, form, area);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
}

// Opens the context menu for a right click or a menu key on `widget`, a
// control of the window or the window itself.
class ContextMenus : public QObject {
 public:
  explicit ContextMenus(TForm1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ContextMenu && type != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || (widget != &form_ && !form_.isAncestorOf(widget))) return false;

    if (type == QEvent::ContextMenu) {
      OpenMenu(form_, widget, static_cast<QContextMenuEvent*>(event)->globalPos(), false);
      return true;
    }
    // The menu key and Shift+F10 open the menu at the focused control. Some
    // systems turn the menu key into a context-menu request of their own
    // first; the menu is then already open, and while a menu is open its
    // keys belong to it.
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                         (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    if (!menuKey || QApplication::activePopupWidget() != nullptr) return false;
    OpenMenu(form_, widget, widget->mapToGlobal(widget->rect().center()), false);
    return true;
  }

 private:
  TForm1& form_;
};

}  // namespace

void InstallContextMenus(TForm1& form) {
  // Every control of the window gets its events through the application
  // first, so one filter there serves them all; it goes with the window.
  QApplication::instance()->installEventFilter(new ContextMenus(form));
}

void OpenContextMenuByTouch(TForm1& form, QPoint globalPos) {
  OpenMenu(form, ControlAt(form, globalPos), globalPos, true);
}

void AddWindowActions(QMenu& menu, TForm1& form, PictureArea area) {
  TForm1* f = &form;
  menu.addAction(ContextMenuText::tr("Copy picture"),
                 [f, area] { QApplication::clipboard()->setImage(TakePicture(*f, area, 1)); });
  menu.addAction(ContextMenuText::tr("Copy picture at 2×"),
                 [f, area] { QApplication::clipboard()->setImage(TakePicture(*f, area, 2)); });
  menu.addAction(ContextMenuText::tr("Save picture as…"), [f, area] { SavePicture(*f, area, 1); });
  menu.addAction(ContextMenuText::tr("Save picture at 2× as…"), [f, area] { SavePicture(*f, area, 2); });
  menu.addSeparator();
  menu.addAction(ContextMenuText::tr("Copy table"), [f] { CopyTable(*f); });
  menu.addAction(ContextMenuText::tr("Save population as CSV…"), [f] { SavePopulation(*f); });
  menu.addSeparator();
  menu.addAction(ContextMenuText::tr("Open example…"), [f] { OpenExample(*f); });
  menu.addAction(ContextMenuText::tr("Save example…"), [f] { SaveExample(*f); });
  menu.addAction(ContextMenuText::tr("Copy link to this window"), [f] { CopyWindowLink(*f); });
  // In the browser a link opens from the page's address.
  if constexpr (!InBrowser) menu.addAction(ContextMenuText::tr("Open link…"), [f] { OpenLinkFromClipboard(*f); });
  menu.addSeparator();
  menu.addAction(ContextMenuText::tr("Help"), [f] { ShowHelp(*f); });
}

bool SaveAndReport(QWidget* parent, const QString& path, const QByteArray& bytes,
                   const QString& what) {
  const std::optional<QString> error = SaveWholeFile(path, bytes, what);
  if (error) ShowError(parent, *error);
  return !error;
}
