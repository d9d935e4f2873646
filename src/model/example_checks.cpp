/*
 * Builds the phrases that explain what is wrong with an example file, and parses the whole numbers
 * in it. Messages nest: a translatable pattern takes other messages as its arguments, so a range
 * or a list of choices can be put inside a larger sentence. Keys and values quoted from the file
 * are shortened and stripped of control characters by Excerpt first.
 */
#include "example_checks.h"

#include <charconv>

#include "example_file.h"

namespace {

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace

// Counts UTF-8 characters, not bytes, so the cut never splits a valid one. Text of exactly 24
// characters is shown whole; a 25th is replaced by the ellipsis.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t MaxCharacters = 24;
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0, length = 1; i < text.size(); i += length) {
    // Bytes of the form 10xxxxxx continue the character begun at i.
    for (length = 1; i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80;)
      ++length;
    if (++characters > MaxCharacters) {
      shown += "…";
      break;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    // Control characters are the ASCII ones, DEL, and U+0080 to U+009F, which UTF-8 writes as C2
    // followed by 80 to 9F. Each becomes one space, so a line break in the file cannot break the
    // message.
    const bool control = byte < 0x20 || byte == 0x7F ||
                         (byte == 0xC2 && length == 2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
    if (control)
      shown += ' ';
    else
      shown += text.substr(i, length);
  }
  return shown;
}

// A key that the reader does not know may be anything: it is quoted as
// values are.
Message KeyName(std::string_view key) { return Value(Quoted(Excerpt(key))); }

Message ShownText(std::string_view text) { return Value(Quoted(Excerpt(text))); }

Message WholeNumbers(std::int64_t min, std::int64_t max) {
  if (min == max) return Value(std::to_string(min));
  return Say(QT_TRANSLATE_NOOP("Model", "a whole number from %1 to %2"),
             {Value(std::to_string(min)), Value(std::to_string(max))});
}

std::optional<std::int64_t> WholeNumberIn(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The whole text must be the number: "12x" stops before the end, and empty text, a leading space
  // or a plus sign fails to parse. A number too large for 64 bits is an error as well, not a
  // wrapped value.
  if (error != std::errc{} || end != last || number < min || number > max) return std::nullopt;
  return number;
}

Message KeyTwice(const Message& key) { return Say(QT_TRANSLATE_NOOP("Model", "the key %1 appears twice"), {key}); }
Message KeyMissing(const Message& key) { return Say(QT_TRANSLATE_NOOP("Model", "the key %1 is missing"), {key}); }
Message KeyUnknown(const Message& key) { return Say(QT_TRANSLATE_NOOP("Model", "the key %1 is unknown"), {key}); }

Message OutOfRange(const Message& what, const Message& shown, std::int64_t min, std::int64_t max) {
  return Say(QT_TRANSLATE_NOOP("Model", "%1 is %2, but must be %3"), {what, shown, WholeNumbers(min, max)});
}

Message NotAllowed(const Message& what, const Message& allowed, const Message& found) {
  return Say(QT_TRANSLATE_NOOP("Model", "%1 must be %2, not %3"), {what, allowed, found});
}

// Each pair of the last two joined by "or", those before by commas.
Message OneOf(const std::vector<Message>& choices) {
  // The lambda receives itself as an argument because it has no name to call within its own body.
  // Choices a, b, c give "a, " followed by "b or c". The list must hold at least one choice.
  const auto from = [&choices](std::size_t first, const auto& self) -> Message {
    if (first + 1 == choices.size()) return choices[first];
    if (first + 2 == choices.size())
      return Say(QT_TRANSLATE_NOOP("Model", "%1 or %2"), {choices[first], choices[first + 1]});
    return Say(QT_TRANSLATE_NOOP("Model", "%1, %2"), {choices[first], self(first + 1, self)});
  };
  return from(0, from);
}

Message NewerVersion(std::string_view found, std::int64_t reads) {
  return Say(QT_TRANSLATE_NOOP(
                 "Model", "it is an example of version %1, written by a newer Tarnwick; this one reads version %2"),
             {Value(std::string(found)), Value(std::to_string(reads))});
}

Message TooLarge() {
  return Say(QT_TRANSLATE_NOOP("Model", "it is larger than %1 KiB, far more than an example takes"),
             {Value(std::to_string(ExampleMaxBytes / 1024))});
}
