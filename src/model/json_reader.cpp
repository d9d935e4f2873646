/*
 * Turns a JSON text into a tree of JsonValue, or into a message about one fault. ReadJson has the
 * bytes of the whole text checked first, then a recursive-descent Parser walks the text once with
 * a single cursor, pos_, which its methods move past what they consume. A fault at any depth is
 * thrown as Found and caught in ReadJson, where FaultMessage turns its byte position into a line
 * and column. Because the bytes are checked first, a zero byte or bad UTF-8 is reported even when
 * a syntax fault stands before it.
 */
#include "json_reader.h"

#include <utility>

namespace {

// The syntax faults.
enum class JsonFault { ZeroByte, NotUtf8, CutShort, Unexpected, TooDeep, TextAfterValue };

// A fault found at byte `pos`; thrown by the reader, caught by ReadJson.
// `expected` (a fixed text) says what should have stood there.
struct Found {
  JsonFault fault;
  std::size_t pos;
  // Null except for JsonFault::Unexpected, the one fault for which FaultMessage reads it.
  const char* expected;
};

// Where a byte lies, for the messages: line and column, both from 1, the
// column counting characters.
Message Where(std::string_view text, std::size_t pos) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++column;
    }
  }
  return Say(QT_TRANSLATE_NOOP("Model", "line %1, column %2"),
             {Value(std::to_string(line)), Value(std::to_string(column))});
}

// The length of the UTF-8 sequence at `pos`, or 0 when it is not one:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8Length(std::string_view text, std::size_t pos) {
  // Needs pos < text.size(), since the first byte is read without a test.
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const std::size_t left = text.size() - pos;
  const unsigned char b0 = at(0);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    // After E0, a second byte below A0 would encode a code under 0x800, which is overlong; after
    // ED, one above 9F would encode a surrogate.
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    // After F0, a second byte below 90 would encode a code under 0x10000, again overlong; after
    // F4, one above 8F would pass U+10FFFF.
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut off by the end of the text gives 0 without a
  // read past it.
  if (left < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((at(i) & 0xC0) != 0x80) return 0;
  return length;
}

void CheckText(std::string_view text) {
  // A zero byte is valid UTF-8 and Utf8Length would accept it, so it needs its own search.
  if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
    throw Found{JsonFault::ZeroByte, zero, nullptr};
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Utf8Length(text, pos);
    if (length == 0) throw Found{JsonFault::NotUtf8, pos, nullptr};
    pos += length;
  }
}

// Each method that reads an element starts with pos_ on its first character and leaves it just
// past the last. The parser keeps only a view, so the text must outlive it.
class Parser {
 public:
  Parser(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

  JsonValue Document() {
    SkipSpace();
    JsonValue value = Value(0);
    SkipSpace();
    if (pos_ != text_.size()) throw Found{JsonFault::TextAfterValue, pos_, nullptr};
    return value;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }

  // At the end of the text the fault becomes CutShort and `expected` is dropped, so callers need
  // not tell a missing character from a wrong one.
  [[noreturn]] void Unexpected(const char* expected) const {
    if (AtEnd()) throw Found{JsonFault::CutShort, pos_, nullptr};
    throw Found{JsonFault::Unexpected, pos_, expected};
  }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
  }

  void Expect(char c, const char* expected) {
    if (AtEnd() || Peek() != c) Unexpected(expected);
    ++pos_;
  }

  JsonValue Value(int depth) {
    // Scalars count as a level too: "[[1]]" needs maxDepth 2, its number being at depth 2. The
    // limit also bounds the recursion through Object and Array.
    if (depth > maxDepth_) throw Found{JsonFault::TooDeep, pos_, nullptr};
    if (AtEnd()) Unexpected(QT_TRANSLATE_NOOP("Model", "a value"));
    switch (Peek()) {
      case '{': return Object(depth);
      case '[': return Array(depth);
      case '"': return JsonValue{JsonValue::Kind::String, String(), {}, {}};
      case 't': Literal("true"); return JsonValue{JsonValue::Kind::Boolean, "true", {}, {}};
      case 'f': Literal("false"); return JsonValue{JsonValue::Kind::Boolean, "false", {}, {}};
      case 'n': Literal("null"); return JsonValue{};
      // Whatever starts no other kind goes to Number, which refuses a stray character with "a
      // value" as the expected text.
      default: return JsonValue{JsonValue::Kind::Number, Number(), {}, {}};
    }
  }

  JsonValue Object(int depth) {
    JsonValue object{JsonValue::Kind::Object, {}, {}, {}};
    Sequence('}', QT_TRANSLATE_NOOP("Model", "\",\" or \"}\""), [&] {
      if (AtEnd() || Peek() != '"') Unexpected(QT_TRANSLATE_NOOP("Model", "a key in double quotes"));
      std::string key = String();
      SkipSpace();
      Expect(':', QT_TRANSLATE_NOOP("Model", "\":\""));
      SkipSpace();
      // Duplicate keys are kept: {"a":1,"a":2} gives two members, in that order.
      object.members.push_back({std::move(key), Value(depth + 1)});
    });
    return object;
  }

  JsonValue Array(int depth) {
    JsonValue array{JsonValue::Kind::Array, {}, {}, {}};
    Sequence(']', QT_TRANSLATE_NOOP("Model", "\",\" or \"]\""), [&] { array.items.push_back(Value(depth + 1)); });
    return array;
  }

  // The items of an object or array, from its opening character to `close`:
  // none, or items separated by commas, white space around each.
  template <class Item>
  void Sequence(char close, const char* expected, Item item) {
    ++pos_;  // { or [
    SkipSpace();
    if (!AtEnd() && Peek() == close) {
      ++pos_;
      return;
    }
    // After a comma an item must follow, because `close` is not tested again before item(). "[1,]"
    // therefore fails in Value at the bracket.
    for (;;) {
      SkipSpace();
      item();
      SkipSpace();
      if (!AtEnd() && Peek() == ',') {
        ++pos_;
        continue;
      }
      Expect(close, expected);
      return;
    }
  }

  void Literal(std::string_view word) {
    // The fault lies at the first wrong letter. Letters after a complete word, as in "nullx", are
    // left for the caller to refuse.
    for (char c : word) Expect(c, QT_TRANSLATE_NOOP("Model", "a value"));
  }

  void Digits() {
    if (AtEnd() || Peek() < '0' || Peek() > '9') Unexpected(QT_TRANSLATE_NOOP("Model", "a digit"));
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
  }

  std::string Number() {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    // A leading zero ends the integer part, so "012" stops after the 0 and the caller meets the 1
    // as a fault.
    if (!AtEnd() && Peek() == '0') {
      ++pos_;
    } else {
      if (AtEnd() || Peek() < '1' || Peek() > '9') Unexpected(QT_TRANSLATE_NOOP("Model", "a value"));
      Digits();
    }
    if (!AtEnd() && Peek() == '.') {
      ++pos_;
      Digits();
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++pos_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++pos_;
      Digits();
    }
    // The number is neither converted nor checked for range, so 1e999 passes.
    return std::string(text_.substr(start, pos_ - start));
  }

  unsigned Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) Unexpected(QT_TRANSLATE_NOOP("Model", "a hexadecimal digit"));
      const char c = Peek();
      unsigned digit = 0;
      if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
      else Unexpected(QT_TRANSLATE_NOOP("Model", "a hexadecimal digit"));
      // Each digit shifts the earlier ones up by four bits: "00E9" runs 0, 0, 14, 14 * 16 + 9 =
      // 233.
      value = value * 16 + digit;
      ++pos_;
    }
    return value;
  }

  // Spreads the code over one to four bytes, six bits in each continuation byte: 0xE9 gives C3 A9.
  // The caller has already ruled out lone surrogates.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // A string in double quotes, its escapes resolved. The text is already
  // known to be UTF-8.
  std::string String() {
    std::string out;
    ++pos_;  // "
    for (;;) {
      if (AtEnd()) Unexpected(QT_TRANSLATE_NOOP("Model", "a closing double quote"));
      const char c = Peek();
      if (c == '"') {
        ++pos_;
        return out;
      }
      // Line breaks, tabs and other control characters must be escaped. Without the cast, bytes
      // from 0x80 up would be negative where char is signed and be refused here.
      if (static_cast<unsigned char>(c) < 0x20)
        Unexpected(QT_TRANSLATE_NOOP("Model", "a closing double quote on the same line"));
      ++pos_;
      // Copying byte by byte keeps longer UTF-8 sequences whole, as none of their bytes can equal
      // a quote or a backslash.
      if (c != '\\') {
        out += c;
        continue;
      }
      if (AtEnd()) Unexpected(QT_TRANSLATE_NOOP("Model", "an escape"));
      const char e = Peek();
      ++pos_;
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = Hex4();
          if (code >= 0xDC00 && code <= 0xDFFF) Unexpected(QT_TRANSLATE_NOOP("Model", "a character, not half of one,"));
          if (code >= 0xD800 && code <= 0xDBFF) {
            Expect('\\', QT_TRANSLATE_NOOP("Model", "the second half of a character"));
            Expect('u', QT_TRANSLATE_NOOP("Model", "the second half of a character"));
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Unexpected(QT_TRANSLATE_NOOP("Model", "the second half of a character"));
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, code);
          break;
        }
        // Steps back so that the fault points at the unknown escape character, and is not taken
        // for CutShort when that character is the last.
        default: --pos_; Unexpected(QT_TRANSLATE_NOOP("Model", "an escape"));
      }
    }
  }

  std::string_view text_;
  int maxDepth_;
  std::size_t pos_ = 0;
};

Message FaultMessage(const Found& found, std::string_view text, const JsonDocument& document) {
  const Message where = Where(text, found.pos);
  switch (found.fault) {
    case JsonFault::ZeroByte:
      return Say(QT_TRANSLATE_NOOP("Model", "it is not a text file (it holds a zero byte at %1)"), {where});
    case JsonFault::NotUtf8: return Say(QT_TRANSLATE_NOOP("Model", "it is not UTF-8 text (at %1)"), {where});
    case JsonFault::CutShort:
      return Say(QT_TRANSLATE_NOOP("Model", "it ends in the middle of %1, at %2: the file may be cut short"),
                 {Say(document.the), where});
    case JsonFault::Unexpected:
      return Say(QT_TRANSLATE_NOOP("Model", "it is not valid JSON: %1 was expected at %2"),
                 {Say(found.expected), where});
    case JsonFault::TooDeep:
      return Say(QT_TRANSLATE_NOOP("Model", "it nests deeper than %1 does, at %2"), {Say(document.a), where});
    // Handled by the return after the switch, which gives the function a result on every path.
    case JsonFault::TextAfterValue: break;
  }
  return Say(QT_TRANSLATE_NOOP("Model", "there is more text after the end of %1, at %2"), {Say(document.the), where});
}

}  // namespace

// Exactly one half of the result is filled: no value means that `fault` holds the message.
// Exceptions other than Found, such as a failed allocation, pass through to the caller.
JsonReading ReadJson(std::string_view text, const JsonDocument& document) {
  try {
    CheckText(text);
    return {Parser(text, document.maxDepth).Document(), {}};
  } catch (const Found& found) {
    return {std::nullopt, FaultMessage(found, text, document)};
  }
}
