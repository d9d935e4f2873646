#pragma once
// What every reader of an example (the file, example_file.h, and the link
// in a page's address, example_link.h) says about what it read: the one
// home of each rule's message, so that the same fault reads alike in a file
// and in a link. The ranges themselves are bar_encoding.h's and
// example_file.h's, the names names.h's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "message.h"

// A text of a file or a link, a key or a value alike, as a message quotes
// it: its first 24 characters, then "…" when there are more, each control
// character (U+0000 to U+001F, U+007F to U+009F) a space. The message stays
// short and on one line whatever the text holds. The text is UTF-8.
std::string Excerpt(std::string_view text);

// A key as a message names it: its excerpt, in quotes.
Message KeyName(std::string_view key);

// A text value as a message quotes it: its excerpt, in quotes.
Message ShownText(std::string_view text);

// "a whole number from `min` to `max`" (or the one number they both are).
Message WholeNumbers(std::int64_t min, std::int64_t max);

// The whole number that `text` writes, in decimal digits with an optional
// minus and nothing else, when it lies from `min` to `max`.
std::optional<std::int64_t> WholeNumberIn(std::string_view text, std::int64_t min, std::int64_t max);

// The faults, as sentence fragments.
Message KeyTwice(const Message& key);    // the key … appears twice
Message KeyMissing(const Message& key);  // the key … is missing
Message KeyUnknown(const Message& key);  // the key … is unknown
// `what` is `shown`, but must be a whole number from `min` to `max`.
Message OutOfRange(const Message& what, const Message& shown, std::int64_t min, std::int64_t max);
// `what` must be `allowed`, not `found`.
Message NotAllowed(const Message& what, const Message& allowed, const Message& found);
// The choices "x", "y" or "z".
Message OneOf(const std::vector<Message>& choices);
// An example of a version newer than `reads`, the one this program reads.
Message NewerVersion(std::string_view found, std::int64_t reads);
// More than ExampleMaxBytes.
Message TooLarge();
