#include "window/layout_tables.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

#include "bar_encoding.h"
#include "names.h"
#include "text/model_texts.h"
#include "window/colours.h"
#include "window/filter_buttons.h"
#include "window/histogram_bars.h"

namespace {

// The window's captions and the names a screen reader gives its panels and
// controls, translated in this context. Symbols (a, d, p, the genes' letters
// A and B) and numbers are the same in every language and are not
// translated.
struct WindowText {
  Q_DECLARE_TR_FUNCTIONS(WindowText)
};

// A row's member of TForm1 and its name, written once.
#define CONTROL(member) &TForm1::member, #member

constexpr int CircleSize = 8;
constexpr int MarkSize = 5;

ShapeRow Circle(TShape* TForm1::*member, const char* name, int left, int top, QColor fill) {
  return {member, name, {left, top, CircleSize, CircleSize}, TShape::Figure::Circle, fill, clBlack};
}

// The small legend marks: a filled square, or an outline only.
ShapeRow Mark(TShape* TForm1::*member, const char* name, int left, int top, QColor colour,
              bool filled) {
  return {member,
          name,
          {left, top, MarkSize, MarkSize},
          TShape::Figure::Rectangle,
          filled ? std::optional<QColor>(colour) : std::nullopt,
          colour};
}

// A genotype as the window writes it in its texts ("A2A2"), the same in
// every language.
QLatin1String GenotypeName(std::int32_t code) { return QLatin1String(GenotypeText(code)); }

// The filter button held in `member`, captioned or named by the filter it
// shows; the histogram starts by showing everyone. The caption "All" has
// 12 pixels of room, where some languages can put only an abbreviation
// ("T.", "Ts"): a screen reader names the button in full.
RadioRow FilterRow(TRadioButton* TForm1::*member, const char* name, Bounds at) {
  const auto filter = static_cast<std::int32_t>(std::find(FilterButtons.begin(), FilterButtons.end(), member) -
                                                FilterButtons.begin());
  const QString shows = FilterText(filter);
  return filter == 0 ? RadioRow{member, name, at, shows, true, FilterDescription(filter)}
                     : RadioRow{member, name, at, {}, false, shows};
}

}  // namespace

std::vector<PanelRow> Panels() {
  using F = TShape::Figure;
  return {
      {CONTROL(Panel5), {0, 0, 145, 153}, WindowText::tr("Parameters of the current gene"),
       {
           LabelRow{CONTROL(Label8), {7, 6, 115, 20}, WindowText::tr("QTL parameters"), TextFont::Heading},
           LabelRow{CONTROL(Label25), {6, 76, 6, 13}, "a"},
           LabelRow{CONTROL(Label28), {7, 100, 6, 13}, "d"},
           LabelRow{CONTROL(Label29), {8, 129, 6, 13}, "p"},
           ListRow{CONTROL(Gene), {26, 37, 81, 31}, {GeneText(1), GeneText(2)}, WindowText::tr("Current gene")},
           ScrollBarRow{CONTROL(aBar), {16, 79, 121, 9}, 0, WindowText::tr("a, additive genotypic value")},
           ScrollBarRow{CONTROL(dBar), {16, 103, 121, 9}, 0, WindowText::tr("d, dominance deviation")},
           ScrollBarRow{CONTROL(pBar), {16, 133, 121, 9}, 50, WindowText::tr("p, frequency of allele A1")},
       }},
      {CONTROL(Panel3), {243, 0, 243, 155}, WindowText::tr("Genotypic values of the current gene"),
       {
           LabelRow{CONTROL(Label5), {4, 32, 58, 13}, WindowText::tr("Frequencies")},
           LabelRow{CONTROL(Label13), {4, 57, 32, 13}, WindowText::tr("Values")},
           LabelRow{CONTROL(Label14), {3, 81, 66, 13}, WindowText::tr("Mean-centred")},
           LabelRow{CONTROL(Label18), {2, 104, 69, 13},
                    /*: The first of three lines of one caption: "Mean-centred values times genotype frequency". */
                    WindowText::tr("Mean-centred ")},
           LabelRow{CONTROL(Label19), {2, 117, 58, 13}, WindowText::tr("values times")},
           LabelRow{CONTROL(Label20), {2, 130, 94, 13}, WindowText::tr("genotype frequency")},
           // Genotypes as pairs of allele circles, one above the other:
           // A2A2, A1A2 twice (both orders), A1A1.
           Circle(CONTROL(Shape17), 92, 10, clWhite),
           Circle(CONTROL(Shape18), 92, 19, clWhite),
           Circle(CONTROL(Shape19), 128, 10, clWhite),
           Circle(CONTROL(Shape20), 128, 19, clRed),
           Circle(CONTROL(Shape21), 137, 19, clWhite),
           Circle(CONTROL(Shape22), 137, 10, clRed),
           Circle(CONTROL(Shape23), 170, 19, clRed),
           Circle(CONTROL(Shape24), 170, 10, clRed),
           LabelRow{CONTROL(Label24), {202, 10, 24, 13}, WindowText::tr("Total")},
           BevelRow{CONTROL(Bevel1), {195, 7, 42, 132}, TBevel::Shape::Box, TBevel::Style::Raised},
           LabelRow{CONTROL(Label1), {4, 4, 72, 20}, WindowText::tr("Genotypic"), TextFont::Heading},
           Mark(CONTROL(Shape34), 40, 62, clRed, true),
           Mark(CONTROL(Shape37), 71, 85, clGreen, false),
           // Columns A2A2, A1A2, A1A1 and the totals; rows frequencies,
           // values, mean-centred values, mean-centred values times
           // frequency.
           EditRow{CONTROL(a2a2Box), 78, 28, WindowText::tr("Frequency of %1").arg(GenotypeName(A2A2))},
           EditRow{CONTROL(a1a2Box), 118, 28, WindowText::tr("Frequency of %1").arg(GenotypeName(A1A2))},
           EditRow{CONTROL(a1a1Box), 156, 28, WindowText::tr("Frequency of %1").arg(GenotypeName(A1A1))},
           EditRow{CONTROL(PPopBox), 197, 28, WindowText::tr("Total of the frequencies")},
           EditRow{CONTROL(minusaBox), 78, 53, WindowText::tr("Value of %1").arg(GenotypeName(A2A2))},
           EditRow{CONTROL(dBox), 118, 53, WindowText::tr("Value of %1").arg(GenotypeName(A1A2))},
           EditRow{CONTROL(plusaBox), 156, 53, WindowText::tr("Value of %1").arg(GenotypeName(A1A1))},
           EditRow{CONTROL(totvalBox), 197, 53, WindowText::tr("Total of the values")},
           EditRow{CONTROL(meanminusaBox), 78, 79, WindowText::tr("Mean-centred value of %1").arg(GenotypeName(A2A2))},
           EditRow{CONTROL(meandBox), 118, 79, WindowText::tr("Mean-centred value of %1").arg(GenotypeName(A1A2))},
           EditRow{CONTROL(meanplusaBox), 156, 79, WindowText::tr("Mean-centred value of %1").arg(GenotypeName(A1A1))},
           EditRow{CONTROL(GPopBox), 197, 78, WindowText::tr("Total of the mean-centred values")},
           EditRow{CONTROL(gfminaBox), 78, 110,
                   WindowText::tr("Mean-centred value times frequency of %1").arg(GenotypeName(A2A2))},
           EditRow{CONTROL(gfdBox), 118, 110,
                   WindowText::tr("Mean-centred value times frequency of %1").arg(GenotypeName(A1A2))},
           EditRow{CONTROL(gfplusaBox), 156, 110,
                   WindowText::tr("Mean-centred value times frequency of %1").arg(GenotypeName(A1A1))},
           EditRow{CONTROL(GPPopBox), 197, 109,
                   WindowText::tr("Total of the mean-centred values times frequencies")},
       }},
      {CONTROL(Panel6), {258, 155, 97, 105}, WindowText::tr("Legend of the plot"),
       {
           BevelRow{CONTROL(Bevel2), {6, 25, 81, 1}, TBevel::Shape::TopLine, TBevel::Style::Lowered},
           LabelRow{CONTROL(Label107), {12, 7, 72, 13}, WindowText::tr("Genetic Values")},
           LabelRow{CONTROL(Label87), {20, 35, 22, 13}, WindowText::tr("True")},
           Mark(CONTROL(Shape6), 10, 39, clRed, true),
           Mark(CONTROL(Shape5), 10, 61, clBlue, false),
           LabelRow{CONTROL(Label88), {20, 58, 53, 13}, WindowText::tr("Regression")},
           LabelRow{CONTROL(Label89), {20, 80, 69, 13}, WindowText::tr("Mean-centred ")},
           Mark(CONTROL(Shape7), 10, 83, clGreen, false),
       }},
      {CONTROL(Panel4), {145, 0, 98, 153}, WindowText::tr("Allele frequencies and genetic values"),
       {
           Circle(CONTROL(Shape15), 22, 43, clWhite),
           Circle(CONTROL(Shape16), 64, 43, clRed),
           LabelRow{CONTROL(Label7), {4, 2, 38, 20},
                    /*: With "frequencies" below it, one heading on two lines; so are "Genetic" and "values". */
                    WindowText::tr("Allele"), TextFont::Heading},
           LabelRow{CONTROL(Label23), {6, 19, 83, 20}, WindowText::tr("frequencies"), TextFont::Heading},
           LabelRow{CONTROL(Label15), {7, 93, 45, 20}, WindowText::tr("values"), TextFont::Heading},
           LabelRow{CONTROL(Label12), {4, 77, 56, 20}, WindowText::tr("Genetic"), TextFont::Heading},
           LabelRow{CONTROL(Label27), {64, 110, 6, 13}, "d"},
           LabelRow{CONTROL(Label26), {23, 110, 6, 13}, "a"},
           EditRow{CONTROL(p1Box), 48, 54, WindowText::tr("Frequency of allele A1")},
           EditRow{CONTROL(p2Box), 8, 54, WindowText::tr("Frequency of allele A2")},
           EditRow{CONTROL(dlabel), 48, 124, WindowText::tr("Genetic value d")},
           EditRow{CONTROL(alabel), 8, 124, WindowText::tr("Genetic value a")},
       }},
      {CONTROL(Panel1), {0, 155, 255, 281}, WindowText::tr("Plot of the genotypic values"),
       {
           // The genotypes under the plot's three columns.
           Circle(CONTROL(Shape1), 50, 259, clWhite),
           Circle(CONTROL(Shape2), 50, 268, clWhite),
           Circle(CONTROL(Shape3), 127, 268, clWhite),
           Circle(CONTROL(Shape4), 127, 259, clRed),
           Circle(CONTROL(Shape9), 215, 259, clRed),
           Circle(CONTROL(Shape10), 215, 268, clRed),
           Circle(CONTROL(Shape13), 138, 259, clWhite),
           Circle(CONTROL(Shape14), 138, 268, clRed),
           PaintBoxRow{CONTROL(GenoBox), {8, 5, 237, 251},
                       WindowText::tr("Plot of the true, regression and mean-centred genotypic values")},
       }},
      {CONTROL(Panel7), {258, 289, 97, 146}, WindowText::tr("Genotypes shown in the histogram"),
       {
           // Beside each button the pair of alleles of its genotype.
           Circle(CONTROL(Shape28), 28, 70, clWhite),
           Circle(CONTROL(Shape29), 37, 70, clWhite),
           Circle(CONTROL(Shape30), 30, 95, clWhite),
           Circle(CONTROL(Shape31), 39, 95, clRed),
           Circle(CONTROL(Shape32), 30, 119, clRed),
           Circle(CONTROL(Shape33), 39, 119, clRed),
           Circle(CONTROL(Shape8), 68, 69, clWhite),
           Circle(CONTROL(Shape11), 70, 118, clRed),
           Circle(CONTROL(Shape12), 70, 93, clWhite),
           Circle(CONTROL(Shape25), 79, 93, clRed),
           Circle(CONTROL(Shape26), 77, 69, clWhite),
           Circle(CONTROL(Shape27), 79, 118, clRed),
           LabelRow{CONTROL(Label21), {7, 44, 36, 13}, GeneText(1)},
           LabelRow{CONTROL(Label22), {51, 44, 36, 13}, GeneText(2)},
           FilterRow(CONTROL(gB22), {51, 115, 17, 17}),
           FilterRow(CONTROL(gB12), {50, 90, 17, 17}),
           FilterRow(CONTROL(gB11), {49, 65, 17, 17}),
           FilterRow(CONTROL(gA22), {11, 115, 17, 17}),
           FilterRow(CONTROL(gA12), {10, 91, 17, 17}),
           FilterRow(CONTROL(gA11), {9, 66, 18, 17}),
           FilterRow(CONTROL(gALL), {5, 14, 32, 17}),
       }},
      {CONTROL(Panel8), {359, 156, 255, 226}, WindowText::tr("Histogram of the phenotypes"),
       {
           // The 25 bars gBar1..gBar25, then the axes over their bottom rows.
           ShapeArrayRow{CONTROL(gBar),
                         {HistogramBars::Left(1), HistogramBars::StartTop, HistogramBars::Width, 0},
                         HistogramBars::Step, clNavy},
           ShapeRow{CONTROL(Shape35), {19, 16, 2, 193}, F::Rectangle, clWhite, clBlack},
           ShapeRow{CONTROL(Shape36), {20, 209, 211, 3}, F::Rectangle, clWhite, clBlack},
       }},
      {CONTROL(Panel9), {487, 0, 127, 155}, WindowText::tr("Variance components"),
       {
           // Its caption is the residual variance in the number format,
           // written from FormCreate on.
           LabelRow{CONTROL(proSpecVarlabel), {53, 119, 21, 13}, ""},
           LabelRow{CONTROL(Label2), {8, 5, 63, 20},
                    /*: With "Components" below it, one heading on two lines; so are "Residual" and "variance". */
                    WindowText::tr("Variance"), TextFont::Heading},
           LabelRow{CONTROL(Label3), {44, 40, 7, 13}, "A"},
           LabelRow{CONTROL(Label4), {91, 40, 7, 13}, "B"},
           LabelRow{CONTROL(Label17), {61, 104, 41, 13}, WindowText::tr("variance")},
           LabelRow{CONTROL(Label10), {8, 21, 91, 20}, WindowText::tr("Components"), TextFont::Heading},
           LabelRow{CONTROL(Label11), {14, 104, 41, 13}, WindowText::tr("Residual")},
           LabelRow{CONTROL(Label9), {6, 56, 21, 13},
                    /*: Short for "additive", the row of the additive variances. */
                    WindowText::tr("add.")},
           LabelRow{CONTROL(Label30), {6, 79, 23, 13},
                    /*: Short for "dominance", the row of the dominance variances. */
                    WindowText::tr("dom.")},
           TrackBarRow{CONTROL(proSpecVarBar), {8, 133, 108, 17}, proSpecVarEncoding.settings.min,
                       proSpecVarEncoding.settings.max, proSpecVarEncoding.settings.StartOf(1), false,
                       WindowText::tr("Residual variance")},
           EditRow{CONTROL(qtlVarA), 30, 54, WindowText::tr("Additive variance of %1").arg(GeneText(1))},
           EditRow{CONTROL(qtlVarB), 78, 54, WindowText::tr("Additive variance of %1").arg(GeneText(2))},
           EditRow{CONTROL(qtlDVarA), 30, 77, WindowText::tr("Dominance variance of %1").arg(GeneText(1))},
           EditRow{CONTROL(qtlDVarB), 78, 77, WindowText::tr("Dominance variance of %1").arg(GeneText(2))},
       }},
  };
}

std::vector<Row> WindowRows() {
  return {
      TrackBarRow{CONTROL(TrackBar1), {360, 406, 257, 17}, ScaleBarSettings.min, ScaleBarSettings.max,
                  ScaleBarSettings.StartOf(1), true,
                  WindowText::tr("Scale of the histogram's x-axis")},
      LabelRow{CONTROL(minLabel), {384, 384, 14, 20}, "-4", TextFont::Axis},
      LabelRow{CONTROL(Label31), {487, 385, 9, 20}, "0", TextFont::Axis},
      LabelRow{CONTROL(maxLabel), {584, 385, 18, 20}, "+4", TextFont::Axis},
      LabelRow{CONTROL(Label33), {364, 422, 6, 13}, "1"},
      LabelRow{CONTROL(Label16), {425, 423, 119, 13}, WindowText::tr("Scale of histrogram x-axis"),
               TextFont::WindowBlack},
      LabelRow{CONTROL(Label34), {599, 423, 12, 13}, "10", TextFont::WindowBlack},
  };
}

#undef CONTROL
