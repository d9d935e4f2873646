#pragma once
// A strict reader of one JSON text (RFC 8259): UTF-8 throughout, no
// comments, no trailing commas, nothing after the value. A text that is not
// one gets a message for a person (message.h) that says what is wrong and
// where (line and column, both from 1, the column counting characters).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "message.h"

// A JSON value. Numbers keep the text they were written with.
struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;  // a number as written, or a string's characters
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;  // in the order written
};

// What the text is read as: its name for the messages, with either article
// (fixed texts, translated as the messages are), and how deeply its arrays
// and objects may nest (the outermost value is depth 0).
struct JsonDocument {
  const char* the;  // "the example"
  const char* a;    // "an example"
  int maxDepth;
};

// The value, or else the message of the first fault found.
struct JsonReading {
  std::optional<JsonValue> value;
  Message fault;
};
JsonReading ReadJson(std::string_view text, const JsonDocument& document);
