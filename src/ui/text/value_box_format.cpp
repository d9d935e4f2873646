/*
 * Finds a box's decimals by name in a constant table, with one fallback for names not listed;
 * ValueBoxNumber formats through the same lookup, so text and decimals agree.
 */
#include "text/value_box_format.h"

#include "bar_encoding.h"
#include "text/format_fixed.h"

namespace {

// The boxes that are not written with 3 decimals.
constexpr struct {
  const char* box;
  int decimals;
} BoxDecimals[] = {
    {"alabel", aEncoding.settings.decimals},
    {"dlabel", dEncoding.settings.decimals},
    {"p1Box", pEncoding.settings.decimals},
    {"qtlVarA", proSpecVarEncoding.settings.decimals},
    {"qtlVarB", proSpecVarEncoding.settings.decimals},
    {"qtlDVarA", proSpecVarEncoding.settings.decimals},
    {"qtlDVarB", proSpecVarEncoding.settings.decimals},
};
constexpr int OtherBoxDecimals = 3;

}  // namespace

int ValueBoxDecimals(const QString& box) {
  // The match is exact and case-sensitive: "P1Box" would miss the "p1Box" entry and get 3 decimals
  // without any error.
  for (const auto& b : BoxDecimals)
    if (box == QLatin1String(b.box)) return b.decimals;
  return OtherBoxDecimals;
}

QString ValueBoxNumber(const QString& box, Extended value) { return FormatFixed(value, ValueBoxDecimals(box)); }
