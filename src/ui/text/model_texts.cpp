/*
 * Looks the model's fixed English texts up in the translator at each call and caches nothing, so a
 * newly installed language shows in the next text asked for.
 */
#include "text/model_texts.h"

#include <QCoreApplication>
#include <string>
#include <vector>

#include "histogram.h"
#include "names.h"

QString GeneText(Locus L) { return QCoreApplication::translate("Model", GeneName(L)); }

QString FilterText(std::int32_t filter) { return MessageText(FilterName(filter)); }

QString FilterDescription(std::int32_t filter) {
  if (filter == 0) return QCoreApplication::translate("Model", "all individuals");
  const GenotypeClass c = FilteredClass(filter);
  return QCoreApplication::translate("Model", "genotype %1 at %2")
      .arg(QLatin1String(GenotypeText(c.code)), GeneText(c.L));
}

QString MessageText(const Message& message) {
  // Without a fixed text the value passes through untranslated, which also ends the recursion over
  // nested parts below.
  if (message.text == nullptr) return QString::fromStdString(message.value);
  // The parts are put in as the model puts them into its English text.
  std::vector<std::string> parts;
  // Parts are translated before the whole, so a nested message arrives already in the program's
  // language.
  for (const Message& part : message.parts) parts.push_back(MessageText(part).toStdString());
  return QString::fromStdString(Filled(QCoreApplication::translate("Model", message.text).toStdString(), parts));
}
