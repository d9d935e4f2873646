/*
 * Turns an example into the part of an address after # and reads it back within the same ranges as
 * the file's reader. Writer and reader share ParameterKeys and the shortened names, so the two
 * agree on the form. ReadExampleLink trims the address and cuts it at the #, LinkKeys splits the
 * rest into decoded keys and values, and Check builds the Example from them. A Fault thrown on the
 * way ends in ReadExampleLink, which returns its message.
 */
#include "example_link.h"

#include <optional>
#include <utility>
#include <vector>

#include "bar_encoding.h"
#include "example_checks.h"
#include "names.h"

namespace {

// ------------------------------------------------------------ names

// The link's names are the files' names without the word "Gene": "A" for
// "Gene A", "B:A1A2" for "Gene B: A1A2", "All" as it is.
std::string LinkName(std::string_view name) {
  std::string shortName;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // substr stops at the end of the name, so looking five characters ahead needs no length check.
    // The 4 added here and the loop's own 1 pass over "Gene "; the next test drops the space after
    // a colon.
    if (name.substr(i, 5) == "Gene ") {
      i += 4;
      continue;
    }
    if (name[i] == ' ' && i > 0 && name[i - 1] == ':') continue;
    shortName += name[i];
  }
  return shortName;
}

std::string GeneLinkName(Locus L) { return LinkName(GeneName(L)); }
std::string FilterLinkName(std::int32_t filter) { return LinkName(FilterNames()[static_cast<std::size_t>(filter)]); }

// The three parameters by their keys, with their encodings.
struct ParameterKey {
  const char* key;
  const BarEncoding& encoding;
  // A pointer to member, so that one loop can write or read the a, d or p of either locus.
  int ParameterBars::*position;
};
constexpr ParameterKey ParameterKeys[] = {
    {"a", aEncoding, &ParameterBars::a}, {"d", dEncoding, &ParameterBars::d}, {"p", pEncoding, &ParameterBars::p}};

// ------------------------------------------------------------ reading

struct Fault {
  Message message;
};

// Each %XX in `text` as the byte it stands for; nothing else changes ("+"
// is no space after #). A % without two hexadecimal digits is a fault.
std::string Decoded(std::string_view text, const Message& where) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // A digit past the end of the text counts as -1, so "5%" and "5%2" fail just as "%zz" does.
    const int high = i + 1 < text.size() ? digit(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? digit(text[i + 2]) : -1;
    if (high < 0 || low < 0)
      throw Fault{
          Say(QT_TRANSLATE_NOOP("Model", "%1 has a % that is not followed by two hexadecimal digits"), {where})};
    // For %2C this is 2 * 16 + 12 = 44, the comma. The index then moves past both digits, so a
    // decoded % starts no new escape: %252C becomes %2C and stays so.
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

// The keys and values of the part after #, each key taken once.
class LinkKeys {
 public:
  // Splits before decoding, so an escaped & or = (%26, %3D) belongs to its key or value and
  // separates nothing. It throws at the first bad part, so a finished LinkKeys holds no key twice.
  explicit LinkKeys(std::string_view fragment) {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = std::min(fragment.find('&', start), fragment.size());
      const std::string_view part = fragment.substr(start, end - start);
      // Only the first = splits; later ones belong to the value. An empty part has none, so a
      // trailing & as in "v=1&" is a fault.
      const std::size_t equals = part.find('=');
      if (equals == std::string_view::npos)
        throw Fault{Say(QT_TRANSLATE_NOOP("Model", "the part %1 is not of the form key=value"), {ShownText(part)})};
      std::string key = Decoded(part.substr(0, equals), ShownText(part));
      std::string value = Decoded(part.substr(equals + 1), ShownText(part));
      // The keys compared are decoded ones, so %61 after a is a repeat.
      for (const auto& [known, unused] : parts_)
        if (known == key) throw Fault{KeyTwice(ShownKey(key))};
      parts_.emplace_back(std::move(key), std::move(value));
      if (end == fragment.size()) break;
      start = end + 1;
    }
  }

  // Every key not asked for is unknown; the first is named.
  void NoOthers(const std::vector<std::string_view>& known) const {
    for (const auto& [key, unused] : parts_) {
      bool found = false;
      for (std::string_view k : known) found = found || key == k;
      if (!found) throw Fault{KeyUnknown(ShownKey(key))};
    }
  }

  // The value of `key`, which must be there.
  const std::string& Get(std::string_view key) const {
    for (const auto& [k, value] : parts_)
      if (k == key) return value;
    throw Fault{KeyMissing(KeyName(key))};
  }

  std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) const {
    return Number(Get(key), KeyName(key), min, max);
  }

  // Static, with the name to report passed in, because Check also uses it on one half of a pair,
  // which has no key of its own.
  static std::int64_t Number(std::string_view text, const Message& what, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> number = WholeNumberIn(text, min, max);
    if (!number) {
      // A number as the file's reader shows one, without quotes; anything
      // else quoted.
      const bool digits =
          !text.empty() && text.size() <= 24 && text.find_first_not_of("-0123456789") == std::string_view::npos;
      throw Fault{OutOfRange(what, digits ? Value(std::string(text)) : ShownText(text), min, max)};
    }
    return *number;
  }

  // The index of the value of `key` among `count` names.
  template <class NameOf>
  std::size_t Choice(std::string_view key, std::size_t count, NameOf name) const {
    const std::string& value = Get(key);
    std::vector<Message> allowed;
    for (std::size_t i = 0; i < count; ++i) {
      if (value == name(i)) return i;
      allowed.push_back(Value(name(i)));
    }
    throw Fault{NotAllowed(KeyName(key), OneOf(allowed), ShownText(value))};
  }

 private:
  // A key that the link does not know, as untrusted as a value.
  static Message ShownKey(std::string_view key) { return ShownText(key); }

  std::vector<std::pair<std::string, std::string>> parts_;
};

// With several faults in a link, this order decides which is reported: malformed or repeated parts
// first, then unknown keys, then the version, then the values from gene to pop.
Example Check(std::string_view fragment) {
  const LinkKeys keys(fragment);
  keys.NoOthers({"v", "gene", "a", "d", "p", "res", "scale", "show", "pop"});
  const std::string& version = keys.Get("v");
  // Version 2 gets the message about newer versions; 0 or a word passes on to the Integer call
  // below, which serves only as a check.
  if (WholeNumberIn(version, ExampleFormatVersion + 1, INT64_MAX))
    throw Fault{NewerVersion(version, ExampleFormatVersion)};
  keys.Integer("v", ExampleFormatVersion, ExampleFormatVersion);

  Example e;
  e.currentGene = static_cast<Locus>(keys.Choice("gene", 2, [](std::size_t i) {
                    return GeneLinkName(static_cast<Locus>(i + 1));
                  }) + 1);
  for (const ParameterKey& k : ParameterKeys) {
    const std::string& value = keys.Get(k.key);
    // In "40,12" the comma is at 2, so the halves are characters 0 to 1 and everything from 3.
    // Only the first comma splits: "40,12,5" leaves "12,5" as the second half, which is no whole
    // number and is refused.
    const std::size_t comma = value.find(',');
    const BarSettings& range = k.encoding.settings;
    if (comma == std::string::npos)
      throw Fault{NotAllowed(
          KeyName(k.key),
          Say(QT_TRANSLATE_NOOP("Model",
                                "two whole numbers from %1 to %2 with a comma between them, Gene A's and Gene B's"),
              {Value(std::to_string(range.min)), Value(std::to_string(range.max))}),
          ShownText(value))};
    const std::string_view both = value;
    for (Locus L : {1, 2}) {
      const std::string_view text = L == 1 ? both.substr(0, comma) : both.substr(comma + 1);
      e.bars[L].*k.position = static_cast<int>(LinkKeys::Number(
          text, Say(QT_TRANSLATE_NOOP("Model", "%1 of %2"), {KeyName(k.key), Say(GeneName(L))}), range.min, range.max));
    }
  }
  const BarSettings& residual = proSpecVarEncoding.settings;
  e.residualVarianceBar = static_cast<int>(keys.Integer("res", residual.min, residual.max));
  e.scaleBar = static_cast<int>(keys.Integer("scale", ScaleBarSettings.min, ScaleBarSettings.max));
  e.genoFilter = static_cast<std::int32_t>(keys.Choice("show", GenotypeFilters, [](std::size_t i) {
    return FilterLinkName(static_cast<std::int32_t>(i));
  }));
  e.population = keys.Integer("pop", FirstPopulationShown, LastPopulation);
  // Integer has already held the population to FirstPopulationShown or more, which
  // GeneratorStateBefore needs. The result is the state that the file's reader would demand.
  e.generatorState = GeneratorStateBefore(e.population);
  return e;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// The reader finds keys by name, so their order here is free. Bars a at 40 and 12 come out as
// "&a=40,12".
std::string ExampleLinkFragment(const Example& e) {
  std::string text = "v=" + std::to_string(ExampleFormatVersion) + "&gene=" + GeneLinkName(e.currentGene);
  for (const ParameterKey& k : ParameterKeys)
    text += std::string("&") + k.key + "=" + std::to_string(e.bars[1].*k.position) + "," +
            std::to_string(e.bars[2].*k.position);
  text += "&res=" + std::to_string(e.residualVarianceBar);
  text += "&scale=" + std::to_string(e.scaleBar);
  text += "&show=" + FilterLinkName(e.genoFilter);
  return text + "&pop=" + std::to_string(e.population);
}

std::string ExampleLink(std::string_view page, const Example& example) {
  // Without a # find gives npos and substr keeps the whole page; with one, the example already in
  // the address is replaced.
  return std::string(page.substr(0, page.find('#'))) + "#" + ExampleLinkFragment(example);
}

bool IsExampleLink(std::string_view argument) {
  const auto startsWith = [argument](std::string_view scheme) {
    if (argument.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
      if ((argument[i] | 0x20) != scheme[i]) return false;
    return true;
  };
  return (startsWith("http://") || startsWith("https://")) && argument.find('#') != std::string_view::npos;
}

ExampleReading ReadExampleLink(std::string_view address) {
  try {
    if (address.size() > ExampleMaxBytes) throw Fault{TooLarge()};
    while (!address.empty() && IsSpace(address.front())) address.remove_prefix(1);
    while (!address.empty() && IsSpace(address.back())) address.remove_suffix(1);
    if (address.empty()) throw Fault{Say(QT_TRANSLATE_NOOP("Model", "it is empty"))};
    // The first # counts, and a later one is part of the fragment. What stands before it is not
    // looked at, so text that starts with # reads like a whole address.
    const std::size_t hash = address.find('#');
    if (hash == std::string_view::npos)
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "it holds no example: an example follows a # in the address"))};
    // With the # as last character, hash + 1 equals the size, for which substr gives an empty view
    // instead of throwing.
    const std::string_view fragment = address.substr(hash + 1);
    if (fragment.empty())
      throw Fault{Say(QT_TRANSLATE_NOOP("Model", "it holds no example: nothing follows the # in the address"))};
    return {Check(fragment), {}};
  } catch (const Fault& fault) {
    return {std::nullopt, fault.message};
  }
}
