#pragma once
// A strict reader of one JSON text (RFC 8259): UTF-8 throughout, no
// comments, no trailing commas, nothing after the value. A text that is not
// one gets a message for a person, from the table of syntax faults below,
// that says what is wrong and where (line and column, both from 1, the
// column counting characters).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON value. Numbers keep the text they were written with.
struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;  // a number as written, or a string's characters
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;  // in the order written
};

// The syntax faults, each with its message. In a message {where} stands for
// the place of the fault, {expected} for what should have stood there,
// {the} and {a} for the document's name with its article ("the example",
// "an example").
enum class JsonFault { ZeroByte, NotUtf8, CutShort, Unexpected, TooDeep, TextAfterValue };
struct JsonFaultText {
  JsonFault fault;
  const char* message;
};
inline constexpr JsonFaultText JsonFaultTexts[] = {
    {JsonFault::ZeroByte, "it is not a text file (it holds a zero byte at {where})"},
    {JsonFault::NotUtf8, "it is not UTF-8 text (at {where})"},
    {JsonFault::CutShort, "it ends in the middle of {the}, at {where}: the file may be cut short"},
    {JsonFault::Unexpected, "it is not valid JSON: {expected} was expected at {where}"},
    {JsonFault::TooDeep, "it nests deeper than {a} does, at {where}"},
    {JsonFault::TextAfterValue, "there is more text after the end of {the}, at {where}"},
};

// What the text is read as: its name for the messages, and how deeply its
// arrays and objects may nest (the outermost value is depth 0).
struct JsonDocument {
  std::string_view the;  // "the example"
  std::string_view a;    // "an example"
  int maxDepth;
};

// The value, or else the message of the first fault found.
struct JsonReading {
  std::optional<JsonValue> value;
  std::string fault;
};
JsonReading ReadJson(std::string_view text, const JsonDocument& document);
