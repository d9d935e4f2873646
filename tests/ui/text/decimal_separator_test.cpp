// The decimal separator of every number in the window and in "Copy table",
// read from the system's locale. ctest runs these tests twice: under
// LC_ALL=C.UTF-8, whose separator is ".", and under LC_ALL=de_DE.UTF-8, whose
// separator is ",". Each run knows which separator its locale must give, so
// a window that kept "." or read the wrong locale fails in one of them.

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "files/export.h"
#include "fresh_window.h"
#include "qstring_in_tests.h"
#include "text/format_fixed.h"
#include "window/main_window.h"

namespace {

struct LocaleCase {
  const char* name;   // LC_ALL
  char separator;     // its decimal separator
};
constexpr LocaleCase Locales[] = {{"C.UTF-8", '.'}, {"de_DE.UTF-8", ','}};

std::optional<LocaleCase> LocaleOfThisRun() {
  const QByteArray name = qgetenv("LC_ALL");
  for (const LocaleCase& c : Locales)
    if (name == c.name) return c;
  return std::nullopt;
}

// "0", the separator and the digits of the fraction.
QString Decimal(QChar s, const char* fraction) {
  return QLatin1Char('0') + s + QString::fromLatin1(fraction);
}

class DecimalSeparatorTest : public FreshWindow {
 protected:
  void SetUp() override {
    const std::optional<LocaleCase> locale = LocaleOfThisRun();
    if (!locale) GTEST_SKIP() << "runs under LC_ALL=C.UTF-8 or LC_ALL=de_DE.UTF-8, as ctest starts it";
#ifdef Q_OS_WIN
    // The Windows build runs under wine, which takes the user's locale from
    // LC_ALL: the system's own setting must give the separator.
    wchar_t systemSeparator[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, systemSeparator, 8);
    ASSERT_EQ(QString::fromWCharArray(systemSeparator), QString(QLatin1Char(locale->separator)))
        << "wine did not take the user's locale " << locale->name << " from LC_ALL";
#else
    // The C library formats in the same locale, so its number functions see
    // the comma too; without the locale installed it would stay at "C".
    ASSERT_STREQ(std::localeconv()->decimal_point, std::string(1, locale->separator).c_str())
        << locale->name << " is not installed; `make deps` generates it";
#endif
    separator = QLatin1Char(locale->separator);
    other = QLatin1Char(locale->separator == '.' ? ',' : '.');
    FreshWindow::SetUp();
  }

  // A decimal number as the window writes it with separator `s`.
  static QRegularExpression Number(QChar s) {
    return QRegularExpression(QStringLiteral("^-?[0-9]+\\%1[0-9]+$").arg(s));
  }

  // Every value box, the residual variance and the axis labels.
  void ExpectWindowWrites(QChar s) {
    const QRegularExpression number = Number(s);
    for (const TEdit* box : form->findChildren<TEdit*>())
      EXPECT_TRUE(number.match(box->Text()).hasMatch()) << box->objectName().toStdString() << " shows "
                                                         << box->Text().toStdString();
    EXPECT_TRUE(number.match(form->proSpecVarlabel->Caption()).hasMatch())
        << form->proSpecVarlabel->Caption().toStdString();
    // The scale's labels are whole numbers.
    for (const TLabel* label : {form->minLabel, form->Label31, form->maxLabel})
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^[-+]?[0-9]+$")).match(label->Caption()).hasMatch());
  }

  QChar separator, other;
};

TEST_F(DecimalSeparatorTest, EveryNumberInTheWindowFromStartUp) {
  ExpectWindowWrites(separator);
  EXPECT_EQ(form->p1Box->Text(), Decimal(separator, "500"));
  EXPECT_EQ(form->proSpecVarlabel->Caption(), Decimal(separator, "20"));

  // After changes of both genes and the residual variance.
  ChangeBothGenesAndTheResidualVariance();
  ExpectWindowWrites(separator);
  EXPECT_EQ(form->proSpecVarlabel->Caption(), Decimal(separator, "14"));
}

TEST_F(DecimalSeparatorTest, EveryNumberInCopyTable) {
  form->dBar->SetPosition(83);
  const QRegularExpression number = Number(separator);
  int numbers = 0;
  for (const QString& line : TableText(*form).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList cells = line.split(QLatin1Char('\t'));
    for (const QString& cell : cells.mid(1)) {
      if (cell.isEmpty() || (!cell.front().isDigit() && !cell.startsWith(QLatin1Char('-')))) continue;
      EXPECT_TRUE(number.match(cell).hasMatch()) << line.toStdString();
      ++numbers;
    }
  }
  // 4 gene values, 16 table cells, 4 variance components, the residual.
  EXPECT_EQ(numbers, 25);
}

TEST_F(DecimalSeparatorTest, IsReadFromTheSystemNotKept) {
  // The separator in force is the one written, whatever the locale...
  SetDecimalSeparator(other);
  form->RefreshLocusView();
  EXPECT_EQ(form->p1Box->Text(), Decimal(other, "500"));
  // ...and reading the system gives the locale's own.
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), separator);
}

TEST_F(DecimalSeparatorTest, ALocaleChangeRewritesTheResidualVarianceAtOnce) {
  SetDecimalSeparator(other);
  form->RefreshLocusView();
  form->proSpecVarBarChange();
  EXPECT_EQ(form->proSpecVarlabel->Caption(), Decimal(other, "20"));

  // The system announces a change: the separator is read again and the
  // residual variance shows it; the value boxes keep theirs until they are
  // written again.
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(form.get(), &change);
  EXPECT_EQ(DecimalSeparator(), separator);
  EXPECT_EQ(form->proSpecVarlabel->Caption(), Decimal(separator, "20"));
  EXPECT_EQ(form->p1Box->Text(), Decimal(other, "500"));
  EXPECT_EQ(form->qtlVarA->Text(), Decimal(other, "13"));
  // The next change writes them all.
  form->proSpecVarBarChange();
  ExpectWindowWrites(separator);
}

}  // namespace
