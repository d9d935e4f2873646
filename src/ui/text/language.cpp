#include "text/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <memory>

namespace {

// Where the program's translations (tarnwick_de.qm) are, and where Qt's own
// (qtbase_de.qm) are looked for first: built in, so that one file is all a
// program on Windows or in a browser needs. Elsewhere Qt's own come from the
// system (Debian's qt6-translations-l10n).
const QString BuiltIn = QStringLiteral(":/translations");

QString Normalised(QString code) {
  code.replace(QLatin1Char('-'), QLatin1Char('_'));
  const qsizetype cut = code.indexOf(QLatin1Char('_'));
  return cut < 0 ? code.toLower() : code.left(cut).toLower() + code.mid(cut).toUpper();
}

struct Installed {
  QString language = QStringLiteral("en");
  std::unique_ptr<QTranslator> program, qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

}  // namespace

const QStringList& ProgramLanguages() {
  // English, as the texts are written, and the language of each translation
  // built in (tarnwick_de.qm), in the order of their codes.
  static const QStringList languages = [] {
    QStringList codes = {QStringLiteral("en")};
    const QString prefix = QStringLiteral("tarnwick_");
    for (const QString& file : QDir(BuiltIn).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
      codes << QFileInfo(file).completeBaseName().mid(prefix.size());
    return codes;
  }();
  return languages;
}

std::optional<QString> LanguageFor(const QString& code) {
  const QString wanted = Normalised(code);
  if (wanted.isEmpty()) return std::nullopt;
  for (const QString& language : ProgramLanguages())
    if (language == wanted) return language;
  const QString alone = wanted.section(QLatin1Char('_'), 0, 0);
  for (const QString& language : ProgramLanguages())
    if (language.section(QLatin1Char('_'), 0, 0) == alone) return language;
  return std::nullopt;
}

QString PreferredLanguage(const QStringList& preferred) {
  for (const QString& code : preferred)
    if (const std::optional<QString> language = LanguageFor(code)) return *language;
  return ProgramLanguages().constFirst();
}

QString LanguageOnCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    for (const char* option : {"--language", "-language"}) {
      const std::size_t length = std::strlen(option);
      if (std::strncmp(argv[i], option, length) != 0) continue;
      if (argv[i][length] == '=') return QString::fromLocal8Bit(argv[i] + length + 1);
      if (argv[i][length] == '\0' && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
    }
  }
  return {};
}

QString LanguageOf(int argc, char** argv) {
  return LanguageFor(LanguageOnCommandLine(argc, argv)).value_or(PreferredLanguage(QLocale::system().uiLanguages()));
}

void UseLanguage(const QString& language, Numbers numbers) {
  Installed& current = Current();
  // A translator is removed from the application when it is destroyed.
  current.program.reset();
  current.qt.reset();
  current.language = language;
  // The window's numbers read the default locale (format_fixed.h).
  QLocale::setDefault(numbers == Numbers::Language ? QLocale(language) : QLocale::system());
  if (language == ProgramLanguages().constFirst()) return;  // the texts as they are written

  auto program = std::make_unique<QTranslator>();
  if (program->load(QStringLiteral("tarnwick_") + language, BuiltIn) &&
      QCoreApplication::installTranslator(program.get()))
    current.program = std::move(program);
  auto qt = std::make_unique<QTranslator>();
  if ((qt->load(QStringLiteral("qtbase_") + language, BuiltIn) ||
       qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) &&
      QCoreApplication::installTranslator(qt.get()))
    current.qt = std::move(qt);
}

QString CurrentLanguage() { return Current().language; }
