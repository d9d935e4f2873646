#pragma once
// A strict reader of one JSON text (RFC 8259): UTF-8 throughout, no
// comments, no trailing commas, nothing after the value. A text that is not
// one gets a message for a person (message.h) that says what is wrong and
// where (line and column, both from 1, the column counting characters).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "message.h"

struct JsonMember;

// A JSON value. Numbers keep the text they were written with.
struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;  // a number as written, or a string's characters
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;  // in the order written
};

// A key of an object and its value, named as the std::pair it stands for.
// A pair itself cannot be the vector's item here: clang (14) with
// libstdc++ (12) instantiates its constructors' conditions on JsonValue while
// JsonValue's own destructor still needs the pair complete, and stops.
struct JsonMember {
  std::string first;
  JsonValue second;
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
