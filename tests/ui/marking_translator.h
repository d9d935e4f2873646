#pragma once
// A translator that marks every text it is asked for, «text», installed while
// it lives; and what of a text stands outside every mark. A text that a person
// reads and that does not go through the translator leaves its words outside.
// The placeholders of a text (%1, %L1) stand outside the marks: what is put
// in for them, unless it went through the translator itself, stands outside
// too, as it would stay in English in a translated sentence.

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
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d{1,2}"));
    const QString text = QString::fromUtf8(source);
    const auto marked = [](const QString& run) { return run.isEmpty() ? run : u'«' + run + u'»'; };
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
      out += marked(text.mid(at, m.capturedStart() - at)) + m.captured();
      at = m.capturedEnd();
    }
    return out + marked(text.mid(at));
  }
};

// The words (two letters or more, not run together with digits as in the
// notation A1A2 or 2pq) of `text` outside every «…», which may nest: a
// translated text can hold other translated texts.
inline QStringList WordsOutsideMarks(const QString& text) {
  QString outside;
  int depth = 0;
  for (const QChar c : text) {
    if (c == u'«') ++depth;
    else if (c == u'»') --depth;
    else outside += depth == 0 ? c : u' ';
  }
  static const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\p{N}])\\p{L}{2,}(?![\\p{L}\\p{N}])"));
  QStringList words;
  for (const QRegularExpressionMatch& m : word.globalMatch(outside)) words << m.captured();
  return words;
}
