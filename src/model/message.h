#pragma once
// A message for a person, kept apart from the language it is shown in: a
// fixed English text in which %1, %2, … stand for its parts, and the parts.
// A part is either a value written as it is (a number, a key of a file, a
// value quoted from a file) or a message of its own, a phrase with its own
// fixed text ("a whole number from %1 to %2").
//
// The model writes its messages and the names it shows in English and knows
// no translator. The window shows a message through its translator, each
// fixed text a whole sentence or phrase to translate (model_texts.h);
// Text() writes it in English, exactly as the window does without a
// translation.
//
// Every fixed text is written where it is made as QT_TRANSLATE_NOOP("Model",
// "…"): the text itself, which the translator's tools (lupdate) find there
// and list in the context "Model", where the window translates it. The model
// has no Qt; the marker is spelled as Qt spells it, so that it means the same
// with or without Qt's headers.

#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

struct Message {
  const char* text = nullptr;  // the fixed text; none for a value
  std::string value;           // the value, when there is no fixed text
  std::vector<Message> parts;  // what %1, %2, … stand for, in order
};

// A message of the fixed text `text`, with `parts` for its %1, %2, …
Message Say(const char* text, std::vector<Message> parts = {});

// A part written as it is.
Message Value(std::string value);

// `text` with each %n (1 to 9) replaced by the n-th of `parts`, in one pass:
// a part that holds a % is not read again.
std::string Filled(std::string_view text, const std::vector<std::string>& parts);

// The message in English.
std::string Text(const Message& message);
