// What the window hands out: the table's text, saving whole or not at all,
// and the pictures.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialog_answers.h"
#include "files/context_menu.h"
#include "files/export.h"
#include "fresh_window.h"
#include "marking_translator.h"
#include "model_state.h"
#include "program_start.h"
#include "saved_files.h"
#include "text/format_fixed.h"
#include "window/geno_plot.h"
#include "window/main_window.h"

namespace {

using Export = FreshWindow;

// ------------------------------------------------------------ the table

TEST_F(Export, TableTextAtStartUp) {
  EXPECT_EQ(TableText(*form).toStdString(),
            "\tGene A\n"
            "Frequency of allele A1\t0.500\n"
            "Frequency of allele A2\t0.500\n"
            "Genetic value a\t0.50\n"
            "Genetic value d\t0.00\n"
            "\n"
            "Genotypic\tA2A2\tA1A2\tA1A1\tTotal\n"
            "Frequencies\t0.250\t0.500\t0.250\t1.000\n"
            "Values\t-0.500\t0.000\t0.500\t0.000\n"
            "Mean-centred\t-0.500\t0.000\t0.500\t0.000\n"
            "Mean-centred values times genotype frequency\t-0.125\t0.000\t0.125\t0.000\n"
            "\n"
            "Variance Components\tA\tB\n"
            "add.\t0.13\t0.00\n"
            "dom.\t0.00\t0.00\n"
            "Residual variance\t0.20\n");
}

TEST_F(Export, TableFollowsTheCurrentGeneAndCopiesTheWindowsTexts) {
  // Gene B with a = 0.30, p = 0.25, shown with a comma as decimal separator.
  SetDecimalSeparator(QLatin1Char(','));
  ChooseGene(2);
  form->aBar->SetPosition(30);
  form->pBar->SetPosition(25);
  const QStringList lines = TableText(*form).split(QLatin1Char('\n'));
  EXPECT_EQ(lines[0], "\tGene B");
  EXPECT_EQ(lines[1], "Frequency of allele A1\t0,250");
  EXPECT_EQ(lines[3], "Genetic value a\t0,30");
  EXPECT_EQ(lines[7], "Frequencies\t0,563\t0,375\t0,063\t1,000");
  EXPECT_EQ(lines[13], "add.\t0,13\t0,03");  // 2pq a^2 at p = 0.25: 0.03375
  EXPECT_EQ(lines[8].split(QLatin1Char('\t')),
            QStringList({"Values", form->minusaBox->Text(), form->dBox->Text(), form->plusaBox->Text(),
                         form->totvalBox->Text()}));
}

// ------------------------------------------------------------ the CSV's number

TEST_F(Export, PopulationNumberCountsEveryPopulationSinceStart) {
  ChangeBothGenesAndTheResidualVariance();
  // Two at start-up, one for each bar the user or the gene switch moved,
  // one for the residual variance; each takes DrawsPerPopulation draws from
  // the generator, which starts at state 0.
  const std::int64_t number = form->PopulationsDrawn();
  EXPECT_EQ(number, 8);
  EXPECT_EQ(DrawsBetween(0, genState, 1'000'000), DrawsPerPopulation * number);
}

// ------------------------------------------------------------ saving

TEST(SaveWholeFile, ReplacesAnOldFileWhole) {
  QTemporaryDir folder;
  const QString path = folder.filePath("population.csv");
  ASSERT_TRUE(WriteOldFile(path, "an old file, longer than what replaces it\n"));
  EXPECT_EQ(SaveWholeFile(path, "new\n", "the population"), std::nullopt);
  EXPECT_EQ(ReadAll(path), "new\n");
  EXPECT_EQ(Entries(folder.path()), QStringList{"population.csv"});
}

TEST(SaveWholeFile, AFailureSaysWhatAndWhereAndChangesNothing) {
  QTemporaryDir folder;
  const QString oldFile = folder.filePath("taken/old.csv");
  ASSERT_TRUE(QDir(folder.path()).mkpath("taken"));
  ASSERT_TRUE(WriteOldFile(oldFile, "old\n"));

  // The message shows paths as the system writes them.
  const auto shown = [](const QString& path) { return QDir::toNativeSeparators(path); };
  const struct {
    QString path;
    QString error;
  } cases[] = {
      {folder.filePath("missing/population.csv"),
       QStringLiteral("Could not save the population to \u201c%1\u201d: the folder \u201c%2\u201d does "
                      "not exist. Any file already there is unchanged.")
           .arg(shown(folder.filePath("missing/population.csv")), shown(folder.filePath("missing")))},
      {folder.filePath("taken"),
       QStringLiteral("Could not save the population to \u201c%1\u201d: that is a folder. Any file "
                      "already there is unchanged.")
           .arg(shown(folder.filePath("taken")))},
      {folder.filePath("taken/old.csv/population.csv"),
       QStringLiteral("Could not save the population to \u201c%1\u201d: \u201c%2\u201d is not a "
                      "folder. Any file already there is unchanged.")
           .arg(shown(folder.filePath("taken/old.csv/population.csv")), shown(oldFile))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(SaveWholeFile(c.path, "new\n", "the population"), c.error);
    EXPECT_EQ(Entries(folder.path()), QStringList{"taken"});
    EXPECT_EQ(Entries(folder.filePath("taken")), QStringList{"old.csv"});
    EXPECT_EQ(ReadAll(oldFile), "old\n");
  }
}

// A failure's sentence, its reason and the name of what is saved go through
// the translator: with one that marks what it translates, no word of the
// message stands outside a mark but the paths'.
TEST(SaveWholeFile, AFailureGoesThroughTheTranslator) {
  const MarkingTranslator marking;
  QTemporaryDir folder;
  ASSERT_TRUE(WriteOldFile(folder.filePath("old.csv"), "old\n"));
  // A folder that does not exist, a folder, a file where a folder should be.
  const QString paths[] = {folder.filePath("missing/saved"), folder.path(), folder.filePath("old.csv/saved")};
  for (const Saved what : {Saved::Picture, Saved::Population, Saved::Example, Saved::Table}) {
    for (const QString& path : paths) {
      const std::optional<QString> error = SaveWholeFile(path, "new\n", SavedName(what));
      ASSERT_TRUE(error) << path.toStdString();
      const QFileInfo target(path);
      const QString message = QString(*error)
                                  .remove(QDir::toNativeSeparators(target.absoluteFilePath()))
                                  .remove(QDir::toNativeSeparators(target.absolutePath()));
      EXPECT_EQ(WordsOutsideMarks(message), QStringList()) << error->toStdString();
    }
  }
}

TEST_F(Export, AFailedSaveShowsOneMessage) {
  QTemporaryDir folder;
  const QString path = folder.filePath("missing/window.png");
  DialogAnswers boxes;
  EXPECT_FALSE(SaveAndReport(form.get(), path, "png", QStringLiteral("the picture")));
  QTest::qWait(100);  // no second message follows
  ASSERT_EQ(boxes.messages.size(), 1);
  EXPECT_EQ(boxes.messages[0], SaveWholeFile(path, "png", QStringLiteral("the picture")));
  EXPECT_TRUE(boxes.messages[0].contains(QDir::toNativeSeparators(path)));
  EXPECT_TRUE(Entries(folder.path()).isEmpty());

  EXPECT_TRUE(SaveAndReport(form.get(), folder.filePath("window.png"), "png", QStringLiteral("the picture")));
  EXPECT_EQ(boxes.messages.size(), 1);  // none for a save that succeeds
  EXPECT_EQ(ReadAll(folder.filePath("window.png")), "png");
}

// ------------------------------------------------------------ pictures

TEST_F(Export, PicturesAtBothSizes) {
  const struct {
    PictureArea area;
    QRect rect;  // in the client area
  } areas[] = {
      {PictureArea::Plot, {0, 155, 255, 281}},
      {PictureArea::Histogram, {359, 156, 255, 249}},
      {PictureArea::Window, {0, 0, 617, 436}},
  };
  const QImage window = form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(window.size(), QSize(617, 436));
  for (const auto& a : areas) {
    SCOPED_TRACE(static_cast<int>(a.area));
    EXPECT_EQ(PictureRect(*form, a.area), a.rect);
    EXPECT_EQ(PictureAreaAt(*form, a.rect.center()), a.area);
    const QImage one = TakePicture(*form, a.area, 1);
    const QImage two = TakePicture(*form, a.area, 2);
    EXPECT_EQ(one.size(), a.rect.size());
    EXPECT_EQ(two.size(), a.rect.size() * 2);
    EXPECT_EQ(two.deviceIndependentSize(), QSizeF(a.rect.size()));
    EXPECT_EQ(one.dotsPerMeterX(), 3780);  // 96 pixels per inch
    EXPECT_EQ(two.dotsPerMeterX(), 7559);  // 192 pixels per inch
    // At the window's size the picture is what the window shows there.
    EXPECT_EQ(one, window.copy(a.rect));
    // The PNG holds the same picture.
    QImage png;
    ASSERT_TRUE(png.loadFromData(PngBytes(two), "PNG"));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), two.convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_EQ(PictureAreaAt(*form, {300, 100}), PictureArea::Window);  // the value table
  EXPECT_EQ(PictureAreaAt(*form, {300, 400}), PictureArea::Window);  // the genotype filter
}

// The plot drawn for the window's state straight onto an image at `ratio`,
// in the box's font and colours, as the window draws it.
QImage PlotDrawnAt(const TForm1& form, double ratio) {
  const QSize size = form.GenoBox->size();
  QImage image(static_cast<int>(std::ceil(size.width() * ratio)),
               static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(form.GenoBox->palette().color(QPalette::Button));  // as a new box's image
  TCanvas canvas(&image);
  canvas.SetFont(form.GenoBox->font());
  canvas.SetFontColor(form.GenoBox->palette().color(QPalette::WindowText));
  PaintGenoPlot(canvas, size.width(), size.height(), form.Gene->ItemIndex() + 1,
                form.GenoBox->palette().color(QPalette::Button));
  return image;
}

// The plot in a picture is drawn afresh at the picture's size, by the same
// drawing as on a screen of that ratio; the screen's own image of the plot
// stays as it was. (Run once more on a screen scaled by 2.)
TEST_F(Export, PicturesDrawThePlotAtTheirOwnSize) {
  const double screenRatio = form->GenoBox->devicePixelRatioF();
  const QImage onScreen = form->GenoBox->Image();
  ASSERT_EQ(onScreen.devicePixelRatio(), screenRatio);
  const QRect box(form->GenoBox->mapTo(form->Panel1, QPoint(0, 0)), form->GenoBox->size());
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const QImage picture = TakePicture(*form, PictureArea::Plot, scale);
    const QImage plot = picture.copy(QRect(box.topLeft() * scale, box.size() * scale));
    const QImage expected = PlotDrawnAt(*form, scale);
    EXPECT_EQ(plot.convertToFormat(QImage::Format_RGB32).size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) differing += plot.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(form->GenoBox->Image(), onScreen);
    EXPECT_EQ(form->GenoBox->Image().devicePixelRatio(), screenRatio);
  }
  // On the screen, the box shows its image pixel for pixel.
  const QImage screen = form->GenoBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage expected = PlotDrawnAt(*form, screenRatio);
  ASSERT_EQ(screen.size(), expected.size());
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) differing += screen.pixel(x, y) != expected.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(Export, PictureAtTwiceTheSizeDrawsTheControlsAtDoubleDensity) {
  const QImage one = TakePicture(*form, PictureArea::Plot, 1);
  const QImage two = TakePicture(*form, PictureArea::Plot, 2);
  // The controls draw at double density: a red allele circle under the plot
  // fills its centre at both sizes, its outline stays one thin line.
  const QPoint centre = form->Shape4->mapTo(form->Panel1, QPoint(4, 4));
  EXPECT_EQ(one.pixel(centre), qRgb(255, 0, 0));
  EXPECT_EQ(two.pixel(centre * 2), qRgb(255, 0, 0));
  EXPECT_EQ(two.pixel(centre * 2 + QPoint(1, 1)), qRgb(255, 0, 0));

  // The histogram's tallest bar is navy at both sizes.
  TShape* tallest = TallestBar(*form);
  const QPoint inBar = tallest->mapTo(form->ClientArea(), QPoint(4, tallest->Height() / 2)) -
                       PictureRect(*form, PictureArea::Histogram).topLeft();
  EXPECT_EQ(TakePicture(*form, PictureArea::Histogram, 1).pixel(inBar), qRgb(0, 0, 128));
  EXPECT_EQ(TakePicture(*form, PictureArea::Histogram, 2).pixel(inBar * 2), qRgb(0, 0, 128));
}

}  // namespace
