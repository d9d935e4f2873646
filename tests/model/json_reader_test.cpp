/*
 * Checks what ReadJson accepts, what it keeps of the text, and the message it gives when it
 * refuses. Each call passes a JsonDocument that supplies the wording of the messages and the depth
 * limit, and gets back a reading that holds either a value or a fault. Values form a tree of
 * JsonValue: lists keep their children in items, objects in members, and scalars their text. The
 * tests walk that tree, asserting kinds and sizes before they index into it.
 */
#include "json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first name appears in messages such as "after the end of the list", the second in "deeper
// than a list does". With the limit 2, an object holding a list is read, but [[[1]]] is refused.
// The name does not restrict the top value, which may also be an object.
constexpr JsonDocument List{"the list", "a list", 2};

// Every syntax fault, with the message a person reads: the fault's place in
// lines and characters, and the document's own name.
TEST(JsonReader, EverySyntaxFaultHasItsMessage) {
  const struct {
    const char* what;
    // A std::string with an explicit length, since the zero byte case would end at its fifth byte
    // if it were read as a C string.
    std::string text;
    const char* message;
  } cases[] = {
      {"zero byte", std::string("[1,\n\0]", 6), "it is not a text file (it holds a zero byte at line 2, column 1)"},
      {"overlong UTF-8", "[\"\xC0\xAF\"]", "it is not UTF-8 text (at line 1, column 3)"},
      {"encoded surrogate", "[\"\xED\xA0\x80\"]", "it is not UTF-8 text (at line 1, column 3)"},
      {"beyond U+10FFFF", "[\"\xF4\x90\x80\x80\"]", "it is not UTF-8 text (at line 1, column 3)"},
      {"cut short", "[1,\n 2", "it ends in the middle of the list, at line 2, column 3: the file may be cut short"},
      {"missing comma", "[1 2]", "it is not valid JSON: \",\" or \"]\" was expected at line 1, column 4"},
      {"columns count characters", "[\"\xC3\xA9\" 1]",
       "it is not valid JSON: \",\" or \"]\" was expected at line 1, column 6"},
      {"trailing comma", "{\"a\": 1,}", "it is not valid JSON: a key in double quotes was expected at line 1, column 9"},
      {"comment", "[1] // one", "there is more text after the end of the list, at line 1, column 5"},
      {"too deep", "[[[1]]]", "it nests deeper than a list does, at line 1, column 4"},
      {"lone low half", "[\"\\udc00\"]", "it is not valid JSON: a character, not half of one, was expected at line 1, column 9"},
      {"leading zero", "[01]", "it is not valid JSON: \",\" or \"]\" was expected at line 1, column 3"},
      {"plus sign", "[+1]", "it is not valid JSON: a value was expected at line 1, column 2"},
      {"lead byte beyond U+10FFFF", "[\"\xF5\x80\x80\x80\"]", "it is not UTF-8 text (at line 1, column 3)"},
      {"high half before the last low half", "[\"\\udbff\\ue000\"]",
       "it is not valid JSON: the second half of a character was expected at line 1, column 15"},
  };
  for (const auto& c : cases) {
    const JsonReading reading = ReadJson(c.text, List);
    EXPECT_FALSE(reading.value) << c.what;
    // Both checks are EXPECT, so one wrong message does not hide the cases after it.
    EXPECT_EQ(Text(reading.fault), c.message) << c.what;
  }
}

TEST(JsonReader, ValuesKeepTheirOrderAndSpelling) {
  const JsonReading reading =
      ReadJson(" {\"b\": [true, false, null], \"a\": -0.5e+3, \"s\": \"\\u00e9\\ud83d\\ude00\\n\\/\"}\r\n", List);
  ASSERT_TRUE(reading.value) << Text(reading.fault);
  // These references point into `reading`, which has to outlive them.
  const JsonValue& top = *reading.value;
  ASSERT_EQ(top.kind, JsonValue::Kind::Object);
  ASSERT_EQ(top.members.size(), 3u);
  // Members stay in the order of the text, b before a, and are not sorted by key.
  EXPECT_EQ(top.members[0].first, "b");
  const JsonValue& list = top.members[0].second;
  ASSERT_EQ(list.kind, JsonValue::Kind::Array);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].kind, JsonValue::Kind::Boolean);
  EXPECT_EQ(list.items[0].text, "true");
  EXPECT_EQ(list.items[1].text, "false");
  EXPECT_EQ(list.items[2].kind, JsonValue::Kind::Null);
  EXPECT_EQ(top.members[1].first, "a");
  EXPECT_EQ(top.members[1].second.kind, JsonValue::Kind::Number);
  // A number is kept as it was written and not converted, so neither its sign, its exponent form
  // nor any digit is lost.
  EXPECT_EQ(top.members[1].second.text, "-0.5e+3");
  EXPECT_EQ(top.members[2].second.kind, JsonValue::Kind::String);
  // Strings, unlike numbers, are decoded to UTF-8. The halves d83d and de00 join to the one
  // character U+1F600, four bytes long, and \/ becomes a plain slash.
  EXPECT_EQ(top.members[2].second.text, "\xC3\xA9\xF0\x9F\x98\x80\n/");
}

// The rarer spellings of strings and numbers, each read to the text it
// stands for: escapes in either case of hexadecimal digit, the first and the
// last character written as two halves, every escape of one character,
// exponents, and empty lists and groups with space inside.
TEST(JsonReader, RareSpellingsReadAsTheyStand) {
  // Each text is a list of one element, and kind and value describe that element. The surrogate
  // cases sit on the edges of the ranges: d800 with dc00 is U+10000, dbff with dfff is U+10FFFF.
  const struct {
    const char* what;
    std::string text;
    JsonValue::Kind kind;
    std::string value;
  } cases[] = {
      {"upper-case hexadecimal", "[\"\\u00E9\\u00c9\"]", JsonValue::Kind::String, "\xC3\xA9\xC3\x89"},
      {"first character beyond 16 bits", "[\"\\ud800\\udc00\"]", JsonValue::Kind::String, "\xF0\x90\x80\x80"},
      {"last character of all", "[\"\\uDBFF\\uDFFF\"]", JsonValue::Kind::String, "\xF4\x8F\xBF\xBF"},
      {"last low half", "[\"\\ud83d\\udfff\"]", JsonValue::Kind::String, "\xF0\x9F\x9F\xBF"},
      {"escapes of one character", "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]", JsonValue::Kind::String, "\"\\/\b\f\n\r\t"},
      {"upper-case exponent", "[1E2]", JsonValue::Kind::Number, "1E2"},
      {"negative zero with exponent", "[-0e-0]", JsonValue::Kind::Number, "-0e-0"},
      {"fraction and exponent", "[0.25E+10]", JsonValue::Kind::Number, "0.25E+10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const JsonReading reading = ReadJson(c.text, List);
    ASSERT_TRUE(reading.value) << Text(reading.fault);
    // Has to stop the test on failure, because items[0] does not exist in an empty list.
    ASSERT_EQ(reading.value->items.size(), 1u);
    EXPECT_EQ(reading.value->items[0].kind, c.kind);
    EXPECT_EQ(reading.value->items[0].text, c.value);
  }
  for (const char* empty : {"[ ]", "[\t\r\n]", "[{ }]"}) {
    const JsonReading reading = ReadJson(empty, List);
    ASSERT_TRUE(reading.value) << empty << ": " << Text(reading.fault);
    // The second character tells the cases apart: [{ }] holds one item, the empty object, while
    // the other two lists hold none.
    EXPECT_EQ(reading.value->items.size(), empty[1] == '{' ? 1u : 0u) << empty;
  }
}

}  // namespace
