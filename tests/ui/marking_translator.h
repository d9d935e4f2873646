#pragma once
// A translator that marks every text it is asked for, «text», installed while
// it lives; and what of a text stands outside every mark. A text that a person
// reads and that does not go through the translator leaves its words outside.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

class MarkingTranslator : public QTranslator {
 public:
  MarkingTranslator() { QCoreApplication::installTranslator(this); }
  ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return u'«' + QString::fromUtf8(source) + u'»';
  }
};

// The words (two letters or more) of `text` outside every «…», which may
// nest: a translated text can hold other translated texts.
inline QStringList WordsOutsideMarks(const QString& text) {
  QString outside;
  int depth = 0;
  for (const QChar c : text) {
    if (c == u'«') ++depth;
    else if (c == u'»') --depth;
    else outside += depth == 0 ? c : u' ';
  }
  static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
  QStringList words;
  for (const QRegularExpressionMatch& m : word.globalMatch(outside)) words << m.captured();
  return words;
}
