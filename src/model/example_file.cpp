/*
 * Writes an example as JSON text and reads one back, refusing a text that breaks any rule of the
 * form. ReadExample has the text parsed and hands the tree to Check, which takes each value
 * through a Keys object and ends by comparing the generator state with GeneratorStateBefore. A
 * step that finds something wrong throws a Fault with the message, and ReadExample turns it into
 * the fault of its result, so callers never meet a Fault.
 */
#include "example_file.h"

#include <array>
#include <utility>
#include <vector>

#include "bar_encoding.h"
#include "example_checks.h"
#include "json_reader.h"
#include "names.h"
#include "random_source.h"
#include "simulation.h"

// Population 17 gives 16 times UniformDrawsPerPopulation draws, population 1 none. `population`
// must be at least 1: the count becomes unsigned before it is multiplied, so a 0 would turn into a
// huge number of draws.
std::uint32_t GeneratorStateBefore(std::int64_t population) {
  // Every population before it took UniformDrawsPerPopulation draws from state 0.
  return GeneratorStateAfter(0, static_cast<std::uint64_t>(population - 1) * UniformDrawsPerPopulation);
}

namespace {

constexpr std::string_view FormatName = "tarnwick-example";
constexpr std::int64_t FormatVersion = ExampleFormatVersion;

constexpr std::array<std::string_view, 2> GeneKeys = {"gene_a", "gene_b"};

// ------------------------------------------------------------ writing

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// `value` goes in as it stands, so a text must pass through Quoted first. Quoted escapes nothing:
// its text must hold no quote or backslash.
std::string Member(std::string_view key, const std::string& value) {
  return Quoted(key) + ": " + value;
}

}  // namespace

// Checks no range itself: currentGene must be 1 or 2 and genoFilter an index of FilterNames(),
// since both pick a name from a table.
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
    // The comma goes before each line but the first, told by its address, because JSON allows none
    // after the last member.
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

// A value as it may be quoted in a message: a number as written, a text in
// double quotes, each short and on one line.
Message Shown(const JsonValue& value) {
  if (value.kind == JsonValue::Kind::Number) return Value(Excerpt(value.text));
  return ShownText(value.text);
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

// The keys of one JSON object, each taken once.
class Keys {
 public:
  // Keeps a reference to `object`, which must outlive this reader. The prefix serves messages
  // only: with "gene_a." the key a_bar is named gene_a.a_bar, while lookups use the bare key.
  Keys(const JsonValue& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

  // The key with the keys it lies in.
  Message Path(std::string_view key) const { return KeyName(prefix_ + std::string(key)); }

  // The value of `key`, or nothing; a key written twice is a fault.
  const JsonValue* Find(std::string_view key) {
    const JsonValue* found = nullptr;
    // Goes on after a match, since a second member of the same name shows up only when all are
    // looked at.
    for (const auto& [name, value] : object_.members) {
      if (name != key) continue;
      if (found != nullptr) throw Fault{KeyTwice(Path(key))};
      found = &value;
    }
    taken_.emplace_back(key);
    return found;
  }

  const JsonValue& Get(std::string_view key) {
    const JsonValue* value = Find(key);
    if (value == nullptr) throw Fault{KeyMissing(Path(key))};
    return *value;
  }

  std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) {
    const JsonValue& value = Get(key);
    // A text such as "7" is refused here by its kind. JSON numbers like 1.5 or 1e2 get past this
    // test but fail in WholeNumberIn, which takes only digits and a minus.
    if (value.kind != JsonValue::Kind::Number)
      throw Fault{NotAllowed(Path(key), WholeNumbers(min, max), KindName(value.kind))};
    const std::optional<std::int64_t> number = WholeNumberIn(value.text, min, max);
    if (!number) throw Fault{OutOfRange(Path(key), Shown(value), min, max)};
    return *number;
  }

  // The index of the value of `key` among `choices`.
  template <class Name, std::size_t N>
  std::size_t Choice(std::string_view key, const std::array<Name, N>& choices) {
    const JsonValue& value = Get(key);
    // A value of another kind skips the search and reaches the fault below, which then names its
    // kind instead of quoting it.
    if (value.kind == JsonValue::Kind::String)
      for (std::size_t i = 0; i < N; ++i)
        if (value.text == choices[i]) return i;
    std::vector<Message> allowed;
    for (const Name& choice : choices) allowed.push_back(Value(Quoted(choice)));
    throw Fault{NotAllowed(Path(key), OneOf(allowed),
                           value.kind == JsonValue::Kind::String ? Shown(value) : KindName(value.kind))};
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
    // Call this after the last value is taken, or keys still to be read count as unknown. It sees
    // this object's own members only, so a nested group needs its own Keys.
    for (const auto& member : object_.members) {
      bool known = false;
      for (const std::string& key : taken_) known = known || member.first == key;
      if (!known) throw Fault{KeyUnknown(Path(member.first))};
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
  // Find rather than Get, so that JSON without this key is said not to be an example instead of
  // lacking a key.
  const JsonValue* format = top.Find("format");
  if (format == nullptr || format->kind != JsonValue::Kind::String || format->text != FormatName)
    throw Fault{notExample};
  const JsonValue& version = top.Get("version");
  // Comes before the other values are read, so that version 2 is reported as newer even when its
  // other keys differ. Version 0 or the text "1" passes this test and is refused by the Integer
  // call below.
  if (version.kind == JsonValue::Kind::Number && WholeNumberIn(version.text, FormatVersion + 1, INT64_MAX))
    throw Fault{NewerVersion(version.text, FormatVersion)};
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

  // Both numbers can be in range and still not match, for instance after one was edited alone, so
  // the state is worked out anew from the population.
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
      throw Fault{TooLarge()};
    // A byte order mark, as some editors write one, is not part of the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "it is empty"))};
    // An example nests two levels; anything much deeper is not one.
    const JsonReading json =
        ReadJson(text, {QT_TRANSLATE_NOOP("Model", "the example"), QT_TRANSLATE_NOOP("Model", "an example"), 16});
    if (!json.value) throw Fault{json.fault};
    // `json` must stay in scope while Check runs, because the Keys objects there refer into its
    // tree. The Example that comes back holds only numbers and refers to nothing in the text.
    return {Check(*json.value), {}};
  } catch (const Fault& fault) {
    return {std::nullopt, fault.message};
  }
}
