// The window in each of the program's languages, with the translations the
// program ships (built in): every text fits its control, and nothing but the
// texts differs from the English window: the value boxes, the pictures of
// the plot and the histogram and the population are the same, byte for byte.

#include <QAccessible>
#include <QByteArray>
#include <QListWidgetItem>
#include <QMap>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "files/export.h"
#include "fresh_window.h"
#include "text/language.h"
#include "window/filter_buttons.h"

namespace {

bool TakesInput(const QWidget* w) {
  return qobject_cast<const TEdit*>(w) != nullptr || qobject_cast<const TListBox*>(w) != nullptr ||
         qobject_cast<const TScrollBar*>(w) != nullptr || qobject_cast<const TTrackBar*>(w) != nullptr ||
         qobject_cast<const TRadioButton*>(w) != nullptr;
}

// How far each label reaches under each control that lies over it, by
// their names; the English window's labels already reach under some.
using Overlaps = QMap<QString, int>;

Overlaps LabelsUnderControls(const TForm1& form) {
  Overlaps overlaps;
  for (const TLabel* label : form.findChildren<TLabel*>())
    for (const QObject* sibling : label->parentWidget()->children())
      if (const auto* control = qobject_cast<const QWidget*>(sibling); control != nullptr && TakesInput(control))
        if (const QRect under = control->geometry().intersected(label->geometry()); !under.isEmpty())
          overlaps[label->objectName() + QStringLiteral(" under ") + control->objectName()] = under.width();
  return overlaps;
}

// The texts cut off in `form`, one line each: a label (which is as wide as
// its text) that its panel cuts or that reaches further under a control
// lying over it than the English one, a radio button's caption wider than
// the button leaves it beside its circle, a list item wider than its row.
QStringList CutTexts(const TForm1& form, const Overlaps& english) {
  QStringList cut;
  for (const TLabel* label : form.findChildren<TLabel*>())
    if (!label->parentWidget()->rect().contains(label->geometry()))
      cut << label->objectName() + QStringLiteral(" \"%1\" goes out of its panel").arg(label->Caption());
  const Overlaps overlaps = LabelsUnderControls(form);
  for (auto o = overlaps.cbegin(); o != overlaps.cend(); ++o)
    if (o.value() > english.value(o.key(), 0))
      cut << QStringLiteral("%1 \"%2\" by %3 pixels")
                 .arg(o.key(), form.findChild<TLabel*>(o.key().section(u' ', 0, 0))->Caption())
                 .arg(o.value());
  for (const TRadioButton* button : form.findChildren<TRadioButton*>()) {
    if (button->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    if (button->fontMetrics().horizontalAdvance(button->text()) > room)
      cut << button->objectName() + QStringLiteral(" \"%1\" is wider than %2 pixels").arg(button->text()).arg(room);
  }
  for (const TListBox* list : form.findChildren<TListBox*>()) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem* item = list->item(i);
      const int room = list->visualItemRect(item).width() - 2 * margin;
      if (list->fontMetrics().horizontalAdvance(item->text()) > room)
        cut << list->objectName() + QStringLiteral(" \"%1\" is wider than %2 pixels").arg(item->text()).arg(room);
    }
  }
  return cut;
}

// What must not change with the language: the value boxes, the pictures of
// the plot and the histogram, the population.
struct Shown {
  QStringList boxes;
  QByteArray plot, histogram, population;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const TForm1& form) {
  Shown shown;
  for (const TEdit* box : form.findChildren<TEdit*>()) shown.boxes << box->objectName() + u'=' + box->Text();
  shown.plot = PngBytes(TakePicture(form, PictureArea::Plot, 1));
  shown.histogram = PngBytes(TakePicture(form, PictureArea::Histogram, 1));
  shown.population = QByteArray(reinterpret_cast<const char*>(ModelState.indPhen.data()),
                                static_cast<qsizetype>(sizeof ModelState.indPhen));
  return shown;
}

class Languages : public ::testing::Test {
 protected:
  void TearDown() override {
    UseLanguage(QStringLiteral("en"), Numbers::System);
    ReadDecimalSeparator();
  }

  // The window started afresh in `language`, with a change of p drawn.
  void StartIn(const QString& language) {
    UseLanguage(language, Numbers::System);
    ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
    form->pBar->SetPosition(30);
    QApplication::processEvents();
  }

  // The English window's labels under controls, the measure of the others.
  Overlaps English() {
    UseLanguage(QStringLiteral("en"), Numbers::System);
    StartAfresh(form);
    return LabelsUnderControls(*form);
  }

  std::unique_ptr<TForm1> form;
};

TEST_F(Languages, EveryTextFitsItsControlAndOnlyTheTextsDiffer) {
  const Overlaps underControls = English();
  ASSERT_NO_FATAL_FAILURE(StartIn(QStringLiteral("en")));
  EXPECT_EQ(CutTexts(*form, underControls).join(u'\n').toStdString(), "");
  const Shown english = ShownBy(*form);
  for (const QString& language : ProgramLanguages()) {
    SCOPED_TRACE(language.toStdString());
    ASSERT_NO_FATAL_FAILURE(StartIn(language));
    EXPECT_EQ(CurrentLanguage(), language);
    EXPECT_EQ(CutTexts(*form, underControls).join(u'\n').toStdString(), "");
    EXPECT_TRUE(ShownBy(*form) == english);
  }
}

// What a screen reader names the seven filter buttons in each language: a
// name of its own for each, never the caption, which for "All" is shortened
// to fit its 12 pixels ("T.", "Ts").
TEST_F(Languages, AScreenReaderNamesEveryFilterButtonInFull) {
  for (const QString& language : ProgramLanguages()) {
    SCOPED_TRACE(language.toStdString());
    ASSERT_NO_FATAL_FAILURE(StartIn(language));
    QSet<QString> names;
    for (std::int32_t filter = 0; filter < GenotypeFilters; ++filter) {
      TRadioButton* button = FilterButton(*form, filter);
      SCOPED_TRACE(button->objectName().toStdString());
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
      ASSERT_NE(reader, nullptr);
      const QString name = reader->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty());
      EXPECT_NE(name, button->text());
      EXPECT_FALSE(names.contains(name)) << name.toStdString();
      names.insert(name);
    }
  }
}

// A translation that makes a caption too long for its place is caught.
class LongCaption : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (std::strcmp(context, "WindowText") == 0 && std::strcmp(source, "Frequencies") == 0)
      return QStringLiteral("Genotyphäufigkeiten");
    if (std::strcmp(context, "Model") == 0 && std::strcmp(source, "Gene A") == 0)
      return QStringLiteral("Erstes Gen (Gen A)");
    if (std::strcmp(context, "Model") == 0 && std::strcmp(source, "All") == 0)
      return QStringLiteral("Alle Individuen");
    return {};
  }
};

TEST_F(Languages, ATooLongTranslationIsCut) {
  const Overlaps underControls = English();
  LongCaption translator;
  QCoreApplication::installTranslator(&translator);
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  const QString cut = CutTexts(*form, underControls).join(u'\n');
  QCoreApplication::removeTranslator(&translator);
  EXPECT_TRUE(cut.contains(QStringLiteral("Label5 under a2a2Box \"Genotyphäufigkeiten\""))) << cut.toStdString();
  EXPECT_TRUE(cut.contains(QStringLiteral("Gene \"Erstes Gen (Gen A)\" is wider"))) << cut.toStdString();
  EXPECT_TRUE(cut.contains(QStringLiteral("gALL \"Alle Individuen\" is wider"))) << cut.toStdString();
}

// The language of a code as a person, a system or a browser writes it.
TEST(LanguageFor, TakesTheLanguageAndRegionOrTheLanguageAlone) {
  const struct {
    const char* code;
    const char* language;  // none: not spoken
  } cases[] = {{"de", "de"},       {"de-AT", "de"}, {"DE_de", "de"}, {"pt-BR", "pt_BR"}, {"pt_PT", "pt_BR"},
               {"pt", "pt_BR"},    {"en-GB", "en"}, {"fr-CA", "fr"}, {"es-419", "es"},   {"it", nullptr},
               {"", nullptr},      {"xx", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::optional<QString> language = LanguageFor(QString::fromLatin1(c.code));
    EXPECT_EQ(language.value_or(QString()), QString::fromLatin1(c.language));
  }
  EXPECT_EQ(PreferredLanguage({QStringLiteral("it-IT"), QStringLiteral("fr-FR"), QStringLiteral("de")}),
            QStringLiteral("fr"));
  EXPECT_EQ(PreferredLanguage({QStringLiteral("it-IT"), QStringLiteral("ja")}), QStringLiteral("en"));
}

// --language de: the German texts' language, and its locale's decimal comma.
TEST_F(Languages, TheLanguageChosenBringsItsDecimalSeparator) {
  UseLanguage(QStringLiteral("de"), Numbers::Language);
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
  EXPECT_EQ(form->p1Box->Text(), QStringLiteral("0,500"));
  UseLanguage(QStringLiteral("en"), Numbers::Language);
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  EXPECT_EQ(form->p1Box->Text(), QStringLiteral("0.500"));
}

}  // namespace
