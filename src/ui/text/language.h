#pragma once
// The language of the program's texts: English, as they are written, or one
// of the translations built into the program. It is the first language of
// the system's (or, in a browser, of the page's) that the program speaks,
// unless the command line names one with --language CODE.

#include <QString>
#include <QStringList>
#include <optional>

// The codes of the languages the program speaks, English first, then those
// of the translations built in: en, de, es, fr, pt_BR.
const QStringList& ProgramLanguages();

// The program's language for a code as a person, a system or a browser
// writes it ("de", "de-AT", "pt_br", "pt-PT"): the language and region
// that match, else the language alone (Portuguese is Brazilian Portuguese);
// none when the program does not speak it.
std::optional<QString> LanguageFor(const QString& code);

// The first of `preferred` (most preferred first, as
// QLocale::uiLanguages() gives them) that the program speaks; English when
// none is.
QString PreferredLanguage(const QStringList& preferred);

// The code after --language (or -language, or --language=CODE) in argv;
// empty when there is none. Read before the command line is, to translate
// what it prints.
QString LanguageOnCommandLine(int argc, char** argv);

// The language for a command line: the one it names, if the program speaks
// it, else the system's.
QString LanguageOf(int argc, char** argv);

// Installs on the application the translation of the program's texts into
// `language` (one of ProgramLanguages()) and that of Qt's own texts (its
// buttons and dialogs) where one is found, in place of those installed
// before. With `numbers` the window's numbers take that language's locale
// too (its decimal separator); otherwise they keep the system's.
enum class Numbers { System, Language };
void UseLanguage(const QString& language, Numbers numbers);

// The language installed last; English before any.
QString CurrentLanguage();
