#include "example_file.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "bar_encoding.h"
#include "json_reader.h"
#include "names.h"
#include "random_source.h"
#include "simulation.h"

std::uint32_t GeneratorStateBefore(std::int64_t population) {
  // Every population before it took UniformDrawsPerPopulation draws from state 0.
  return GeneratorStateAfter(0, static_cast<std::uint64_t>(population - 1) * UniformDrawsPerPopulation);
}

namespace {

constexpr std::string_view FormatName = "tarnwick-example";
constexpr std::int64_t FormatVersion = 1;

constexpr std::array<std::string_view, 2> GeneKeys = {"gene_a", "gene_b"};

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
      Member("histogram_shows", Quoted(FilterNames()[static_cast<std::size_t>(e.genoFilter)])),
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
  Message message;
};

// ------------------------------------------------------------ checking

// A value as it may be quoted in a message: short, on one line.
Message Shown(const JsonValue& value) {
  if (value.kind == JsonValue::Kind::Number)
    return Value(value.text.size() <= 24 ? value.text : value.text.substr(0, 24) + "…");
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
  return Value(Quoted(shown));
}

Message KindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::Null: return Say(QT_TRANSLATE_NOOP("Model", "null"));
    case JsonValue::Kind::Boolean: return Say(QT_TRANSLATE_NOOP("Model", "true or false"));
    case JsonValue::Kind::Number: return Say(QT_TRANSLATE_NOOP("Model", "a number"));
    case JsonValue::Kind::String: return Say(QT_TRANSLATE_NOOP("Model", "a text"));
    case JsonValue::Kind::Array: return Say(QT_TRANSLATE_NOOP("Model", "a list"));
    case JsonValue::Kind::Object: break;
  }
  return Say(QT_TRANSLATE_NOOP("Model", "a group of keys"));
}

// The choices "x", "y" or "z": each pair of the last two joined by "or",
// those before by commas.
Message OneOf(const std::vector<Message>& choices, std::size_t from = 0) {
  if (from + 1 == choices.size()) return choices[from];
  if (from + 2 == choices.size())
    return Say(QT_TRANSLATE_NOOP("Model", "%1 or %2"), {choices[from], choices[from + 1]});
  return Say(QT_TRANSLATE_NOOP("Model", "%1, %2"), {choices[from], OneOf(choices, from + 1)});
}

// The keys of one JSON object, each taken once.
class Keys {
 public:
  Keys(const JsonValue& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

  Message Path(std::string_view key) const { return Value(Quoted(prefix_ + std::string(key))); }

  // The value of `key`, or nothing; a key written twice is a fault.
  const JsonValue* Find(std::string_view key) {
    const JsonValue* found = nullptr;
    for (const auto& [name, value] : object_.members) {
      if (name != key) continue;
      if (found != nullptr) throw Fault{Say(QT_TRANSLATE_NOOP("Model", "the key %1 appears twice"), {Path(key)})};
      found = &value;
    }
    taken_.emplace_back(key);
    return found;
  }

  const JsonValue& Get(std::string_view key) {
    const JsonValue* value = Find(key);
    if (value == nullptr) throw Fault{Say(QT_TRANSLATE_NOOP("Model", "the key %1 is missing"), {Path(key)})};
    return *value;
  }

  std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) {
    const JsonValue& value = Get(key);
    const Message range = min == max ? Value(std::to_string(min))
                                     : Say(QT_TRANSLATE_NOOP("Model", "a whole number from %1 to %2"),
                                           {Value(std::to_string(min)), Value(std::to_string(max))});
    if (value.kind != JsonValue::Kind::Number)
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "%1 must be %2, not %3"), {Path(key), range, KindName(value.kind)})};
    std::int64_t number = 0;
    const char* first = value.text.data();
    const char* last = first + value.text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last || number < min || number > max)
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "%1 is %2, but must be %3"), {Path(key), Shown(value), range})};
    return number;
  }

  // The index of the value of `key` among `choices`.
  template <class Name, std::size_t N>
  std::size_t Choice(std::string_view key, const std::array<Name, N>& choices) {
    const JsonValue& value = Get(key);
    if (value.kind == JsonValue::Kind::String)
      for (std::size_t i = 0; i < N; ++i)
        if (value.text == choices[i]) return i;
    std::vector<Message> allowed;
    for (const Name& choice : choices) allowed.push_back(Value(Quoted(choice)));
    throw Fault{
        Say(QT_TRANSLATE_NOOP("Model", "%1 must be %2, not %3"),
            {Path(key), OneOf(allowed), value.kind == JsonValue::Kind::String ? Shown(value) : KindName(value.kind)})};
  }

  const JsonValue& Group(std::string_view key) {
    const JsonValue& value = Get(key);
    if (value.kind != JsonValue::Kind::Object)
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "%1 must be a group of keys in braces, not %2"),
                      {Path(key), KindName(value.kind)})};
    return value;
  }

  // Every key must have been asked for.
  void NoOthers() const {
    for (const auto& member : object_.members) {
      bool known = false;
      for (const std::string& key : taken_) known = known || member.first == key;
      if (!known) throw Fault{Say(QT_TRANSLATE_NOOP("Model", "the key %1 is unknown"), {Path(member.first)})};
    }
  }

 private:
  const JsonValue& object_;
  std::string prefix_;
  std::vector<std::string> taken_;
};

Example Check(const JsonValue& document) {
  const Message notExample =
      Say(QT_TRANSLATE_NOOP("Model", "it is not a Tarnwick example: it does not begin with \"format\": %1"),
          {Value(Quoted(FormatName))});
  if (document.kind != JsonValue::Kind::Object) throw Fault{notExample};
  Keys top(document, "");
  const JsonValue* format = top.Find("format");
  if (format == nullptr || format->kind != JsonValue::Kind::String || format->text != FormatName)
    throw Fault{notExample};
  const JsonValue& version = top.Get("version");
  if (version.kind == JsonValue::Kind::Number) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(version.text.data(), version.text.data() + version.text.size(), number);
    if (error == std::errc{} && end == version.text.data() + version.text.size() && number > FormatVersion)
      throw Fault{
          Say(QT_TRANSLATE_NOOP(
                  "Model", "it is an example of version %1, written by a newer Tarnwick; this one reads version %2"),
              {Value(version.text), Value(std::to_string(FormatVersion))})};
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
  e.genoFilter = static_cast<std::int32_t>(top.Choice("histogram_shows", FilterNames()));
  e.population = top.Integer("population", FirstPopulationShown, LastPopulation);
  e.generatorState = static_cast<std::uint32_t>(top.Integer("generator_state", 0, UINT32_MAX));
  top.NoOthers();

  const std::uint32_t expected = GeneratorStateBefore(e.population);
  if (e.generatorState != expected)
    throw Fault{Say(QT_TRANSLATE_NOOP(
                        "Model", "%1 is %2, but population %3 is drawn from state %4: the two do not belong together"),
                    {top.Path("generator_state"), Value(std::to_string(e.generatorState)),
                     Value(std::to_string(e.population)), Value(std::to_string(expected))})};
  return e;
}

}  // namespace

ExampleReading ReadExample(std::string_view text) {
  try {
    if (text.size() > ExampleMaxBytes)
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "it is larger than %1 KiB, far more than an example takes"),
                      {Value(std::to_string(ExampleMaxBytes / 1024))})};
    // A byte order mark, as some editors write one, is not part of the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "it is empty"))};
    // An example nests two levels; anything much deeper is not one.
    const JsonReading json =
        ReadJson(text, {QT_TRANSLATE_NOOP("Model", "the example"), QT_TRANSLATE_NOOP("Model", "an example"), 16});
    if (!json.value) throw Fault{json.fault};
    return {Check(*json.value), {}};
  } catch (const Fault& fault) {
    return {std::nullopt, fault.message};
  }
}
