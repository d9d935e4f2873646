/*
 * Shows the program's help page and finds the section that fits a given widget. In a browser the
 * page opens as a web page; elsewhere one window is created at the first request, found again by
 * its object name and reused.
 */
#include "explain/help_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "platform/browser_page.h"
#include "text/language.h"
#include "window/main_window.h"
#include "window/window_placement.h"

namespace {

// The window's title, translated in this context.
struct HelpWindowText {
  Q_DECLARE_TR_FUNCTIONS(HelpWindowText)
};

const QString HelpWindowName = QStringLiteral("HelpWindow");

constexpr int HelpWidth = 600;
constexpr int HelpHeight = 640;

}  // namespace

QTextBrowser* HelpWindow(const TForm1& form) {
  return form.findChild<QTextBrowser*>(HelpWindowName, Qt::FindDirectChildrenOnly);
}

void ShowHelp(TForm1& form, const QString& section) {
  // A browser shows the same page as a web page of its own, beside the
  // program's page, where a window of the program's would not fit.
  if constexpr (InBrowser) {
    OpenHelpPage(HelpPageName(CurrentLanguage()), section);
    return;
  }
  QTextBrowser* help = HelpWindow(form);
  if (help == nullptr) {
    // A window of its own that goes with the main window.
    help = new QTextBrowser(&form);
    // Without this flag a widget with a parent is drawn inside the main window. The parent still
    // deletes it.
    help->setWindowFlag(Qt::Window);
    help->setObjectName(HelpWindowName);
    help->setWindowTitle(HelpWindowText::tr("Tarnwick Help"));
    help->setOpenExternalLinks(false);
    help->resize(HelpWidth, HelpHeight);
    KeepBeside(*help, form);
    help->setSource(QUrl(QStringLiteral("qrc:/help/") + HelpPageName(CurrentLanguage())));
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), help);
    // Closing only hides the window, so the next call finds it again, at the place where the
    // reader left it.
    QObject::connect(close, &QShortcut::activated, help, &QWidget::close);
  }
  help->show();
  help->raise();
  help->activateWindow();
  if (!section.isEmpty()) help->scrollToAnchor(section);
}

QString HelpPageName(const QString& language) {
  const QString translated = QStringLiteral("help_%1.html").arg(language);
  // For "de" this gives help_de.html if the resources hold it, otherwise help.html.
  return QFile::exists(QStringLiteral(":/help/") + translated) ? translated : QStringLiteral("help.html");
}

QString HelpSectionOf(const TForm1& form, const QWidget* widget) {
  const struct {
    const QWidget* part;
    const char* section;
  } parts[] = {
      {form.Panel5, "parameters"}, {form.Panel4, "alleles"},    {form.Panel3, "table"},
      {form.Panel9, "variance"},   {form.Panel1, "plot"},       {form.Panel6, "plot"},
      {form.Panel7, "histogram"},  {form.Panel8, "histogram"},  {form.TrackBar1, "histogram"},
  };
  // The first match wins. A widget is not its own ancestor, hence the separate comparison. A null
  // or unlisted widget gives an empty section, for which ShowHelp does not scroll.
  for (const auto& p : parts)
    if (widget != nullptr && (widget == p.part || p.part->isAncestorOf(widget)))
      return QString::fromLatin1(p.section);
  return {};
}
