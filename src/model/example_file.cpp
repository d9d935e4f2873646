#include "example_file.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "bar_encoding.h"
#include "random_source.h"
#include "simulation.h"

std::uint32_t GeneratorStateBefore(std::int64_t population) {
  // Every population before it took UniformDrawsPerPopulation draws from state 0.
  return GeneratorStateAfter(0, static_cast<std::uint64_t>(population - 1) * UniformDrawsPerPopulation);
}

namespace {

constexpr std::string_view FormatName = "tarnwick-example";
constexpr std::int64_t FormatVersion = 1;

constexpr std::array<std::string_view, 2> GeneNames = {"Gene A", "Gene B"};
constexpr std::array<std::string_view, 2> GeneKeys = {"gene_a", "gene_b"};
// The histogram's genotype filters 0 to 6, as the window names its buttons.
constexpr std::array<std::string_view, 7> FilterNames = {
    "All",          "Gene A: A2A2", "Gene A: A1A2", "Gene A: A1A1",
    "Gene B: A2A2", "Gene B: A1A2", "Gene B: A1A1",
};

// ------------------------------------------------------------ writing

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

std::string Member(std::string_view key, const std::string& value) {
  return Quoted(key) + ": " + value;
}

}  // namespace

std::string ExampleText(const Example& e) {
  const auto bars = [](const ParameterBars& b) {
    std::string group(1, '{');
    group += Member("a_bar", std::to_string(b.a));
    group += ", " + Member("d_bar", std::to_string(b.d));
    group += ", " + Member("p_bar", std::to_string(b.p));
    return group + '}';
  };
  const std::string lines[] = {
      Member("format", Quoted(FormatName)),
      Member("version", std::to_string(FormatVersion)),
      Member("current_gene", Quoted(GeneNames[static_cast<std::size_t>(e.currentGene - 1)])),
      Member(GeneKeys[0], bars(e.bars[1])),
      Member(GeneKeys[1], bars(e.bars[2])),
      Member("residual_variance_bar", std::to_string(e.residualVarianceBar)),
      Member("scale_bar", std::to_string(e.scaleBar)),
      Member("histogram_shows", Quoted(FilterNames[static_cast<std::size_t>(e.genoFilter)])),
      Member("population", std::to_string(e.population)),
      Member("generator_state", std::to_string(e.generatorState)),
  };
  std::string text = "{\n";
  for (const std::string& line : lines) {
    if (&line != &lines[0]) text += ",\n";
    text += "  " + line;
  }
  return text + "\n}\n";
}

// ------------------------------------------------------------ reading

namespace {

// Why the text is not an example; thrown by the reader, caught by
// ReadExample.
struct Fault {
  std::string text;
};

// A JSON value. Numbers keep the text they were written with.
struct Json {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;  // a number as written, or a string's characters
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;  // in the order written
};

// Where a byte lies, for the messages: line and column, both from 1, the
// column counting characters.
std::string Where(std::string_view text, std::size_t pos) {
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
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The length of the UTF-8 sequence at `pos`, or 0 when it is not one:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8Length(std::string_view text, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const std::size_t left = text.size() - pos;
  const unsigned char b0 = at(0);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (left < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((at(i) & 0xC0) != 0x80) return 0;
  return length;
}

void CheckText(std::string_view text) {
  if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
    throw Fault{"it is not a text file (it holds a zero byte at " + Where(text, zero) + ")"};
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Utf8Length(text, pos);
    if (length == 0) throw Fault{"it is not UTF-8 text (at " + Where(text, pos) + ")"};
    pos += length;
  }
}

// A strict reader of one JSON text (RFC 8259).
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Json Document() {
    SkipSpace();
    Json value = Value(0);
    SkipSpace();
    if (pos_ != text_.size())
      throw Fault{"there is more text after the end of the example, at " + Where(text_, pos_)};
    return value;
  }

 private:
  // An example nests two levels; anything much deeper is not one.
  static constexpr int MaxDepth = 16;

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }

  [[noreturn]] void Unexpected(std::string_view expected) const {
    if (AtEnd())
      throw Fault{"it ends in the middle of the example, at " + Where(text_, pos_) +
                  ": the file may be cut short"};
    throw Fault{"it is not valid JSON: " + std::string(expected) + " was expected at " +
                Where(text_, pos_)};
  }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
  }

  void Expect(char c, std::string_view expected) {
    if (AtEnd() || Peek() != c) Unexpected(expected);
    ++pos_;
  }

  Json Value(int depth) {
    if (depth > MaxDepth) throw Fault{"it nests deeper than an example does, at " + Where(text_, pos_)};
    if (AtEnd()) Unexpected("a value");
    switch (Peek()) {
      case '{': return Object(depth);
      case '[': return Array(depth);
      case '"': return Json{Json::Kind::String, String(), {}, {}};
      case 't': Literal("true"); return Json{Json::Kind::Boolean, "true", {}, {}};
      case 'f': Literal("false"); return Json{Json::Kind::Boolean, "false", {}, {}};
      case 'n': Literal("null"); return Json{};
      default: return Json{Json::Kind::Number, Number(), {}, {}};
    }
  }

  Json Object(int depth) {
    Json object{Json::Kind::Object, {}, {}, {}};
    ++pos_;  // {
    SkipSpace();
    if (!AtEnd() && Peek() == '}') {
      ++pos_;
      return object;
    }
    for (;;) {
      SkipSpace();
      if (AtEnd() || Peek() != '"') Unexpected("a key in double quotes");
      std::string key = String();
      SkipSpace();
      Expect(':', "\":\"");
      SkipSpace();
      object.members.emplace_back(std::move(key), Value(depth + 1));
      SkipSpace();
      if (!AtEnd() && Peek() == ',') {
        ++pos_;
        continue;
      }
      Expect('}', "\",\" or \"}\"");
      return object;
    }
  }

  Json Array(int depth) {
    Json array{Json::Kind::Array, {}, {}, {}};
    ++pos_;  // [
    SkipSpace();
    if (!AtEnd() && Peek() == ']') {
      ++pos_;
      return array;
    }
    for (;;) {
      SkipSpace();
      array.items.push_back(Value(depth + 1));
      SkipSpace();
      if (!AtEnd() && Peek() == ',') {
        ++pos_;
        continue;
      }
      Expect(']', "\",\" or \"]\"");
      return array;
    }
  }

  void Literal(std::string_view word) {
    for (char c : word) Expect(c, "a value");
  }

  void Digits() {
    if (AtEnd() || Peek() < '0' || Peek() > '9') Unexpected("a digit");
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
  }

  std::string Number() {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    if (!AtEnd() && Peek() == '0') {
      ++pos_;
    } else {
      if (AtEnd() || Peek() < '1' || Peek() > '9') Unexpected("a value");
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
    return std::string(text_.substr(start, pos_ - start));
  }

  unsigned Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) Unexpected("a hexadecimal digit");
      const char c = Peek();
      unsigned digit = 0;
      if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
      else Unexpected("a hexadecimal digit");
      value = value * 16 + digit;
      ++pos_;
    }
    return value;
  }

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
      if (AtEnd()) Unexpected("a closing double quote");
      const char c = Peek();
      if (c == '"') {
        ++pos_;
        return out;
      }
      if (static_cast<unsigned char>(c) < 0x20) Unexpected("a closing double quote on the same line");
      ++pos_;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (AtEnd()) Unexpected("an escape");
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
          if (code >= 0xDC00 && code <= 0xDFFF) Unexpected("a character, not half of one,");
          if (code >= 0xD800 && code <= 0xDBFF) {
            Expect('\\', "the second half of a character");
            Expect('u', "the second half of a character");
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Unexpected("the second half of a character");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, code);
          break;
        }
        default: --pos_; Unexpected("an escape");
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// ------------------------------------------------------------ checking

// A value as it may be quoted in a message: short, on one line.
std::string Shown(const Json& value) {
  if (value.kind == Json::Kind::Number) return value.text.size() <= 24 ? value.text : value.text.substr(0, 24) + "…";
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < value.text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(value.text[i]);
    if ((byte & 0xC0) != 0x80 && ++characters > 24) {
      shown += "…";
      break;
    }
    shown += byte < 0x20 ? ' ' : value.text[i];
  }
  return Quoted(shown);
}

std::string KindName(Json::Kind kind) {
  switch (kind) {
    case Json::Kind::Null: return "null";
    case Json::Kind::Boolean: return "true or false";
    case Json::Kind::Number: return "a number";
    case Json::Kind::String: return "a text";
    case Json::Kind::Array: return "a list";
    case Json::Kind::Object: break;
  }
  return "a group of keys";
}

// The keys of one JSON object, each taken once.
class Keys {
 public:
  Keys(const Json& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

  std::string Path(std::string_view key) const { return Quoted(prefix_ + std::string(key)); }

  // The value of `key`, or nothing; a key written twice is a fault.
  const Json* Find(std::string_view key) {
    const Json* found = nullptr;
    for (const auto& [name, value] : object_.members) {
      if (name != key) continue;
      if (found != nullptr) throw Fault{"the key " + Path(key) + " appears twice"};
      found = &value;
    }
    taken_.emplace_back(key);
    return found;
  }

  const Json& Get(std::string_view key) {
    const Json* value = Find(key);
    if (value == nullptr) throw Fault{"the key " + Path(key) + " is missing"};
    return *value;
  }

  std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) {
    const Json& value = Get(key);
    const std::string range = min == max ? std::to_string(min)
                                         : "a whole number from " + std::to_string(min) + " to " +
                                               std::to_string(max);
    if (value.kind != Json::Kind::Number)
      throw Fault{Path(key) + " must be " + range + ", not " + KindName(value.kind)};
    std::int64_t number = 0;
    const char* first = value.text.data();
    const char* last = first + value.text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last || number < min || number > max)
      throw Fault{Path(key) + " is " + Shown(value) + ", but must be " + range};
    return number;
  }

  // The index of the value of `key` among `choices`.
  template <std::size_t N>
  std::size_t Choice(std::string_view key, const std::array<std::string_view, N>& choices) {
    const Json& value = Get(key);
    if (value.kind == Json::Kind::String)
      for (std::size_t i = 0; i < N; ++i)
        if (value.text == choices[i]) return i;
    std::string allowed;
    for (std::size_t i = 0; i < N; ++i)
      allowed += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + Quoted(choices[i]);
    throw Fault{Path(key) + " must be " + allowed + ", not " +
                (value.kind == Json::Kind::String ? Shown(value) : KindName(value.kind))};
  }

  const Json& Group(std::string_view key) {
    const Json& value = Get(key);
    if (value.kind != Json::Kind::Object)
      throw Fault{Path(key) + " must be a group of keys in braces, not " + KindName(value.kind)};
    return value;
  }

  // Every key must have been asked for.
  void NoOthers() const {
    for (const auto& member : object_.members) {
      bool known = false;
      for (const std::string& key : taken_) known = known || member.first == key;
      if (!known) throw Fault{"the key " + Path(member.first) + " is unknown"};
    }
  }

 private:
  const Json& object_;
  std::string prefix_;
  std::vector<std::string> taken_;
};

Example Check(const Json& document) {
  const std::string notExample =
      "it is not a Tarnwick example: it does not begin with \"format\": " + Quoted(FormatName);
  if (document.kind != Json::Kind::Object) throw Fault{notExample};
  Keys top(document, "");
  const Json* format = top.Find("format");
  if (format == nullptr || format->kind != Json::Kind::String || format->text != FormatName)
    throw Fault{notExample};
  const Json& version = top.Get("version");
  if (version.kind == Json::Kind::Number) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(version.text.data(), version.text.data() + version.text.size(), number);
    if (error == std::errc{} && end == version.text.data() + version.text.size() && number > FormatVersion)
      throw Fault{"it is an example of version " + version.text +
                  ", written by a newer Tarnwick; this one reads version " + std::to_string(FormatVersion)};
  }
  top.Integer("version", FormatVersion, FormatVersion);

  Example e;
  e.currentGene = static_cast<Locus>(top.Choice("current_gene", GeneNames) + 1);
  for (Locus L : {1, 2}) {
    const std::string_view key = GeneKeys[static_cast<std::size_t>(L - 1)];
    Keys gene(top.Group(key), std::string(key) + ".");
    ParameterBars& bars = e.bars[L];
    const auto position = [&gene](std::string_view key, const BarEncoding& encoding) {
      return static_cast<int>(gene.Integer(key, encoding.settings.min, encoding.settings.max));
    };
    bars.a = position("a_bar", aEncoding);
    bars.d = position("d_bar", dEncoding);
    bars.p = position("p_bar", pEncoding);
    gene.NoOthers();
  }
  const BarSettings& residual = proSpecVarEncoding.settings;
  e.residualVarianceBar = static_cast<int>(top.Integer("residual_variance_bar", residual.min, residual.max));
  e.scaleBar = static_cast<int>(top.Integer("scale_bar", ScaleBarSettings.min, ScaleBarSettings.max));
  e.genoFilter = static_cast<std::int32_t>(top.Choice("histogram_shows", FilterNames));
  e.population = top.Integer("population", FirstPopulationShown, LastPopulation);
  e.generatorState = static_cast<std::uint32_t>(top.Integer("generator_state", 0, UINT32_MAX));
  top.NoOthers();

  const std::uint32_t expected = GeneratorStateBefore(e.population);
  if (e.generatorState != expected)
    throw Fault{"\"generator_state\" is " + std::to_string(e.generatorState) + ", but population " +
                std::to_string(e.population) + " is drawn from state " + std::to_string(expected) +
                ": the two do not belong together"};
  return e;
}

}  // namespace

ExampleReading ReadExample(std::string_view text) {
  try {
    if (text.size() > ExampleMaxBytes)
      throw Fault{"it is larger than " + std::to_string(ExampleMaxBytes / 1024) +
                  " KiB, far more than an example takes"};
    // A byte order mark, as some editors write one, is not part of the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw Fault{"it is empty"};
    CheckText(text);
    return {Check(Parser(text).Document()), {}};
  } catch (const Fault& fault) {
    return {std::nullopt, fault.text};
  }
}
