#pragma once
// How GoogleTest shows a QString in a failure message: its text, in quotes.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
