/*
 * Joins the page's address and the window's example into a link, and reads such a link back. An
 * address stored by UsePageAddress wins over the settings file, but only for calls of PageAddress
 * made after it. Failures travel as values: an empty link, or a LoadedExample without an example
 * and with a translated sentence.
 */
#include "files/example_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <string_view>

#include "example_link.h"
#include "platform/browser_page.h"
#include "text/model_texts.h"
#include "window/main_window.h"

namespace {

// The messages, translated in this context.
struct ExampleLinksText {
  Q_DECLARE_TR_FUNCTIONS(ExampleLinksText)
};

QString& CommandLinePage() {
  static QString page;
  return page;
}

}  // namespace

void UsePageAddress(const QString& address) { CommandLinePage() = address; }

bool IsPageAddress(const QString& address) {
  // StrictMode refuses malformed text that QUrl's default mode would try to repair.
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}

QString PageAddressSettingsFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Tarnwick/tarnwick.ini"));
}

QString PageAddress() {
  QString page;
  if constexpr (InBrowser) {
    page = PageAddressInPage();
  } else {
    page = CommandLinePage();
    if (page.isEmpty()) {
      // Read only: QSettings writes a file back only when a value is set.
      const QSettings settings(PageAddressSettingsFile(), QSettings::IniFormat);
      page = settings.value(QStringLiteral("pageAddress")).toString().trimmed();
      // A setting that fails the check counts as no address, so WindowLink then gives an empty
      // link. An address from UsePageAddress is not checked here.
      if (!IsPageAddress(page)) page.clear();
    }
  }
  // Without a # indexOf gives -1, and left(-1) keeps the whole text; "page#abc" gives 4 and so
  // "page".
  return page.left(page.indexOf(QLatin1Char('#')));
}

QString WindowLink(const TForm1& form) {
  const QString page = PageAddress();
  if (page.isEmpty()) return {};
  return QString::fromStdString(ExampleLink(page.toStdString(), form.CurrentExample()));
}

LoadedExample ReadLink(const QString& link) {
  // One character more than an example may have is enough to tell that the
  // text is too large.
  const QByteArray bytes = link.left(static_cast<qsizetype>(ExampleMaxBytes) + 1).toUtf8();
  ExampleReading reading = ReadExampleLink(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!reading.example) return {std::nullopt, ExampleLinksText::tr("Could not open the link: %1.").arg(MessageText(reading.fault))};
  return {reading.example, {}};
}

LoadedExample LoadNamedExample(const QString& named) {
  return IsExampleLink(named.toStdString()) ? ReadLink(named) : LoadExampleFile(named);
}
