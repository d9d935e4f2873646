/*
 * Builds messages as trees and flattens them to English, with Text filling the innermost parts
 * before the text around them.
 */
#include "message.h"

#include <utility>

Message Say(const char* text, std::vector<Message> parts) { return {text, {}, std::move(parts)}; }

Message Value(std::string value) { return {nullptr, std::move(value), {}}; }

std::string Filled(std::string_view text, const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // One digit is read, so %12 is part 1 followed by a 2. A character below '0' wraps to a huge
    // n, fails the range test and is copied, as is a number without a part.
    const std::size_t n = i + 1 < text.size() && text[i] == '%' ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
    if (n >= 1 && n <= 9 && n <= parts.size()) {
      out += parts[n - 1];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Text(const Message& message) {
  if (message.text == nullptr) return message.value;
  std::vector<std::string> parts;
  for (const Message& part : message.parts) parts.push_back(Text(part));
  return Filled(message.text, parts);
}
